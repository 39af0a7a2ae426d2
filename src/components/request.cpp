#include "request.h"

namespace Ostrelia_activity {

clsRequest::clsRequest(ComponentFactory &factory, const QString &serverName)
    : ServerComponent(factory, QString::fromLatin1(kProgId), serverName)
{
}

} // namespace Ostrelia_activity
