#include "mainwindowframe.h"

#include <QMdiArea>
#include <QMdiSubWindow>

QMdiSubWindow *MainWindowFrame::showChild(QWidget &window, bool maximised)
{
    auto *sub = qobject_cast<QMdiSubWindow *>(window.parentWidget());
    if (!sub || sub->mdiArea() != mdiArea) {
        sub = mdiArea->addSubWindow(&window);
        sub->setAttribute(Qt::WA_DeleteOnClose, false);
        // The child window goes when its window does (an unloaded form is
        // destroyed by its registry).
        connect(&window, &QObject::destroyed, sub, &QObject::deleteLater);
    }
    if (maximised)
        sub->showMaximized();
    else
        sub->show();
    window.show();
    mdiArea->setActiveSubWindow(sub);
    return sub;
}
