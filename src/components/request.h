// Ostrelia_activity.clsRequest, on the application server: the request lists
// of an admission (processed, pending, with results) read from the nurse log
// book the order, pharmacy and supply saves write, and its vital-sign
// readings. A revoked request is in none of the lists.
#pragma once

#include "components/servercomponent.h"
#include "platform/data/recordset.h"

namespace Ostrelia_activity {

class clsRequest : public ServerComponent
{
public:
    static constexpr const char *kProgId = "Ostrelia_activity.clsRequest";
    clsRequest(ComponentFactory &factory, const QString &serverName);

    // A list of the admission, by kind:
    //   "1" processed requests still without a result, latest processed first;
    //   "3" requests with a result, latest result first;
    //       both with the fields "ITEM DESCRIPTION", "QTY", "DEPT",
    //       "Request Date/Time", "code", "REQUESTED BY", "PROCESS DATE/TIME",
    //       "PROCESSED BY", "RESULT DATE/TIME", "RESULT BY", "Remarks";
    //   "2" requests still waiting, latest first: "ITEM DESCRIPTION", "QTY",
    //       "DEPT", "REQUEST DATE/TIME", "Code", "REQUESTED BY", "REQUESTING
    //       DOCTOR", "STAT", "REQUEST NO.", "STATION", "REMARKS" and last "ID",
    //       the request's identifier that revoking it takes;
    //   "4" the vital-sign readings, newest first, with the fields "DATE /
    //       TIME", "BLOOD PRESSURE", "Temperature", "RESPIRATORY RATE",
    //       "PULSE RATE" and "ENCODER" (the recording nurse's initials).
    // Raises ComponentError for a kind it does not serve and DatabaseError
    // when the databases fail.
    Recordset GetRequests(const QString &connectionString, const QString &admissionNumber, const QString &kind);

    // How many requests of the admission still wait: the rows kind "2" lists.
    int CountPendingRequests(const QString &connectionString, const QString &admissionNumber);
};

} // namespace Ostrelia_activity
