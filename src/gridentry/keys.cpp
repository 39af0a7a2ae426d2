// Qt's key numbers mapped to the codes the control's events have always used.
#include "keys.h"

namespace Moravel::keys {

int keyCode(const QKeyEvent *event)
{
    const int key = event->key();
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return key; // same codes: 65 to 90
    // Qt gives both sets of digits the same key number, and only the keypad modifier tells them
    // apart: 5 on the main row stays 53, on the keypad it becomes 96 + 5 = 101.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return event->modifiers() & Qt::KeypadModifier ? 96 + (key - Qt::Key_0) : key;
    // Qt numbers F1 to F24 in sequence, so the offset carries over: F5 gives 112 + 4 = 116.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return 112 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace: return Backspace;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return Enter;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return Escape;
    case Qt::Key_Space: return Space;
    case Qt::Key_PageUp: return PageUp;
    case Qt::Key_PageDown: return PageDown;
    case Qt::Key_End: return End;
    case Qt::Key_Home: return Home;
    case Qt::Key_Left: return Left;
    case Qt::Key_Up: return Up;
    case Qt::Key_Right: return Right;
    case Qt::Key_Down: return Down;
    case Qt::Key_Insert: return Insert;
    case Qt::Key_Delete: return Delete;
    case Qt::Key_Asterisk: return 106;
    case Qt::Key_Plus: return 187;
    case Qt::Key_Minus: return 189;
    case Qt::Key_Comma: return 188;
    case Qt::Key_Period: return 190;
    case Qt::Key_Slash: return 191;
    default: break;
    }
    // Keys with no entry above keep their low 16 bits, so a semicolon stays 59.
    return key & 0xFFFF;
}

// Other modifiers, such as the keypad flag, add nothing. Shift with Ctrl gives 1 | 2 = 3.
int shiftState(Qt::KeyboardModifiers modifiers)
{
    int state = 0;
    if (modifiers & Qt::ShiftModifier)
        state |= 1;
    if (modifiers & Qt::ControlModifier)
        state |= 2;
    if (modifiers & Qt::AltModifier)
        state |= 4;
    return state;
}

int keyAscii(const QKeyEvent *event)
{
    const int key = event->key();
    // These keys are settled before the text is looked at, since their text is a control character
    // that the last test would turn into 0.
    switch (key) {
    case Qt::Key_Backspace: return Backspace;
    case Qt::Key_Return:
    case Qt::Key_Enter: return Enter;
    case Qt::Key_Escape: return Escape;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 0; // focus keys never reach the typing stage
    default: break;
    }
    const Qt::KeyboardModifiers mods = event->modifiers();
    // Ctrl+C gives 67 - 65 + 1 = 3. Ctrl together with Alt is left out because AltGr can arrive as
    // that pair and type a real character, which the text below supplies.
    if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
        return key - Qt::Key_A + 1;
    const QString text = event->text();
    // Arrows and function keys carry no text, and at(0) must not be called on an empty string.
    if (text.isEmpty())
        return 0;
    // Only the first UTF-16 unit is used, so longer text is cut to its first unit.
    const char16_t c = text.at(0).unicode();
    if (c < 32 || c == 127)
        return 0;
    return c;
}

} // namespace Moravel::keys
