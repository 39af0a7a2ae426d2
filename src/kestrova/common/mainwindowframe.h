// What the windows of every subsystem need of the main window: its client
// area and showing a window as a child window there. The shell's main window
// (mdiDRMenu) is one; the subsystems reach it as Workstation::MainWindow
// without knowing the shell.
#pragma once

#include <QMainWindow>

class QMdiArea;
class QMdiSubWindow;

class MainWindowFrame : public QMainWindow
{
    Q_OBJECT
public:
    using QMainWindow::QMainWindow;

    QMdiArea *mdiArea = nullptr;

    // Shows a window as a child window of this one (added to the client
    // area on its first showing), maximised when asked; the "&Window" menu
    // lists it. Its unload closes the child window with it.
    QMdiSubWindow *showChild(QWidget &window, bool maximised = false);
};
