// What makes the workstation look like a program of the desktop: its own
// icon (for every window and the desktop entry), the toolbar's faces of one
// size and style, and where the program finds what lies beside it.
#pragma once

#include <QIcon>
#include <QString>

namespace desktopart {

// The toolbar's faces are drawn for this size.
inline constexpr int kToolbarIconSize = 24;

// The program's icon, in all its sizes.
QIcon programIcon();
// A face of the toolbar: "patients", "reports", "exit" or "results".
QIcon toolbarIcon(const QString &face);

// The folder that holds the report files ("Reports"), the background picture
// and the assistant's character: the program's own folder in the build
// tree, share/kestrova beside it in an installation (bin/kestrova).
QString programFolder(const QString &programDir);

} // namespace desktopart
