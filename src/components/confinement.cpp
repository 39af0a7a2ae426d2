/*
 * Lists a patient's admissions and out-patient registrations in one table, latest first. A single
 * UNION query selects and sorts them, and the rows are then copied into a new Recordset with their
 * dates as text.
 */
#include "confinement.h"

#include "platform/data/connection.h"
#include "platform/values/datetimes.h"

namespace Ostrelia_activity {

namespace {

// Null stays Null, so a stay without a discharge date is not given a made-up one.
Value dateText(const Value &v)
{
    if (v.isNull())
        return {};
    return Value(values::formatDateTime(v.toDateTime(), values::DateForm::DateTimeAmPm));
}

} // namespace

clsConfinement::clsConfinement(ComponentFactory &factory, const QString &serverName)
    : ServerComponent(factory, QString::fromLatin1(kProgId), serverName)
{
}

Recordset clsConfinement::GetConfinementPeriod(Connection &connection, const QString &hospitalNumber,
                                               const QDateTime &admissionDate)
{
    trace("GetConfinementPeriod");
    requireAlive("GetConfinementPeriod");
    // Everything that began before the next day.
    const Value until = admissionDate.isValid() ? Value(QDateTime(admissionDate.date().addDays(1), QTime(0, 0))) : Value();
    // An admissionDate of 5 March 14:30 makes the limit 6 March 00:00: a stay begun on 5 March at
    // 23:59 is listed, one begun at midnight is not. An invalid date binds Null, which switches
    // the limit off. The numbered parameters let two values serve both halves of the UNION.
    const Recordset rs = connection.execute(
        QStringLiteral("SELECT IDNum, AdmDate, DischDate, RoomID AS Room FROM PATIENT_DATA..tbPatient"
                       " WHERE HospNum = ?1 AND (?2 IS NULL OR AdmDate < ?2)"
                       " UNION ALL "
                       "SELECT IDNum, AdmDate, DischDate, 'ER/OPD' FROM PATIENT_DATA..tbOutPatient"
                       " WHERE HospNum = ?1 AND (?2 IS NULL OR AdmDate < ?2)"
                       " ORDER BY AdmDate DESC, IDNum DESC"),
        {Value(hospitalNumber.trimmed()), until});
    Recordset stays({QStringLiteral("Admision No."), QStringLiteral("Admision Date/Time"),
                     QStringLiteral("Discharged Date/Time"), QStringLiteral("Room")});
    stays.reserveRows(rs.recordCount());
    // The rows are already sorted by real dates; the month-first text made here would not sort
    // across years.
    for (int row = 0; row < rs.recordCount(); ++row)
        stays.appendRow({rs.value(row, 0), dateText(rs.value(row, 1)), dateText(rs.value(row, 2)), rs.value(row, 3)});
    return stays;
}

} // namespace Ostrelia_activity
