/*
 * Serves the nurse log book lists and the vital-sign readings of one admission, and counts its
 * waiting requests. The statements are built once, when the constants initialise, and share SQL
 * fragments so that the lists agree on the requester's name and on what counts as waiting. Each
 * call checks that the object is still alive, takes the connection its string names from the base
 * class and binds the trimmed admission number as the statement's one value.
 */
#include "request.h"

#include "componenterror.h"
#include "platform/data/connection.h"

namespace Ostrelia_activity {

namespace {

// An encoder missing from the directory shows by the code recorded.
const QString kVitalSigns = QStringLiteral(
    "SELECT v.TransDate AS \"DATE / TIME\", v.BloodPressure AS \"BLOOD PRESSURE\", v.Temperature AS Temperature,"
    " v.RespiratoryRate AS \"RESPIRATORY RATE\", v.PulseRate AS \"PULSE RATE\","
    " COALESCE(NULLIF(TRIM(e.Initial), ''), v.UserID) AS ENCODER"
    " FROM STATION..tbNurseVitalSigns v LEFT JOIN PASSWORD..tbpasswordmain e ON e.EmployeeID = v.UserID"
    " WHERE v.IDNum = ? ORDER BY v.TransDate DESC, v.VitalID DESC");

// The requesting nurse as "LASTNAME, F.", or the id recorded when the
// directory does not know it.
const QString kRequestedBy = QStringLiteral(
    "TRIM(COALESCE(u.LastName || ', ' || SUBSTR(u.FirstName, 1, 1) || '.', l.UserID, ''))");

// Shared by the pending list and its count, so a change here moves both together. The text names
// the alias l, which a statement using it must give to tbNurseLogBook. It must stay above those
// statements: constants in one file initialise from top to bottom.
const QString kWaiting = QStringLiteral("l.ProcessDate IS NULL AND l.CancelDate IS NULL");

// Builds the two lists that share one set of columns. Cancelled rows are dropped here, so a
// condition need not repeat that test; LogID settles the order of rows with equal dates.
QString statusList(const QString &condition, const QString &order)
{
    return QStringLiteral("SELECT l.Description AS \"ITEM DESCRIPTION\", l.Quantity AS QTY, l.RevenueID AS DEPT,"
                          " l.RequestDate AS \"Request Date/Time\", l.ItemID AS code, %1 AS \"REQUESTED BY\","
                          " l.ProcessDate AS \"PROCESS DATE/TIME\", l.ProcessBy AS \"PROCESSED BY\","
                          " l.ResultDate AS \"RESULT DATE/TIME\", l.ResultBy AS \"RESULT BY\", l.Remarks AS Remarks"
                          " FROM STATION..tbNurseLogBook l LEFT JOIN PASSWORD..tbpasswordmain u ON u.EmployeeID = l.UserID"
                          " WHERE l.IDNum = ? AND l.CancelDate IS NULL AND %2 ORDER BY %3, l.LogID DESC")
        .arg(kRequestedBy, condition, order);
}

// A row leaves this list once its ResultDate is filled and shows in kWithResults instead.
const QString kProcessed = statusList(QStringLiteral("l.ProcessDate IS NOT NULL AND l.ResultDate IS NULL"),
                                      QStringLiteral("l.ProcessDate DESC"));
const QString kWithResults = statusList(QStringLiteral("l.ResultDate IS NOT NULL"), QStringLiteral("l.ResultDate DESC"));

const QString kPending = QStringLiteral(
    "SELECT l.Description AS \"ITEM DESCRIPTION\", l.Quantity AS QTY, l.RevenueID AS DEPT,"
    " l.RequestDate AS \"REQUEST DATE/TIME\", l.ItemID AS Code, %1 AS \"REQUESTED BY\","
    " l.RequestDoctorName AS \"REQUESTING DOCTOR\", CASE WHEN l.IsStat = 'Y' THEN 'STAT' ELSE 'ROUTINE' END AS STAT,"
    " l.RequestNum AS \"REQUEST NO.\", l.StationID AS STATION, l.Remarks AS REMARKS, l.LogID AS ID"
    " FROM STATION..tbNurseLogBook l LEFT JOIN PASSWORD..tbpasswordmain u ON u.EmployeeID = l.UserID"
    " WHERE l.IDNum = ? AND %2 ORDER BY l.RequestDate DESC, l.LogID DESC")
                               .arg(kRequestedBy, kWaiting);

const QString kPendingCount =
    QStringLiteral("SELECT COUNT(*) FROM STATION..tbNurseLogBook l WHERE l.IDNum = ? AND %1").arg(kWaiting);

} // namespace

clsRequest::clsRequest(ComponentFactory &factory, const QString &serverName)
    : ServerComponent(factory, QString::fromLatin1(kProgId), serverName)
{
}

Recordset clsRequest::GetRequests(const QString &connectionString, const QString &admissionNumber, const QString &kind)
{
    trace("GetRequests");
    requireAlive("GetRequests");
    const QString which = kind.trimmed();
    const QString *sql = which == u"1"   ? &kProcessed
                         : which == u"2" ? &kPending
                         : which == u"3" ? &kWithResults
                         : which == u"4" ? &kVitalSigns
                                         : nullptr;
    // An unknown kind is refused before a connection is opened. Blanks around it do not matter: "
    // 2 " picks the pending list, while "5" ends here.
    if (!sql)
        throw ComponentError(QStringLiteral("%1 has no request list of kind \"%2\".").arg(progId(), kind));
    return connectionFor(connectionString).execute(*sql, {Value(admissionNumber.trimmed())});
}

int clsRequest::CountPendingRequests(const QString &connectionString, const QString &admissionNumber)
{
    trace("CountPendingRequests");
    requireAlive("CountPendingRequests");
    const Recordset rs = connectionFor(connectionString).execute(kPendingCount, {Value(admissionNumber.trimmed())});
    // COUNT(*) without grouping returns exactly one row, so the first field is there even for an
    // admission with no requests, which gives 0.
    return int(rs.value(0, 0).toInteger());
}

} // namespace Ostrelia_activity
