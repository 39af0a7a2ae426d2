// The unit's receivables, the stays that can still take late charges: three
// patients discharged in the last days whose accounts Billing has not closed
// yet (one of them on cash basis at the pharmacy), two billed stays and two
// ended visits that Billing marked for late charges, and yesterday's visit
// that ended without its bill. Draws nothing, so the steps before it and
// after it give what they gave.
#include "demobuilder.h"

namespace hospitaldb {

void demo_93_receivables(DemoBuilder &b)
{
    Connection &db = b.db();
    const QStringList &rooms = b.list(QStringLiteral("rooms"));
    const QStringList &doctors = b.list(QStringLiteral("doctors"));
    const QDate today = b.now().date();

    const Recordset free = db.execute(QStringLiteral(
        "SELECT HospNum FROM PATIENT_DATA.tbMaster WHERE HospNum NOT IN "
        "(SELECT HospNum FROM PATIENT_DATA.tbPatient WHERE DischDate IS NULL OR DischDate >= ?) "
        "ORDER BY HospNum LIMIT 4 OFFSET 20"),
        {Value(QDateTime(today.addDays(-14), QTime(0, 0), Qt::UTC))});
    const char *const diagnoses[] = {"COMMUNITY ACQUIRED PNEUMONIA, RESOLVED", "DENGUE FEVER, RECOVERED",
                                     "URINARY TRACT INFECTION, TREATED"};
    for (int i = 0; i < 3 && i < free.recordCount() && !rooms.isEmpty() && !doctors.isEmpty(); ++i) {
        const QString idNum = QString::number(260380 + i);
        const QDateTime discharged(today.addDays(-1 - 2 * i), QTime(10 + i, 15), Qt::UTC);
        const QDateTime admitted = discharged.addDays(-4 - i).addSecs(-3600 * (3 + i));
        const Value yes(true);
        const Value pharmacy = i == 1 ? Value(false) : yes;
        b.insert(QStringLiteral("PATIENT_DATA.tbPatient"),
                 {QStringLiteral("IDNum"), QStringLiteral("HospNum"), QStringLiteral("AdmDate"), QStringLiteral("DischDate"),
                  QStringLiteral("RoomID"), QStringLiteral("Age"), QStringLiteral("AdmType"), QStringLiteral("Membership"),
                  QStringLiteral("HowAdmittedID"), QStringLiteral("AdmittingDr"), QStringLiteral("AttendingDr1"),
                  QStringLiteral("AdmittingDiagnosis"), QStringLiteral("OkeyLab"), QStringLiteral("OkeyXray"),
                  QStringLiteral("OkeyUltra"), QStringLiteral("OkeyCS"), QStringLiteral("OkeyPH"), QStringLiteral("OkeyPT"),
                  QStringLiteral("OkeyCT"), QStringLiteral("OkeyRTS"), QStringLiteral("OkeyAU"), QStringLiteral("OkeyNU"),
                  QStringLiteral("OkeyHS")},
                 {Value(idNum), free.value(i, 0), Value(admitted), Value(discharged), Value(rooms[(7 * i + 3) % rooms.size()]),
                  Value(), Value(i == 2 ? "EMERGENCY" : "REGULAR"),
                  Value(i == 0 ? "NON-MEMBER" : "PHILHEALTH MEMBER"), Value("1"), Value(doctors[i % doctors.size()]),
                  Value(doctors[(i + 3) % doctors.size()]), Value(diagnoses[i]), yes, yes, yes, yes, pharmacy, yes, yes, yes,
                  yes, yes, yes});
        b.insert(QStringLiteral("PATIENT_DATA.tbPatient2"),
                 {QStringLiteral("IDNum"), QStringLiteral("DietID"), QStringLiteral("OkeyZTK"), QStringLiteral("PatientsMed")},
                 {Value(idNum), Value("RD"), Value(1), Value(0)});
    }
    // Their accounts, as every stay has one, and the patients' ages at admission.
    db.execute(QStringLiteral(
        "UPDATE PATIENT_DATA.tbPatient SET Age = (SELECT CAST(MAX(0, (julianday(tbPatient.AdmDate) - julianday(m.BirthDate))"
        "   / 365.25) AS INTEGER) FROM PATIENT_DATA.tbMaster m WHERE m.HospNum = tbPatient.HospNum)"
        " WHERE IDNum BETWEEN '260380' AND '260382'"));
    db.execute(QStringLiteral(
        "UPDATE PATIENT_DATA.tbPatient SET"
        " AccountNum = (SELECT IFNULL(NULLIF(TRIM(m.AccountNum), ''), m.HospNum) FROM PATIENT_DATA.tbMaster m"
        "               WHERE m.HospNum = tbPatient.HospNum),"
        " Company = (SELECT m.Company FROM PATIENT_DATA.tbMaster m WHERE m.HospNum = tbPatient.HospNum)"
        " WHERE IDNum BETWEEN '260380' AND '260382'"));

    // Billed stays and ended visits of the unit that Billing opened again.
    db.execute(QStringLiteral(
        "UPDATE PATIENT_DATA.tbPatient SET LateCharges = 1 WHERE IDNum IN ("
        " SELECT p.IDNum FROM PATIENT_DATA.tbPatient p JOIN BUILD_FILE.tbCoRoom r ON r.RoomID = p.RoomID"
        "  WHERE r.StationID = 'ZTK' AND p.BillingDate IS NOT NULL AND p.DischDate IS NOT NULL"
        "  ORDER BY p.DischDate DESC LIMIT 2)"));
    db.execute(QStringLiteral(
        "UPDATE PATIENT_DATA.tbOutPatient SET LateCharges = 1 WHERE IDNum IN ("
        " SELECT IDNum FROM PATIENT_DATA.tbOutPatient WHERE DeptCode = 'ZTK' AND BillingDate IS NOT NULL"
        "  AND DischDate IS NOT NULL AND AdmDate < ? ORDER BY AdmDate DESC LIMIT 2)"),
        {Value(QDateTime(today, QTime(0, 0), Qt::UTC))});
    const Recordset visit = db.execute(QStringLiteral(
        "SELECT IDNum FROM PATIENT_DATA.tbOutPatient WHERE DeptCode = 'ZTK' AND AdmDate < ? AND LateCharges = 0"
        " ORDER BY AdmDate DESC LIMIT 1"),
        {Value(QDateTime(today, QTime(0, 0), Qt::UTC))});
    if (!visit.isEmpty())
        db.execute(QStringLiteral("UPDATE PATIENT_DATA.tbOutPatient SET BillingDate = NULL WHERE IDNum = ?"),
                   {visit.value(0, 0)});
}

} // namespace hospitaldb
