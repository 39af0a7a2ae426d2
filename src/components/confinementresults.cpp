/*
 * Answers the medicines or the examination results of one stay, depending on the kind asked for.
 * Medicines have a query of their own; the three examination kinds share one, filled in from the
 * matching row of kDepartments. Each query's rows are copied into a Recordset with display names
 * and dates as text.
 */
#include "confinementresults.h"

#include "componenterror.h"
#include "platform/data/connection.h"
#include "platform/values/datetimes.h"
#include "platform/values/numbers.h"

namespace Ostrelia_activity {

namespace {

// Null stays Null, which tells the caller that there is no date yet.
Value dayText(const Value &v)
{
    if (v.isNull())
        return {};
    return Value(values::formatDateTime(v.toDateTime(), values::DateForm::Date));
}

// A request without a ProcessDate is sorted by its RequestDate, so it takes its place among the
// processed ones, while its "Transdate" stays Null. LogID settles the order of lines with equal
// dates.
Recordset medications(Connection &connection, const QString &stayNumber)
{
    const Recordset rs = connection.execute(
        QStringLiteral("SELECT ProcessDate, Description, Dosage, Quantity FROM STATION..tbNurseLogBook"
                       " WHERE IDNum = ? AND RevenueID = 'PH' AND CancelDate IS NULL"
                       " ORDER BY COALESCE(ProcessDate, RequestDate), LogID"),
        {Value(stayNumber)});
    Recordset out({QStringLiteral("Transdate"), QStringLiteral("Drug Name"), QStringLiteral("Dosage"),
                   QStringLiteral("Quantity")});
    out.reserveRows(rs.recordCount());
    for (int row = 0; row < rs.recordCount(); ++row) {
        const Value &quantity = rs.value(row, 3);
        // The quantity leaves as decimal text, but a Null one stays Null and does not turn into a
        // zero.
        out.appendRow({dayText(rs.value(row, 0)), rs.value(row, 1), rs.value(row, 2),
                       quantity.isNull() ? Value() : Value(values::decimalText(quantity.toDouble()))});
    }
    return out;
}

// The radiology department's codes: released-result department and its result table.
struct Department
{
    // The kind argument of GetConfinementResults that selects this row.
    const char *kind;
    const char *deptCode;
    // Becomes part of the SQL text, because a table name cannot be a bound parameter; it must
    // therefore stay a constant and never come from a caller.
    const char *resultTable;
};

// A further department needs a row here and a result table with the columns RequestNum, TransDate
// and Interpretation, which the shared query reads.
constexpr Department kDepartments[] = {
    {clsConfinementResults::kXray, "XR", "RADIOLOGY..tbXRResult"},
    {clsConfinementResults::kUltrasound, "UL", "RADIOLOGY..tbULResult"},
    {clsConfinementResults::kCTScan, "CT", "RADIOLOGY..tbCTResult"},
};

// The LEFT JOIN keeps an examination that has no row in the result table: its date is then the
// VerifiedDate and its interpretation Null. For example, kind "3" reads RADIOLOGY..tbULResult for
// department "UL". RequestNum orders examinations of the same date.
Recordset examinations(Connection &connection, const QString &stayNumber, const Department &d)
{
    const Recordset rs = connection.execute(
        QStringLiteral("SELECT c.ExamName, COALESCE(r.TransDate, c.VerifiedDate) AS ExamDate, r.Interpretation"
                       "  FROM STATION..tbCommMasterFile c LEFT JOIN %1 r ON r.RequestNum = c.RequestNum"
                       " WHERE c.IDNum = ? AND c.DeptCode = ?"
                       " ORDER BY ExamDate, c.RequestNum")
            .arg(QString::fromLatin1(d.resultTable)),
        {Value(stayNumber), Value(d.deptCode)});
    Recordset out({QStringLiteral("Examination"), QStringLiteral("Exam. Date"), QStringLiteral("Interpretation")});
    out.reserveRows(rs.recordCount());
    for (int row = 0; row < rs.recordCount(); ++row)
        out.appendRow({rs.value(row, 0), dayText(rs.value(row, 1)), rs.value(row, 2)});
    return out;
}

} // namespace

clsConfinementResults::clsConfinementResults(ComponentFactory &factory, const QString &serverName)
    : ServerComponent(factory, QString::fromLatin1(kProgId), serverName)
{
}

Recordset clsConfinementResults::GetConfinementResults(Connection &connection, const QString &stayNumber,
                                                       const QString &kind)
{
    trace("GetConfinementResults");
    requireAlive("GetConfinementResults");
    // The server compares keys without their trailing blanks.
    const QString stay = stayNumber.trimmed();
    if (kind == QLatin1String(kMedications))
        return medications(connection, stay);
    // The kind must match exactly: "2" finds the X-ray row, while "02" or "2 " matches nothing and
    // ends in the error below.
    for (const Department &d : kDepartments)
        if (kind == QLatin1String(d.kind))
            return examinations(connection, stay, d);
    throw ComponentError(QStringLiteral("%1 knows no result kind \"%2\".").arg(progId(), kind));
}

} // namespace Ostrelia_activity
