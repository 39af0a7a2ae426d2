#include "labresultviewer.h"

namespace Pellusk {

Labresultviewer::Labresultviewer(ComponentFactory &factory, const QString &serverName)
    : Component(factory, QString::fromLatin1(kProgId), serverName)
{
    // The viewer needs nothing at creation; its callers give it the
    // connection with each request.
    setInitialised(true);
}

} // namespace Pellusk
