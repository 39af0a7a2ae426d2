#include "keypress.h"

#include <QChar>

namespace Norvik100 {

KeyPress::KeyPress(ComponentFactory &factory, const QString &serverName)
    : Component(factory, QString::fromLatin1(kProgId), serverName)
{
    setInitialised(true); // filters need no connection
}

int KeyPress::AllUppers(int &keyAscii) const
{
    // Within the single-byte code page: a small letter whose capital lies
    // outside it (the y with diaeresis) stays small.
    if (keyAscii > 0 && keyAscii < 256) {
        const char16_t capital = QChar(char16_t(keyAscii)).toUpper().unicode();
        if (capital < 256)
            keyAscii = capital;
    }
    return keyAscii;
}

bool KeyPress::IsNumber(int keyAscii) const { return keyAscii >= '0' && keyAscii <= '9'; }

} // namespace Norvik100
