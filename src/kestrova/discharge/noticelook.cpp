/*
 * Gives a window its fixed size, centred place and title strip, and shows a wait cursor for as
 * long as a guard object lives.
 */
#include "noticelook.h"

#include "platform/forms/twips.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>

namespace noticelook {

void makeToolWindow(QWidget &window, const QString &caption, int widthTwips, int heightTwips)
{
    window.setWindowTitle(caption);
    window.setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint);
    window.setFixedSize(forms::twipsToPixels(widthTwips), forms::twipsToPixels(heightTwips));
    // The size must be fixed before this step, since the window's centre is worked out from it;
    // with no primary screen the window is not moved.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        window.move(screen->availableGeometry().center() - window.rect().center());
}

QLabel *titleStrip(QWidget &window, const char *name, const QString &title, int widthTwips)
{
    auto *strip = new QLabel(title, &window);
    strip->setObjectName(QString::fromLatin1(name));
    strip->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    strip->setIndent(forms::twipsToPixels(180));
    strip->setStyleSheet(QStringLiteral("QLabel { background-color: #1f6f7a; color: white; font-weight: bold; font-size: 12pt; }"));
    forms::placeTwips(strip, 0, 0, widthTwips, 480);
    return strip;
}

// Qt stacks override cursors, so each guard pops the one it pushed; with two nested, the wait
// cursor stays until the outer one ends.
Hourglass::Hourglass() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }

Hourglass::~Hourglass() { QGuiApplication::restoreOverrideCursor(); }

} // namespace noticelook
