// The rest of the unit's discharge orders: one whose processing sheet
// Billing has forwarded, one Billing revoked, and the order of the patient
// operated on for appendicitis, sent with its operation; every order with
// the doctor's fees and the patient as the chart named them. Patients with
// no order and nothing pending are left for the nurses to send.
#include "demobuilder.h"

namespace hospitaldb {

void demo_83_discharge_orders(DemoBuilder &b)
{
    // A random source of its own, so the steps after this one draw as they did before it.
    DemoBuilder r(b.db(), b.now(), 8383);
    Connection &db = b.db();
    const QStringList &employees = b.list(QStringLiteral("employees"));

    // The stay's operation, where the ward recorded one.
    db.execute(QStringLiteral("UPDATE PATIENT_DATA.tbPatient SET Procedures = 'APPENDECTOMY'"
                              " WHERE DischDate IS NULL AND AdmittingDiagnosis LIKE '%APPENDICITIS%'"));

    // In-patients of the unit without an order: the operated first, then
    // those with a request pending.
    const Recordset free = db.execute(QStringLiteral(
        "SELECT p.IDNum, p.HospNum, p.AdmDate, p.AdmittingDiagnosis, p.Procedures,"
        "       EXISTS (SELECT 1 FROM STATION.tbNurseLogBook l"
        "                WHERE l.IDNum = p.IDNum AND l.ProcessDate IS NULL AND l.CancelDate IS NULL) AS Pending"
        "  FROM PATIENT_DATA.tbPatient p JOIN BUILD_FILE.tbCoRoom rm ON rm.RoomID = p.RoomID AND rm.StationID = 'ZTK'"
        " WHERE p.DischDate IS NULL AND NOT EXISTS (SELECT 1 FROM STATION.tbNurseDcrNotice n WHERE n.IDNum = p.IDNum)"
        " ORDER BY p.Procedures IS NULL, Pending DESC, p.IDNum DESC"));
    const QDateTime now = b.now();
    struct Order { const char *status; bool operated; };
    const Order orders[] = {{"F", true}, {"Y", false}, {"R", false}};
    int row = 0;
    for (const Order &o : orders) {
        if (row >= free.recordCount())
            break;
        // The operated patient, where there is one, takes the order with the operation.
        if (o.operated && free.value(row, u"Procedures").isNull())
            continue;
        const QDateTime admitted = free.value(row, u"AdmDate").toDateTime();
        const QDateTime ordered = now.addSecs(-60 * r.number(45, 200));
        const bool sent = QByteArray(o.status) != "S";
        b.insert(QStringLiteral("STATION.tbNurseDcrNotice"),
                 {QStringLiteral("IDNum"), QStringLiteral("HospNum"), QStringLiteral("StationID"), QStringLiteral("RecordStatus"),
                  QStringLiteral("OrderedDate"), QStringLiteral("BillUpTo"), QStringLiteral("OperationDate"),
                  QStringLiteral("Procedures"), QStringLiteral("FinalDiagnosis"), QStringLiteral("Remarks"),
                  QStringLiteral("Noticedate"), QStringLiteral("DischargeNurse"), QStringLiteral("PatientType"),
                  QStringLiteral("RevokeDate")},
                 {free.value(row, u"IDNum"), free.value(row, u"HospNum"), Value("ZTK"), Value(o.status), Value(ordered),
                  Value(now.date().startOfDay(Qt::UTC)),
                  o.operated ? Value(admitted.addSecs(60 * 60 * r.number(5, 20))) : Value(),
                  o.operated ? free.value(row, u"Procedures") : Value(), free.value(row, u"AdmittingDiagnosis"),
                  Value(o.operated ? "WOUND CARE AT HOME, BACK IN ONE WEEK" : "MAY GO HOME"),
                  sent ? Value(ordered.addSecs(60 * r.number(5, 20))) : Value(), Value(r.pick(employees)), Value("I"),
                  QByteArray(o.status) == "R" ? Value(ordered.addSecs(3600)) : Value()});
        ++row;
    }

    // Every order names its patient as the chart does and the attending
    // doctor's fee.
    db.execute(QStringLiteral(
        "UPDATE STATION.tbNurseDcrNotice"
        "   SET PatientType = 'I',"
        "       PatientName = (SELECT TRIM(TRIM(m.LastName) || ' ,' || TRIM(m.FirstName) || ' ' || TRIM(IFNULL(m.MiddleName, '')))"
        "                        FROM PATIENT_DATA.tbMaster m WHERE m.HospNum = tbNurseDcrNotice.HospNum),"
        "       MedicalFees = (SELECT 'DR. ' || TRIM(d.FirstName) || ' ' || TRIM(d.LastName) || '      '"
        "                             || printf('%,d.00', 5000 + (CAST(p.IDNum AS INTEGER) % 7) * 1500)"
        "                        FROM PATIENT_DATA.tbPatient p JOIN BUILD_FILE.tbCoDoctor d ON d.DoctorID = p.AttendingDr1"
        "                       WHERE p.IDNum = tbNurseDcrNotice.IDNum)"));
}

} // namespace hospitaldb
