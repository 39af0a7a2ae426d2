// The operating rooms' schedule: two rooms in use (a third closed), the
// operating day from 6:00 AM for fourteen hours in half-hour rows, today's
// fixed list of operations in both rooms, and operations on the other days
// of the month and of the coming week and a half.
#include "demobuilder.h"

namespace hospitaldb {

namespace {

struct Person { QString code, name; };

// Names are joined as last name, space, comma, first name, so DOE and JANE become "DOE ,JANE". The
// patients' names in the schedule text are put together the same way.
QList<Person> doctorsOf(DemoBuilder &b, const QString &specialty)
{
    const Recordset rs = b.db().execute(
        QStringLiteral("SELECT DoctorID, LastName, FirstName FROM BUILD_FILE.tbCoDoctor WHERE Specialty = ? ORDER BY DoctorID"),
        {Value(specialty)});
    QList<Person> people;
    for (int r = 0; r < rs.recordCount(); ++r)
        people << Person{rs.value(r, 0).toString(),
                         rs.value(r, 1).toString().trimmed() + QStringLiteral(" ,") + rs.value(r, 2).toString().trimmed()};
    return people;
}

} // namespace

// Writes the rooms, the day's layout and the categories, then loads the people and operations that
// the book lambda draws on for both today's fixed list and the generated days. Draws go through
// the local random, not b; one made on b would shift the data of later steps.
void demo_80_or_schedule(DemoBuilder &b)
{
    // A random source of its own, so the steps after this one get the same
    // data with or without it.
    DemoBuilder random(b.db(), b.now(), 8080);
    const char *const rooms[][4] = {{"OR1", "OR ROOM 1", "1", "A"}, {"OR2", "OR ROOM 2", "2", "A"}, {"OR3", "OR ROOM 3", "3", "I"}};
    for (const auto &r : rooms)
        b.insert(QStringLiteral("SCHEDULE.tbORRoom"),
                 {QStringLiteral("RoomID"), QStringLiteral("RoomName"), QStringLiteral("SortOrder"), QStringLiteral("Status")},
                 {Value(r[0]), Value(r[1]), Value(QString::fromUtf8(r[2]).toInt()), Value(r[3])});
    // 14 * 60 is 840 minutes, which in steps of 30 makes 28 rows and ends the day at 8:00 PM. The
    // bookings below are laid out to fit these limits.
    b.insert(QStringLiteral("SCHEDULE.tbORApplication"),
             {QStringLiteral("StartTime"), QStringLiteral("DayLength"), QStringLiteral("ScheduleIncrement")},
             {Value(QDateTime(QDate(1899, 12, 30), QTime(6, 0), Qt::UTC)), Value(14 * 60), Value(30)});
    // The bookings refer to these two IDs by their literal text, so a renamed one has to be
    // changed there too.
    for (const auto &c : {std::pair{"ELE", "ELECTIVE"}, std::pair{"EME", "EMERGENCY"}})
        b.insert(QStringLiteral("SCHEDULE.tbORCategory"), {QStringLiteral("CategoryID"), QStringLiteral("CategoryName")},
                 {Value(c.first), Value(c.second)});

    const QList<Person> surgeons = doctorsOf(b, QStringLiteral("SURGERY"));
    const QList<Person> obstetricians = doctorsOf(b, QStringLiteral("OBSTETRICS-GYNECOLOGY"));
    const QList<Person> anesthesiologists = doctorsOf(b, QStringLiteral("ANESTHESIOLOGY"));
    // Bookings name an operation by its position in this result, so the sort order matters:
    // another row early in the file would move the obstetric group and the prostate away from the
    // positions tested in book.
    const Recordset operations = b.db().execute(
        QStringLiteral("SELECT OtherRevenue FROM BUILD_FILE.tbCoOtherRevenue WHERE OtherSectionID = 'OR' ORDER BY OtherRevenueID"));
    const Recordset patients = b.db().execute(QStringLiteral(
        "SELECT m.LastName, m.FirstName, m.MiddleName, m.Sex FROM PATIENT_DATA.tbPatient p "
        "JOIN PATIENT_DATA.tbMaster m ON m.HospNum = p.HospNum WHERE p.DischDate IS NULL ORDER BY p.IDNum"));

    // The obstetric operations (the 02 group of the file) go to women and
    // obstetricians, the prostate to men.
    auto book = [&](const QString &room, const QDateTime &start, int length, int operation, const Value &category) {
        // Wraps a position past the end, so 18 in a list of 16 becomes 2. It comes before the
        // tests below, which must see the operation really booked. The list may not be empty.
        operation %= operations.recordCount();
        const bool obstetric = operation >= 9 && operation <= 11;
        const QString sex = obstetric ? QStringLiteral("F") : operation == 14 ? QStringLiteral("M") : QString();
        int patient = random.number(0, patients.recordCount() - 1);
        // Walks on from the drawn patient, past the end to the start, until the sex fits: from 38
        // of 40 it tries 39, then 0. This relies on at least one current in-patient of the wanted
        // sex.
        while (!sex.isEmpty() && patients.value(patient, 3).toString() != sex)
            patient = (patient + 1) % patients.recordCount();
        const QString name = patients.value(patient, 0).toString().trimmed() + QStringLiteral(" ,")
                             + patients.value(patient, 1).toString().trimmed() + u' '
                             + patients.value(patient, 2).toString().trimmed();
        // The schedule row has no columns for patient, procedure or doctors; this text alone
        // carries them.
        const QString description = QStringLiteral("Patient Name :") + name + QStringLiteral(" Procedure :")
                                    + operations.value(operation, 0).toString()
                                    + QStringLiteral(" Surgeon:") + random.pick(obstetric ? obstetricians : surgeons).name
                                    + QStringLiteral(" Anesthesiologist :") + random.pick(anesthesiologists).name + u' ';
        b.insert(QStringLiteral("SCHEDULE.tbORSchedule"),
                 {QStringLiteral("RoomID"), QStringLiteral("StartTime"), QStringLiteral("Length"),
                  QStringLiteral("Description"), QStringLiteral("CategoryID")},
                 {Value(room), Value(start), Value(length), Value(description), category});
    };

    // Today: both rooms busy through the day.
    const QDate today = b.now().date();
    // length is in minutes, operation a position in the operations result, and a null category is
    // stored as a null value.
    struct Booking { const char *room; int hour, minute, length, operation; const char *category; };
    // Times start on the half-hour rows and don't overlap within a room: OR1 is taken from 7:00 to
    // 9:00, 9:30 to 10:30 and 13:00 to 15:30.
    const Booking todays[] = {
        {"OR1", 7, 0, 120, 1, "ELE"},  {"OR1", 9, 30, 60, 3, "ELE"},  {"OR1", 13, 0, 150, 10, "ELE"},
        {"OR2", 7, 30, 60, 11, nullptr}, {"OR2", 10, 0, 90, 9, "EME"}, {"OR2", 14, 0, 60, 5, "ELE"},
        {"OR2", 16, 30, 120, 12, "ELE"},
    };
    for (const Booking &t : todays)
        book(QString::fromUtf8(t.room), QDateTime(today, QTime(t.hour, t.minute), Qt::UTC), t.length, t.operation,
             t.category ? Value(t.category) : Value());

    // The other days: a few operations a room, one after another.
    const int lengths[] = {30, 60, 60, 90, 120, 150, 180};
    // Begins at the first of the month, so past days are filled too, and runs through the tenth
    // day after today, into the next month if need be.
    for (QDate day(today.year(), today.month(), 1); day <= today.addDays(10); day = day.addDays(1)) {
        // Today has its fixed list; generated operations would overlap it.
        if (day == today)
            continue;
        for (const char *room : {"OR1", "OR2"}) {
            int minute = 7 * 60 + 30 * random.number(0, 3);
            // Ends after 0 to 4 operations or once the next would start at 5:00 PM or later. The
            // latest start is thus 4:30 PM, and even 180 minutes from there end at 7:30 PM, within
            // the operating day.
            for (int n = random.number(0, 4); n > 0 && minute < 17 * 60; --n) {
                const int length = random.pick(lengths);
                // The second chance applies to what the first leaves: about 15% are emergencies,
                // 17% (0.2 of 85%) have no category and 68% are elective.
                book(QString::fromUtf8(room), QDateTime(day, QTime(minute / 60, minute % 60), Qt::UTC), length,
                     random.number(0, 15), random.chance(0.15) ? Value("EME") : random.chance(0.2) ? Value() : Value("ELE"));
                // Leaves 30 to 90 minutes between operations and keeps to the half-hour rows: 8:00
                // AM plus 90 minutes and a gap of 60 gives 10:30 AM.
                minute += length + 30 * random.number(1, 3);
            }
        }
    }
}

} // namespace hospitaldb
