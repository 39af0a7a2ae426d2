// The unit's list as a working morning leaves it: a few patients billed and
// discharged earlier today, still on the list until the day ends; each
// cash-basis patient placed on cash basis for the few departments the
// billing officer named, as billing does it; and no visit billed later than
// now. Runs last, so the earlier steps' random draws stay as they were.
#include "demobuilder.h"

namespace hospitaldb {

void demo_90_patient_list(DemoBuilder &b)
{
    Connection &db = b.db();
    const QStringList rooms = b.list(QStringLiteral("rooms"));
    const QStringList &doctors = b.list(QStringLiteral("doctors"));
    const int minutesToday = b.now().time().msecsSinceStartOfDay() / 60000;
    if (minutesToday >= 30) {
        const Recordset free = db.execute(QStringLiteral(
            "SELECT HospNum FROM PATIENT_DATA.tbMaster WHERE HospNum NOT IN "
            "(SELECT HospNum FROM PATIENT_DATA.tbPatient WHERE DischDate IS NULL) ORDER BY HospNum DESC LIMIT 4"));
        for (int i = 0; i < free.recordCount(); ++i) {
            const QString idNum = QString::number(260390 + i);
            const QDateTime discharged = b.now().addSecs(-60 * b.number(10, minutesToday - 5));
            const QDateTime billed = discharged.addSecs(-60 * b.number(30, 90));
            const QDateTime admitted = billed.addSecs(-3600 * b.number(30, 200));
            const Value yes(true);
            b.insert(QStringLiteral("PATIENT_DATA.tbPatient"),
                     {QStringLiteral("IDNum"), QStringLiteral("HospNum"), QStringLiteral("AdmDate"), QStringLiteral("DischDate"),
                      QStringLiteral("BillingDate"), QStringLiteral("RoomID"), QStringLiteral("Age"), QStringLiteral("AdmType"),
                      QStringLiteral("Membership"), QStringLiteral("HowAdmittedID"), QStringLiteral("AdmittingDr"),
                      QStringLiteral("AttendingDr1"), QStringLiteral("AdmittingDiagnosis"), QStringLiteral("OkeyLab"),
                      QStringLiteral("OkeyXray"), QStringLiteral("OkeyUltra"), QStringLiteral("OkeyCS"), QStringLiteral("OkeyPH"),
                      QStringLiteral("OkeyPT"), QStringLiteral("OkeyCT"), QStringLiteral("OkeyRTS"), QStringLiteral("OkeyAU"),
                      QStringLiteral("OkeyNU"), QStringLiteral("OkeyHS")},
                     {Value(idNum), free.value(i, 0), Value(admitted), Value(discharged), Value(billed), Value(b.pick(rooms)),
                      Value(QString::number(b.number(18, 80))), Value("REGULAR"), Value("PHILHEALTH MEMBER"), Value("1"),
                      Value(b.pick(doctors)), Value(b.pick(doctors)), Value("ACUTE GASTROENTERITIS, RESOLVED"), yes, yes, yes,
                      yes, yes, yes, yes, yes, yes, yes, yes});
            b.insert(QStringLiteral("PATIENT_DATA.tbPatient2"),
                     {QStringLiteral("IDNum"), QStringLiteral("DietID"), QStringLiteral("OkeyZTK"), QStringLiteral("PatientsMed")},
                     {Value(idNum), Value("RD"), Value(1), Value(0)});
        }
    }

    // Every stay is charged to an account (the company's, or the patient's
    // own under the hospital number) and gives the patient's age at
    // admission, whichever step admitted the patient.
    db.execute(QStringLiteral(
        "UPDATE PATIENT_DATA.tbPatient SET"
        " AccountNum = (SELECT IFNULL(NULLIF(TRIM(m.AccountNum), ''), m.HospNum) FROM PATIENT_DATA.tbMaster m"
        "               WHERE m.HospNum = tbPatient.HospNum),"
        " Company = (SELECT m.Company FROM PATIENT_DATA.tbMaster m WHERE m.HospNum = tbPatient.HospNum)"
        " WHERE AccountNum IS NULL OR TRIM(AccountNum) = ''"));
    db.execute(QStringLiteral(
        "UPDATE PATIENT_DATA.tbPatient SET Age = (SELECT CAST(MAX(0, (julianday(tbPatient.AdmDate) - julianday(m.BirthDate))"
        "   / 365.25) AS INTEGER) FROM PATIENT_DATA.tbMaster m WHERE m.HospNum = tbPatient.HospNum)"));

    const Recordset early = db.execute(QStringLiteral("SELECT IDNum, AdmDate FROM PATIENT_DATA.tbOutPatient WHERE BillingDate > ?"),
                                       {Value(b.now())});
    for (int i = 0; i < early.recordCount(); ++i) {
        const QDateTime registered = early.value(i, 1).toDateTime();
        db.execute(QStringLiteral("UPDATE PATIENT_DATA.tbOutPatient SET BillingDate = ? WHERE IDNum = ?"),
                   {Value(registered.addSecs(registered.secsTo(b.now()) * 3 / 4)), early.value(i, 0)});
    }

    // Pharmacy and laboratory charges are the usual first to go on cash basis.
    const char *const departments[] = {"OkeyPH", "OkeyLab", "OkeyPH", "OkeyXray", "OkeyCS", "OkeyLab", "OkeyUltra", "OkeyCT"};
    const Recordset cash = db.execute(QStringLiteral(
        "SELECT p.IDNum FROM PATIENT_DATA.tbPatient p JOIN PATIENT_DATA.tbPatient2 q ON q.IDNum = p.IDNum "
        "WHERE p.DischDate IS NULL AND q.OkeyZTK = 0 ORDER BY p.IDNum"));
    for (int i = 0; i < cash.recordCount(); ++i) {
        const Value idNum = cash.value(i, 0);
        db.execute(QStringLiteral("UPDATE PATIENT_DATA.tbPatient SET OkeyLab = 1, OkeyXray = 1, OkeyUltra = 1, OkeyCS = 1, "
                                  "OkeyPH = 1, OkeyPT = 1, OkeyCT = 1, OkeyRTS = 1, OkeyAU = 1, OkeyNU = 1, OkeyHS = 1 "
                                  "WHERE IDNum = ?"),
                   {idNum});
        for (int n = b.number(1, 3); n > 0; --n)
            db.execute(QStringLiteral("UPDATE PATIENT_DATA.tbPatient SET %1 = 0 WHERE IDNum = ?")
                           .arg(QString::fromLatin1(b.pick(departments))),
                       {idNum});
    }
}

} // namespace hospitaldb
