// What the unit's charge entry posts with: the counter of its charge slips
// (going on from the last slip the unit posted), the AR codes of the nine
// departments it charges, the fee mark-ups of its procedures, the stat
// surcharge of its bedside procedures, and the examinations of the
// diagnostic departments as the services the code search lists for them,
// at the catalogues' rates per room class. The unit's earlier stock lines
// get their store and AR code, as a posting from the charge entry has them.
#include "demobuilder.h"
#include "examcatalogue.h"

namespace hospitaldb {

void demo_89_unit_charging(DemoBuilder &b)
{
    Connection &db = b.db();

    // The exams of each diagnostic department as its other-revenue services.
    const QStringList rateColumns = {QStringLiteral("RateA"), QStringLiteral("RateB"), QStringLiteral("RateC"),
                                     QStringLiteral("RateD"), QStringLiteral("RateE"), QStringLiteral("RateF"),
                                     QStringLiteral("RateG"), QStringLiteral("RateH")};
    QStringList columns = {QStringLiteral("OtherRevenueID"), QStringLiteral("OtherRevenue"),
                           QStringLiteral("OtherSectionID"), QStringLiteral("SectionID"), QStringLiteral("Status")};
    columns << rateColumns;
    auto service = [&](const QString &department, const char *code, const char *name, const char *status) {
        const CatalogueExam exam = catalogueExam(department, QString::fromUtf8(code));
        if (exam.price <= 0)
            return; // sent out, not priced here
        ValueList row = {Value(exam.code), Value(QString::fromUtf8(name)), Value(department), Value(department),
                         Value(QString::fromUtf8(status))};
        for (int c = 0; c < 8; ++c)
            row << exam.rate(QString(QChar(u'A' + c)));
        // The other-revenue file has one service a code: an exam that
        // another department's file holds already keeps that one.
        const Recordset held = db.execute(
            QStringLiteral("SELECT 1 FROM BUILD_FILE.tbCoOtherRevenue WHERE OtherRevenueID = ?"), {Value(exam.code)});
        if (held.isEmpty())
            b.insert(QStringLiteral("BUILD_FILE.tbCoOtherRevenue"), columns, row);
    };
    for (const LabExam &e : labExams())
        service(QStringLiteral("LB"), e.code, e.name, e.status);
    for (const Exam &e : xrayExams())
        service(QStringLiteral("XR"), e.code, e.name, e.status);
    for (const Exam &e : ultraExams())
        service(QStringLiteral("US"), e.code, e.name, e.status);
    for (const DepartmentExam &e : departmentExams())
        if (QString::fromUtf8(e.department) == u"CT" || QString::fromUtf8(e.department) == u"HS")
            service(QString::fromUtf8(e.department), e.code, e.name, e.status);

    // The bedside procedures carry the stat surcharge and the holiday mark-up.
    db.execute(QStringLiteral("UPDATE BUILD_FILE.tbCoOtherRevenue SET ORSection = 'P'"
                              " WHERE OtherSectionID = 'ZTK' AND SectionID = 'PRC'"));
    const char *const markups[][2] = {{"NO MARK-UP", "0"}, {"30% FOR STAT", "30"}, {"60% FOR SCHEDULED", "60"}};
    for (int type = 0; type < 3; ++type)
        b.insert(QStringLiteral("STATION.tbZTKFeeMarkUp"),
                 {QStringLiteral("MarkupType"), QStringLiteral("Description"), QStringLiteral("Percent")},
                 {Value(type), Value(markups[type][0]), Value(QString::fromLatin1(markups[type][1]).toDouble())});

    // AR codes: charges and cancellations of the unit, the receivables'
    // stock lines (section "OR") and the assessments (section "ERM").
    const Recordset departments = db.execute(QStringLiteral("SELECT RevenueID FROM BUILD_FILE.tbCoRevenueCode ORDER BY RevenueID"));
    const char *const books[][2] = {{"ZTK", "1"}, {"ZTK", "2"}, {"OR", "3"}, {"ERM", "1"}};
    for (int r = 0; r < departments.recordCount(); ++r) {
        const QString department = departments.value(r, 0).toString();
        for (const auto &book : books)
            b.insert(QStringLiteral("STATION.tbNurseARCode"),
                     {QStringLiteral("RevenueID"), QStringLiteral("SectionID"), QStringLiteral("Mode"), QStringLiteral("ARCode")},
                     {Value(department), Value(book[0]), Value(book[1]),
                      Value(QStringLiteral("AR-%1-%2-%3").arg(department, QString::fromLatin1(book[0]), QString::fromLatin1(book[1])))});
    }

    // The unit's earlier lines as its charge entry books them.
    db.execute(QStringLiteral(
        "UPDATE BILLING.tbBillCharge"
        "   SET ARCode = (SELECT a.ARCode FROM STATION.tbNurseARCode a WHERE a.RevenueID = tbBillCharge.RevenueID"
        "                    AND a.SectionID = 'ZTK' AND a.Mode = CASE tbBillCharge.TransType WHEN 'C' THEN '2' ELSE '1' END),"
        "       LocationID = (SELECT r.LocationID FROM BUILD_FILE.tbCoRevenueCode r WHERE r.RevenueID = tbBillCharge.RevenueID)"
        " WHERE StationID = 'ZTK' AND RevenueID IN ('PH', 'CS', 'ZTK')"));

    // The counter goes on from the unit's last slip.
    db.execute(QStringLiteral(
        "INSERT INTO STATION.tbZTKChargeSlip (ChargeSlip)"
        " SELECT IFNULL(MAX(CAST(SUBSTR(ChargeSlip, 2, LENGTH(ChargeSlip) - 2) AS INTEGER)), 10000) + 1"
        "   FROM BILLING.tbBillCharge WHERE ChargeSlip LIKE 'Z%T'"));
}

} // namespace hospitaldb
