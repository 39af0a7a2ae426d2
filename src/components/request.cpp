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

} // namespace

clsRequest::clsRequest(ComponentFactory &factory, const QString &serverName)
    : ServerComponent(factory, QString::fromLatin1(kProgId), serverName)
{
}

Recordset clsRequest::GetRequests(const QString &connectionString, const QString &admissionNumber, const QString &kind)
{
    trace("GetRequests");
    requireAlive("GetRequests");
    if (kind.trimmed() != u"4")
        throw ComponentError(QStringLiteral("%1 has no request list of kind \"%2\".").arg(progId(), kind));
    return connectionFor(connectionString).execute(kVitalSigns, {Value(admissionNumber.trimmed())});
}

} // namespace Ostrelia_activity
