#include "mainwindowframe.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>

MainWindowFrame::~MainWindowFrame()
{
    stopWatching();
}

void MainWindowFrame::stopWatching()
{
    // The client area and its child windows go after this window's members:
    // on their way out they must not reach them.
    if (!m_watched)
        return;
    disconnect(m_watched, nullptr, this, nullptr);
    const auto children = m_watched->subWindowList();
    for (QMdiSubWindow *sub : children)
        disconnect(sub, nullptr, this, nullptr);
    m_watched = nullptr;
}

QMdiSubWindow *MainWindowFrame::showChild(QWidget &window, bool maximised)
{
    if (m_watched != mdiArea) {
        stopWatching();
        m_watched = mdiArea;
        connect(mdiArea, &QMdiArea::subWindowActivated, this, &MainWindowFrame::childActivated);
    }
    auto *sub = qobject_cast<QMdiSubWindow *>(window.parentWidget());
    if (!sub || sub->mdiArea() != mdiArea) {
        sub = mdiArea->addSubWindow(&window);
        sub->setAttribute(Qt::WA_DeleteOnClose, false);
        const int frame = sub->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, sub);
        const int title = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sub);
        sub->resize(window.size().expandedTo(window.minimumSize()) + QSize(2 * frame, title + frame));
        connect(sub, &QMdiSubWindow::windowStateChanged, this, [this, sub](Qt::WindowStates, Qt::WindowStates now) {
            if (sub == m_activeChild)
                m_activeChildMaximised = now & Qt::WindowMaximized;
        });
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

void MainWindowFrame::childActivated(QMdiSubWindow *sub)
{
    // The nurse goes on working on the whole area.
    const bool maximisedOneClosed = m_activeChildMaximised && (!m_activeChild || !m_activeChild->isVisible());
    if (sub && sub != m_activeChild && maximisedOneClosed && !sub->isMaximized())
        sub->showMaximized();
    m_activeChild = sub;
    m_activeChildMaximised = sub && sub->isMaximized();
}
