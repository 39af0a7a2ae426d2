#include "confinementresults.h"

namespace Ostrelia_activity {

clsConfinementResults::clsConfinementResults(ComponentFactory &factory, const QString &serverName)
    : ServerComponent(factory, QString::fromLatin1(kProgId), serverName)
{
}

} // namespace Ostrelia_activity
