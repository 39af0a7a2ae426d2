// Ostrelia_activity.clsConfinementResults, on the application server: medicines and examination results of one stay.
#pragma once

#include "components/servercomponent.h"

namespace Ostrelia_activity {

class clsConfinementResults : public ServerComponent
{
public:
    static constexpr const char *kProgId = "Ostrelia_activity.clsConfinementResults";
    clsConfinementResults(ComponentFactory &factory, const QString &serverName);
};

} // namespace Ostrelia_activity
