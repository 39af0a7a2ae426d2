// The unit's delivery list: mothers admitted in labour over the last half
// year, delivered within hours and sent home a day or three later, and the
// current in-patients who delivered during this stay.
#include "chargeitems.h"
#include "demobuilder.h"

namespace hospitaldb {

namespace {

// Fills the delivery list in two passes, both ending in the deliver lambda. The first invents at
// most one finished stay a day and writes its two patient rows before its delivery row; the second
// takes stays already in the database and adds a delivery alone. The random choices come from the
// separately seeded r while the rows go in through b, so adding, dropping or moving a draw changes
// the data made after it.
QString remarksFor(DemoBuilder &b)
{
    const bool girl = b.chance(0.5);
    // Drawn in tenths of a kilogram: 32 gives 3.2. Dividing by 10.0 rather than 10 keeps the
    // fraction.
    const double weight = b.number(25, 41) / 10.0;
    return QStringLiteral("LIVE BIRTH, BABY %1, %2 KG, APGAR %3/%4")
        .arg(girl ? QStringLiteral("GIRL") : QStringLiteral("BOY"))
        .arg(weight, 0, 'f', 1)
        .arg(b.number(7, 8))
        .arg(b.number(8, 9));
}

const ChargeItem &deliveryTypeFor(DemoBuilder &b)
{
    const int roll = b.number(1, 100);
    const auto types = deliveryTypes();
    // Cumulative shares of 66, 24, 5, 3 and 2 in a hundred: a roll of 92 is past 90 but within 95,
    // so it picks index 2. The list must hold at least five types, and they must outlive the local
    // types, because a reference to one is returned.
    return types[roll <= 66 ? 0 : roll <= 90 ? 1 : roll <= 95 ? 2 : roll <= 98 ? 3 : 4];
}

} // namespace

void demo_84_deliveries(DemoBuilder &b)
{
    // A random source of its own, so the steps after this one draw as they did before it.
    DemoBuilder r(b.db(), b.now(), 8484);
    const QDateTime now = b.now();
    QStringList obstetricians;
    const Recordset doctors = b.db().execute(QStringLiteral(
        "SELECT DoctorID FROM BUILD_FILE.tbCoDoctor WHERE Specialty = 'OBSTETRICS-GYNECOLOGY' ORDER BY DoctorID"));
    for (int i = 0; i < doctors.recordCount(); ++i)
        obstetricians << doctors.value(i, 0).toString();
    // With no doctor of that specialty the general list stands in, so the picks below have names
    // to draw from.
    if (obstetricians.isEmpty())
        obstetricians = b.list(QStringLiteral("doctors"));
    const Recordset mothers = b.db().execute(
        QStringLiteral("SELECT HospNum, BirthDate FROM PATIENT_DATA.tbMaster"
                       " WHERE Sex = 'F' AND BirthDate BETWEEN ? AND ? ORDER BY HospNum"),
        {Value(now.addYears(-40)), Value(now.addYears(-19))});
    const QStringList &employees = b.list(QStringLiteral("employees"));
    const QStringList rooms = b.list(QStringLiteral("rooms"));
    const QStringList deliveryColumns = {"HospNum", "IDNum", "Age", "RoomID", "DeliveryDate", "DoctorID",
                                         "DeliveryTypeID", "Remarks", "UserID"};
    auto deliver = [&](const Value &hospNum, const QString &idNum, const QString &age, const QString &room,
                       const QDateTime &when, const QString &doctor) {
        // Braced values are evaluated left to right, so r draws the type, then the remarks, then
        // the user. The values must stay in the order of deliveryColumns.
        b.insert(QStringLiteral("STATION.tbNurseDeliveryList"), deliveryColumns,
                 {hospNum, Value(idNum), Value(age), Value(room), Value(when), Value(doctor),
                  Value(deliveryTypeFor(r).code), Value(remarksFor(r)), Value(r.pick(employees))});
    };
    // Leaving here skips the second pass too, which filters the same master by the same sex and
    // birth dates and would find nobody. It also keeps the row draw below from a range ending at
    // -1.
    if (mothers.recordCount() == 0)
        return;

    const QStringList stayColumns = {
        "IDNum", "HospNum", "AdmDate", "DischDate", "BillingDate", "RoomID", "Age", "AdmType", "Membership",
        "HowAdmittedID", "AdmittingDr", "AttendingDr1", "AdmittingDiagnosis", "ChiefComplaint", "AdmittingImpression",
        "OkeyLab", "OkeyXray", "OkeyUltra", "OkeyCS", "OkeyPH", "OkeyPT", "OkeyCT", "OkeyRTS", "OkeyAU", "OkeyNU", "OkeyHS"};
    int number = 258501; // below the stay histories' 259001 and 259002
    // The loop visits 177 days, so the highest number it can give is 258677. Running from the
    // oldest day forward makes the numbers rise with the admission date.
    for (int daysAgo = 180; daysAgo >= 4; --daysAgo) {
        if (!r.chance(0.45))
            continue;
        const int row = r.number(0, mothers.recordCount() - 1);
        const QDateTime admitted(now.date().addDays(-daysAgo), QTime(r.number(0, 23), r.number(0, 59)), Qt::UTC);
        const QDateTime delivered = admitted.addSecs(60 * r.number(120, 14 * 60));
        const QDateTime discharged = delivered.addSecs(3600 * r.number(24, 72));
        // A stay made here must be over. One admitted four days ago at 23:00, with 14 hours to the
        // delivery and 72 after it, ends today at 13:00, which may still lie ahead. Skipping
        // before number++ leaves no gap in the numbers.
        if (discharged >= now)
            continue;
        const QString idNum = QString::number(number++);
        const QString age = QString::number(mothers.value(row, 1).toDateTime().date().daysTo(admitted.date()) / 365);
        const QString room = r.pick(rooms);
        const QString doctor = r.pick(obstetricians);
        const bool member = r.chance(0.6);
        // The billing date lies an hour before discharge, and demo 86 dates the settlement by it.
        // Demo 86 also tells members by the PHILHEALTH prefix, and demo 85 chooses the package by
        // the PREGNANCY that starts the diagnosis.
        b.insert(QStringLiteral("PATIENT_DATA.tbPatient"), stayColumns,
                 {Value(idNum), mothers.value(row, 0), Value(admitted), Value(discharged), Value(discharged.addSecs(-3600)),
                  Value(room), Value(age), Value("REGULAR"), Value(member ? "PHILHEALTH MEMBER" : "NON-MEMBER"), Value("1"),
                  Value(doctor), Value(doctor), Value("PREGNANCY UTERINE, TERM, IN LABOR"), Value("LABOR PAINS"),
                  Value("G2P1 PU 39 WEEKS AOG, IN LABOR"), Value(true), Value(true), Value(true), Value(true), Value(true),
                  Value(true), Value(true), Value(true), Value(true), Value(true), Value(true)});
        // Demo 85 sets PackageID with an UPDATE, so the stay needs this row to receive its
        // package.
        b.insert(QStringLiteral("PATIENT_DATA.tbPatient2"),
                 {QStringLiteral("IDNum"), QStringLiteral("DietID"), QStringLiteral("OkeyZTK"), QStringLiteral("PatientsMed"),
                  QStringLiteral("TransplantID"), QStringLiteral("DialysisID")},
                 {Value(idNum), Value("RD"), Value(1), Value(0), Value("0"), Value("0")});
        deliver(mothers.value(row, 0), idNum, age, room, delivered, doctor);
    }

    // Current in-patients of an age to be mothers: the first two delivered
    // a few hours after they came in.
    const Recordset current = b.db().execute(
        QStringLiteral("SELECT p.IDNum, p.HospNum, p.RoomID, p.AdmDate, m.BirthDate FROM PATIENT_DATA.tbPatient p"
                       "  JOIN PATIENT_DATA.tbMaster m ON m.HospNum = p.HospNum"
                       "  JOIN BUILD_FILE.tbCoRoom r ON r.RoomID = p.RoomID AND r.StationID = 'ZTK'"
                       " WHERE p.DischDate IS NULL AND m.Sex = 'F' AND m.BirthDate BETWEEN ? AND ?"
                       " ORDER BY p.IDNum"),
        {Value(now.addYears(-40)), Value(now.addYears(-19))});
    int delivered = 0;
    for (int row = 0; row < current.recordCount() && delivered < 2; ++row) {
        const QDateTime admitted = current.value(row, 3).toDateTime();
        const QDateTime when = admitted.addSecs(60 * r.number(90, 10 * 60));
        // A patient admitted an hour ago cannot have delivered yet, since the shortest wait is 90
        // minutes. She is passed over without counting towards the two.
        if (when >= now)
            continue;
        const int age = int(current.value(row, 4).toDateTime().date().daysTo(admitted.date()) / 365);
        deliver(current.value(row, 1), current.value(row, 0).toString(), QString::number(age),
                current.value(row, 2).toString(), when, r.pick(obstetricians));
        ++delivered;
    }
}

} // namespace hospitaldb
