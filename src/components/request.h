// Ostrelia_activity.clsRequest, on the application server: request lists of the admission (pending, processed, with results) and its vital-sign readings.
#pragma once

#include "components/servercomponent.h"

namespace Ostrelia_activity {

class clsRequest : public ServerComponent
{
public:
    static constexpr const char *kProgId = "Ostrelia_activity.clsRequest";
    clsRequest(ComponentFactory &factory, const QString &serverName);
};

} // namespace Ostrelia_activity
