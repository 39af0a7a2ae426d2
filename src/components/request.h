// Ostrelia_activity.clsRequest, on the application server: request lists of the admission (pending, processed, with results) and its vital-sign readings.
#pragma once

#include "components/servercomponent.h"
#include "platform/data/recordset.h"

namespace Ostrelia_activity {

class clsRequest : public ServerComponent
{
public:
    static constexpr const char *kProgId = "Ostrelia_activity.clsRequest";
    clsRequest(ComponentFactory &factory, const QString &serverName);

    // A list of the admission, by kind. Kind "4": the vital-sign readings,
    // newest first, with the fields "DATE / TIME", "BLOOD PRESSURE",
    // "Temperature", "RESPIRATORY RATE", "PULSE RATE" and "ENCODER" (the
    // recording nurse's initials). Raises ComponentError for a kind it does
    // not serve and DatabaseError when the databases fail.
    Recordset GetRequests(const QString &connectionString, const QString &admissionNumber, const QString &kind);
};

} // namespace Ostrelia_activity
