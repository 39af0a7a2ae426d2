// Keys as a nurse types them, for the entry windows' tests: plain
// characters, and {Enter}, {Up}, {F3} ... for the others. Each goes to the
// control that has the focus, so the window's key preview sees it first.
//
//     typeKeys("CBC{Enter}Y{Enter}");
#pragma once

#include <QString>

void typeKeys(const QString &script);
