// Key codes as the control's events carry them: a key's code (Left is 37,
// Enter 13), the shift state (1 Shift, 2 Ctrl, 4 Alt) and, for keys that
// type a character, that character's code (Backspace 8, Enter 13).
#pragma once

#include <QKeyEvent>

namespace Moravel::keys {

enum Code {
    Backspace = 8, Tab = 9, Enter = 13, Escape = 27, Space = 32,
    PageUp = 33, PageDown = 34, End = 35, Home = 36,
    Left = 37, Up = 38, Right = 39, Down = 40, Insert = 45, Delete = 46
};

int keyCode(const QKeyEvent *event);
int shiftState(Qt::KeyboardModifiers modifiers);
// 0 for keys that type nothing (arrows, function keys).
int keyAscii(const QKeyEvent *event);

} // namespace Moravel::keys
