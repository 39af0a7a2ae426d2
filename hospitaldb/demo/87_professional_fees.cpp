// The doctors' fees of the unit's current in-patients: the attending
// physician's and, where a second doctor co-manages, the co-manager's, for
// each day of the stay so far.
#include "demobuilder.h"

namespace hospitaldb {

void demo_87_professional_fees(DemoBuilder &b)
{
    Connection &db = b.db();
    const QStringList columns = {QStringLiteral("IDNum"), QStringLiteral("DoctorID"), QStringLiteral("FeeType"),
                                 QStringLiteral("Amount"), QStringLiteral("TransDate")};
    for (const QString &idNum : b.list(QStringLiteral("inpatients"))) {
        const Recordset stay = db.execute(
            QStringLiteral("SELECT AdmDate, AttendingDr1, AttendingDr2 FROM PATIENT_DATA.tbPatient WHERE IDNum = ?"), {idNum});
        if (stay.isEof())
            continue;
        const int days = int(stay.field(u"AdmDate").toDateTime().secsTo(b.now()) / 86400) + 1;
        b.insert(QStringLiteral("BILLING.tbBillProfFee"), columns,
                 {Value(idNum), stay.field(u"AttendingDr1"), Value("ATTENDING PHYSICIAN"), Value(1500.0 * days), Value(b.now())});
        if (!stay.field(u"AttendingDr2").isNull())
            b.insert(QStringLiteral("BILLING.tbBillProfFee"), columns,
                     {Value(idNum), stay.field(u"AttendingDr2"), Value("CO-MANAGEMENT"), Value(1000.0 * days), Value(b.now())});
    }
}

} // namespace hospitaldb
