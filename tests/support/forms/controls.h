// Finding and working the controls of a window in a test, by the code names
// the windows give them ("txtSearch(0)", "mshflexList"), through real key and
// mouse events.
//
//     auto &grid = testui::control<FlexGrid>(&window, "mshflexList");
//     testui::clickCell(grid, 3, 1);
//     testui::type(testui::control<TextBox>(&window, "txtSearch(0)"), "dela cruz");
//     testui::press(window.focusWidget(), Qt::Key_Return);
#pragma once

#include <QString>
#include <QWidget>
#include <QtTest/QTest>
#include <stdexcept>

class CheckList;
class FlexGrid;
class QTabWidget;

namespace testui {

// The names of the controls below root with a name, for failure messages.
QString controlNames(const QObject *root);

// The control named so under root (root itself included); throws, which
// fails the test with the names there are, when there is none.
template <class T = QWidget>
T &control(QObject *root, const QString &codeName)
{
    T *found = nullptr;
    if (root->objectName() == codeName)
        found = qobject_cast<T *>(root);
    if (!found)
        found = root->findChild<T *>(codeName);
    if (!found)
        throw std::runtime_error(QStringLiteral("No control %1 of that kind under %2; there are: %3")
                                     .arg(codeName, root->objectName(), controlNames(root))
                                     .toStdString());
    return *found;
}

// Shows the window and makes it the active one, so that focus and keys
// behave as on a desk.
void showActive(QWidget &window);

void type(QWidget &control, const QString &text);
void press(QWidget &control, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Into whatever control holds the focus now.
void pressInFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void click(QWidget &control, Qt::MouseButton button = Qt::LeftButton);

// A cell out of sight is scrolled into view first, as a nurse would.
void clickCell(FlexGrid &grid, int row, int col, Qt::MouseButton button = Qt::LeftButton);
void doubleClickCell(FlexGrid &grid, int row, int col);
void clickLine(CheckList &list, int line);
void clickTab(QTabWidget &tabs, int tab);

// Saves what the widget shows as <name>.png in the screenshot folder
// ($KESTROVA_SCREENSHOT_DIR, else "screenshots" under the working folder),
// for a person to look at; returns the file's path.
QString saveScreenshot(QWidget &widget, const QString &name);
// The screenshot folder, or a folder of its own under it; made when missing.
QString screenshotFolder(const QString &subfolder = {});

} // namespace testui
