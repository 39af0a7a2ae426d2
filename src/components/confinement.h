// Ostrelia_activity.clsConfinement, on the application server: the patient's stays in the hospital.
#pragma once

#include "components/servercomponent.h"

namespace Ostrelia_activity {

class clsConfinement : public ServerComponent
{
public:
    static constexpr const char *kProgId = "Ostrelia_activity.clsConfinement";
    clsConfinement(ComponentFactory &factory, const QString &serverName);
};

} // namespace Ostrelia_activity
