/*
 * Runs menu entries from code even when they are disabled, and rebuilds a menu's list of MDI
 * windows each time the menu is about to open.
 */
#include "menus.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>

namespace forms {

namespace {
constexpr const char *kListed = "windowListEntry";
}

void runEntry(QAction *entry)
{
    if (entry->isEnabled()) {
        entry->trigger();
        return;
    }
    // trigger() does nothing on a disabled action, so the entry is enabled just for the call.
    entry->setEnabled(true);
    entry->trigger();
    entry->setEnabled(false);
}

void attachWindowList(QMenu *menu, QMdiArea *area)
{
    QPointer<QMdiArea> mdi(area);
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, mdi] {
        // actions() returns a copy of the list, so deleting entries does not disturb the loop.
        for (QAction *a : menu->actions())
            if (a->property(kListed).toBool())
                delete a;
        if (!mdi)
            return;
        int n = 0;
        const auto windows = mdi->subWindowList(QMdiArea::CreationOrder);
        for (QMdiSubWindow *w : windows) {
            if (!w->isVisible())
                continue;
            // Hidden windows use up no number: with the second of three hidden, the entries start
            // with &1 and &2.
            QAction *a = menu->addAction(QStringLiteral("&%1 %2").arg(++n).arg(w->windowTitle()));
            a->setProperty(kListed, true);
            a->setCheckable(true);
            a->setChecked(w == mdi->activeSubWindow());
            QPointer<QMdiSubWindow> target(w);
            QObject::connect(a, &QAction::triggered, menu, [mdi, target] {
                if (mdi && target)
                    mdi->setActiveSubWindow(target);
            });
        }
    });
}

} // namespace forms
