// The patients' ages on admission, from their birth dates; admission
// packages of the stays that come under one (deliveries and appendectomies);
// and the clearances the departments have given patients on their way home.
#include "demobuilder.h"

namespace hospitaldb {

void demo_85_packages_and_clearances(DemoBuilder &b)
{
    Connection &db = b.db();
    const Recordset stays = db.execute(QStringLiteral(
        "SELECT a.IDNum, a.AdmDate, m.BirthDate FROM PATIENT_DATA.tbPatient a JOIN PATIENT_DATA.tbMaster m ON m.HospNum = a.HospNum"));
    for (int i = 0; i < stays.recordCount(); ++i) {
        const QDate admitted = stays.value(i, u"AdmDate").toDateTime().date();
        const QDate born = stays.value(i, u"BirthDate").toDateTime().date();
        int years = admitted.year() - born.year();
        if (admitted.month() < born.month() || (admitted.month() == born.month() && admitted.day() < born.day()))
            --years;
        db.execute(QStringLiteral("UPDATE PATIENT_DATA.tbPatient SET Age = ? WHERE IDNum = ?"),
                   {Value(QString::number(qMax(0, years))), stays.value(i, u"IDNum")});
    }
    db.execute(QStringLiteral(
        "UPDATE PATIENT_DATA.tbPatient2 SET PackageID = CASE "
        "WHEN (SELECT a.AdmittingDiagnosis FROM PATIENT_DATA.tbPatient a JOIN PATIENT_DATA.tbMaster m ON m.HospNum = a.HospNum "
        "      WHERE a.IDNum = tbPatient2.IDNum AND m.Sex = 'F') LIKE 'PREGNANCY%' "
        "THEN 'P01' "
        "WHEN (SELECT AdmittingDiagnosis FROM PATIENT_DATA.tbPatient a WHERE a.IDNum = tbPatient2.IDNum) LIKE '%APPENDICITIS%' "
        "THEN 'P03' END"));
    // Billed patients of the unit have been cleared by the laboratory and
    // the pharmacy already.
    const QStringList &current = b.list(QStringLiteral("inpatients"));
    for (const QString &idNum : current) {
        const Recordset rs = db.execute(QStringLiteral("SELECT BillingDate FROM PATIENT_DATA.tbPatient WHERE IDNum = ?"), {idNum});
        if (rs.field(u"BillingDate").isNull())
            continue;
        for (const char *dept : {"LB", "PH"})
            b.insert(QStringLiteral("STATION.tbNurseDeptClearance"),
                     {QStringLiteral("IDNum"), QStringLiteral("DeptCode"), QStringLiteral("ClearDate"), QStringLiteral("ClearedBy")},
                     {Value(idNum), Value(dept), rs.field(u"BillingDate"), Value("2001")});
    }
}

} // namespace hospitaldb
