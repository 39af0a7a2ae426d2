// What the two notice windows share of their look: they stand centred on
// the screen as tool windows out of the task bar, under a strip bearing
// their title.
#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace noticelook {

// Fixed tool window flags and size; centred on the screen before its first
// showing, so that it keeps that place.
void makeToolWindow(QWidget &window, const QString &caption, int widthTwips, int heightTwips);
// The title strip across the top of the window.
QLabel *titleStrip(QWidget &window, const char *name, const QString &title, int widthTwips);

// The screen's pointer is the hourglass while one lives.
class Hourglass
{
public:
    Hourglass();
    ~Hourglass();
    Hourglass(const Hourglass &) = delete;
    Hourglass &operator=(const Hourglass &) = delete;
};

} // namespace noticelook
