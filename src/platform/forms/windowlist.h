// The Window menu of the main window: before it opens it lists the child
// windows of the MDI area, the active one ticked; choosing one brings it
// forward. Entries placed in the menu before the list stay above it.
#pragma once

class QMdiArea;
class QMenu;

namespace forms {

void attachWindowList(QMenu *menu, QMdiArea *area);

} // namespace forms
