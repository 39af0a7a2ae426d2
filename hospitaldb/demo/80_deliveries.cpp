// The unit's delivery records of the last four months: mothers among the
// stays of that time, each delivered once with its attending obstetrician,
// the type of delivery and, for most, the delivery procedures record with
// the operating-room nurses and the anesthesia.
#include "demobuilder.h"

namespace hospitaldb {

namespace {

// Returns the first column of the query's rows as strings, in the order of the query; no rows give
// an empty list. Callers draw from the result by position, so their queries need an ORDER BY for
// the same draw to name the same doctor.
QStringList column(DemoBuilder &b, const QString &sql)
{
    const Recordset rs = b.db().execute(sql);
    QStringList values;
    for (int r = 0; r < rs.recordCount(); ++r)
        values << rs.value(r, 0).toString();
    return values;
}

// A time of day as the record keeps it, on the date that means none.
Value timeOfDay(const QDateTime &dt) { return Value(QDateTime(QDate(1899, 12, 30), dt.time(), Qt::UTC)); }

const char *const kOutcomes[] = {"Live birth, baby boy", "Live birth, baby girl", "Live birth, APGAR 8/9",
                                 "Mother and baby stable", ""};
const char *const kPreOperative[] = {"PREGNANCY UTERINE 39 WEEKS, IN LABOR", "G2P1 PU 38 WEEKS, CEPHALIC, IN LABOR",
                                     "G1P0 PU 40 WEEKS, CEPHALOPELVIC DISPROPORTION"};

} // namespace

// Reads the staff and service lists first, then writes a delivery row for each matching stay and,
// for about three in four, an operation row that shares its doctor, delivery type and times. Rows
// are built from draws on the builder in sequence, so a draw added or moved here alters the data
// that follows.
void demo_80_deliveries(DemoBuilder &b)
{
    const QStringList obstetricians =
        column(b, QStringLiteral("SELECT DoctorID FROM BUILD_FILE.tbCoDoctor WHERE Specialty = 'OBSTETRICS-GYNECOLOGY' ORDER BY DoctorID"));
    const QStringList anesthesiologists =
        column(b, QStringLiteral("SELECT DoctorID FROM BUILD_FILE.tbCoDoctor WHERE Specialty = 'ANESTHESIOLOGY' ORDER BY DoctorID"));
    const QStringList orNurses = b.list(QStringLiteral("positions:OR NURSE"));
    const QStringList nurses = b.list(QStringLiteral("positions:STAFF NURSE"));
    // The first eight services of the unit are taken as the delivery types; mid() returns fewer if
    // the list is shorter. The codes tested for a cesarean below have to be among them for one to
    // occur.
    const QStringList types = b.list(QStringLiteral("services:ZTK")).mid(0, 8);
    // Used by position further down: entry 1 for a cesarean and 4 to 6 for the other types, so the
    // list needs at least seven entries.
    const QStringList anesthesia = b.list(QStringLiteral("services:OT"));

    // Women of 16 to 46 whose stay began in the last four months.
    const QDateTime now = b.now();
    // The age limits are turned into birth dates counted from now, the older limit first because
    // BETWEEN wants the lower bound first.
    const Recordset mothers = b.db().execute(
        QStringLiteral("SELECT p.IDNum, p.HospNum, p.RoomID, p.AdmDate, p.DischDate, m.BirthDate"
                       "  FROM PATIENT_DATA.tbPatient p JOIN PATIENT_DATA.tbMaster m ON m.HospNum = p.HospNum"
                       " WHERE m.Sex = 'F' AND p.AdmDate >= ? AND m.BirthDate BETWEEN ? AND ?"
                       " ORDER BY p.AdmDate"),
        {Value(now.addDays(-120)), Value(now.addYears(-46)), Value(now.addYears(-16))});
    for (int r = 0; r < mothers.recordCount(); ++r) {
        const QString idNum = mothers.value(r, 0).toString();
        const QDateTime admitted = mothers.value(r, 3).toDateTime();
        // A stay without a discharge date is taken to last until now.
        const QDateTime left = mothers.value(r, 4).isNull() ? now : mothers.value(r, 4).toDateTime();
        // The earlier of half the stay and 2 to 20 hours after admission, which keeps the delivery
        // inside the stay. With 12 hours drawn, a stay of three days gives 12 hours, but one of 10
        // hours gives 5.
        const QDateTime delivered = admitted.addSecs(qMin(admitted.secsTo(left) / 2, qint64(b.number(2, 20)) * 3600));
        const QDate birth = mothers.value(r, 5).toDateTime().date();
        // The difference of the years is one too many until the birthday has come: born 10
        // November 1995 and delivered 3 March 2024 gives 29, then 28.
        int age = delivered.date().year() - birth.year();
        if (delivered.date() < birth.addYears(age))
            --age;
        // Type and doctor are drawn once and kept, since the operation row must name the same ones
        // as the delivery row.
        const int type = b.number(0, int(types.size()) - 1);
        const QString doctor = b.pick(obstetricians);
        b.insert(QStringLiteral("STATION.tbNurseDeliveryList"),
                 {QStringLiteral("HospNum"), QStringLiteral("IDNum"), QStringLiteral("Age"), QStringLiteral("RoomID"),
                  QStringLiteral("DeliveryDate"), QStringLiteral("DoctorID"), QStringLiteral("DeliveryTypeID"),
                  QStringLiteral("Remarks"), QStringLiteral("UserID"), QStringLiteral("EntryDate")},
                 {mothers.value(r, 1), Value(idNum), Value(QString::number(age)), mothers.value(r, 2), Value(delivered),
                  Value(doctor), Value(types[type]),
                  Value(b.pick(kOutcomes)),
                  Value(b.pick(nurses)), Value(delivered.addSecs(b.number(30, 240) * 60))});
        // The delivery row is already written here, so a quarter or so of the deliveries have that
        // row alone.
        if (!b.chance(0.75))
            continue;
        // Decides how early the operation may start, the anesthesia, the category and the
        // postoperative diagnosis, so that these agree with the delivery type.
        const bool cesarean = types[type] == QStringLiteral("DL003") || types[type] == QStringLiteral("DL004");
        // Counted back from the delivery, as the finish is counted forward from it; the delivery
        // therefore lies between the two.
        const QDateTime started = delivered.addSecs(-b.number(20, cesarean ? 90 : 50) * 60);
        const int scrub = b.number(0, int(orNurses.size()) - 1);
        // The step runs from 1 to one less than the number of nurses, so it can't lead back to the
        // scrub nurse. With five nurses, scrub 3 and step 4 give 7 % 5 = 2. At least two nurses
        // are needed.
        const int circulating = (scrub + b.number(1, int(orNurses.size()) - 1)) % int(orNurses.size());
        b.insert(QStringLiteral("STATION.tbNurseORDiagnosis"),
                 {QStringLiteral("HospNum"), QStringLiteral("IDNum"), QStringLiteral("EntryDate"), QStringLiteral("UserID"),
                  QStringLiteral("ObGyneID"), QStringLiteral("FirstAssistantID"), QStringLiteral("ScrubNurse1"),
                  QStringLiteral("CirculatingNurse1"), QStringLiteral("AnesthesiologistID"), QStringLiteral("AnesthesiaID"),
                  QStringLiteral("OperationDate"), QStringLiteral("TimeStarted"), QStringLiteral("TimeFinished"),
                  QStringLiteral("OperationID"), QStringLiteral("Category"), QStringLiteral("SpongeCount"),
                  QStringLiteral("PreOpDiagnosis"), QStringLiteral("PostOpDiagnosis"), QStringLiteral("PatientType"),
                  QStringLiteral("StationID")},
                 {mothers.value(r, 1), Value(idNum), Value(delivered.addSecs(3600)), Value(b.pick(nurses)), Value(doctor),
                  Value(b.pick(obstetricians)), Value(orNurses[scrub]), Value(orNurses[circulating]), Value(b.pick(anesthesiologists)),
                  Value(cesarean ? anesthesia[1] : anesthesia[b.number(4, 6)]),
                  Value(QDateTime(delivered.date(), QTime(0, 0), Qt::UTC)), timeOfDay(started),
                  timeOfDay(delivered.addSecs(b.number(15, 45) * 60)), Value(types[type]),
                  Value(cesarean ? "3" : "2"), Value("Y"),
                  Value(b.pick(kPreOperative)),
                  Value(cesarean ? "G1P1 (1001) PU 39 WEEKS DELIVERED BY CESAREAN SECTION"
                                 : "G2P2 (2002) PU 39 WEEKS DELIVERED LIVE"),
                  Value("I"), Value("ZTK")});
    }
}

} // namespace hospitaldb
