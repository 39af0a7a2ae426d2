#include "confinement.h"

namespace Ostrelia_activity {

clsConfinement::clsConfinement(ComponentFactory &factory, const QString &serverName)
    : ServerComponent(factory, QString::fromLatin1(kProgId), serverName)
{
}

} // namespace Ostrelia_activity
