// Norvik100.KeyPress: key filters for code and name boxes. A box's key
// handler passes each typed character's code through them:
//
//     connect(box, &TextBox::keyPress, [&](KeyPress &k) { ws.KeyPressHelper2().AllUppers(k.code); });
//     if (!helper.IsNumber(k.code)) k.cancel();
#pragma once

#include "components/component.h"

namespace Norvik100 {

class KeyPress : public Component
{
public:
    static constexpr const char *kProgId = "Norvik100.KeyPress";
    KeyPress(ComponentFactory &factory, const QString &serverName);

    // The code of the same key in capitals, also written back into keyAscii;
    // codes that have no capital (digits, Enter, Backspace) stay as they are.
    int AllUppers(int &keyAscii) const;
    // True for the digits 0 to 9.
    bool IsNumber(int keyAscii) const;
};

} // namespace Norvik100
