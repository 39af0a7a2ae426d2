// Kestrova, the Lumeric Unit's nursing workstation. The main window's load is
// the whole start-up; the program runs until the main window closes. The
// subsystems meet through the hooks that wireSubsystems registers.
#include "kestrova/common/workstation.h"
#include "kestrova/shell/desktopart.h"
#include "kestrova/shell/mdidrmenu.h"
#include "kestrova/shell/singleinstance.h"
#include "kestrova/wiring.h"

#include "hospitaldb/foldercheck.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char **argv)
{
    // The databases and journals this workstation creates are the hospital's records.
    hospitaldb::keepNewFilesPrivate();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestrova"));
    QApplication::setOrganizationName(QStringLiteral("Kestrova"));
    QApplication::setApplicationDisplayName(QStringLiteral("Kestrova"));
    QApplication::setWindowIcon(desktopart::programIcon());
    // The desktop entry's name, so the desktop groups the windows under it.
    QGuiApplication::setDesktopFileName(QStringLiteral("kestrova"));
    QApplication::setQuitOnLastWindowClosed(false);

    Workstation ws;
    wireSubsystems(ws);
    mdiDRMenu window(ws, {desktopart::programFolder(QApplication::applicationDirPath()), SingleInstance::defaultLockFile()});
    if (!window.Form_Load())
        return window.exitStatus();
    // Maximised, also where no window manager would do it.
    if (const QScreen *screen = window.screen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    QObject::connect(&window, &mdiDRMenu::destroyed, &app, &QApplication::quit);
    QObject::connect(qApp, &QApplication::lastWindowClosed, &app, [&window] {
        if (!window.isVisible())
            QApplication::quit();
    });
    return app.exec();
}
