// Menu helpers. A screen's menu entry is a QAction whose triggered signal
// runs the entry's handler; an entry the window keeps hidden or disabled is
// still run by code, through runEntry() (Qt's own trigger() ignores a
// disabled entry). A menu whose entry on the menu bar is disabled
// (menu->menuAction()) still opens as a pop-up menu with its entries.
//
// The Window menu of the main window: attachWindowList() lists, each time the
// menu opens, the child windows of the MDI area, the active one ticked;
// choosing one brings it forward. Entries placed before the list stay above it.
#pragma once

class QAction;
class QMdiArea;
class QMenu;

namespace forms {

void runEntry(QAction *entry);
void attachWindowList(QMenu *menu, QMdiArea *area);

} // namespace forms
