// What the windows of every subsystem need of the main window: its client
// area and showing a window as a child window there. The shell's main window
// (mdiDRMenu) is one; the subsystems reach it as Workstation::MainWindow
// without knowing the shell.
#pragma once

#include <QMainWindow>
#include <QPointer>

class QMdiArea;
class QMdiSubWindow;

class MainWindowFrame : public QMainWindow
{
    Q_OBJECT
public:
    using QMainWindow::QMainWindow;
    ~MainWindowFrame() override;

    QMdiArea *mdiArea = nullptr;

    // Shows a window as a child window of this one (added to the client
    // area on its first showing, with the window's own size, at least its
    // minimum, as its normal size, so that it never comes back as a bare
    // title bar), maximised when asked; the "&Window" menu lists it. Its
    // unload closes the child window with it. When a maximised child window
    // closes, the one that becomes active is maximised too.
    QMdiSubWindow *showChild(QWidget &window, bool maximised = false);

private:
    void childActivated(QMdiSubWindow *sub);
    void stopWatching();

    QMdiArea *m_watched = nullptr;
    QPointer<QMdiSubWindow> m_activeChild;
    bool m_activeChildMaximised = false;
};
