#include "results.h"

namespace Ostrelia_activity {

clsResults::clsResults(ComponentFactory &factory, const QString &serverName)
    : ServerComponent(factory, QString::fromLatin1(kProgId), serverName)
{
}

} // namespace Ostrelia_activity
