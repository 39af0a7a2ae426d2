// Ostrelia_activity.clsResults, on the application server: released results of the admission, by department.
#pragma once

#include "components/servercomponent.h"

namespace Ostrelia_activity {

class clsResults : public ServerComponent
{
public:
    static constexpr const char *kProgId = "Ostrelia_activity.clsResults";
    clsResults(ComponentFactory &factory, const QString &serverName);
};

} // namespace Ostrelia_activity
