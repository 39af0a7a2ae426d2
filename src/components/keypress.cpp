#include "keypress.h"

namespace Norvik100 {

KeyPress::KeyPress(ComponentFactory &factory, const QString &serverName)
    : Component(factory, QString::fromLatin1(kProgId), serverName)
{
    setInitialised(true); // filters need no connection
}

} // namespace Norvik100
