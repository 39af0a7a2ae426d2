/*
 * Works a window's controls by sending them key and mouse events through QTest, and saves pictures
 * of widgets. The helpers that aim at a cell, line or tab first get its rectangle and throw when
 * it is empty, so the test stops there with a message instead of clicking at nothing.
 */
#include "controls.h"

#include "platform/forms/checklist.h"
#include "platform/forms/flexgrid.h"

#include <QApplication>
#include <QDir>
#include <QTabBar>
#include <QTabWidget>

namespace testui {

QString controlNames(const QObject *root)
{
    QStringList names;
    // The search goes through all levels below root. Names starting with "qt_" are ones Qt gives
    // its own inner parts, so they would only clutter the message.
    for (const QObject *o : root->findChildren<QObject *>())
        if (!o->objectName().isEmpty() && !o->objectName().startsWith(QLatin1String("qt_")))
            names.append(o->objectName());
    names.sort();
    return names.join(QStringLiteral(", "));
}

void showActive(QWidget &window)
{
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    // Activation arrives as an event, so this runs the event loop until it has happened or the
    // wait times out. Without an active window no control has the focus and pressInFocus would
    // throw.
    if (!QTest::qWaitForWindowActive(&window))
        throw std::runtime_error("The window did not become active");
}

void type(QWidget &control, const QString &text)
{
    QTest::keyClicks(&control, text);
}

void press(QWidget &control, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(&control, key, modifiers);
}

void pressInFocus(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus)
        throw std::runtime_error("No control holds the focus");
    QTest::keyClick(focus, key, modifiers);
}

void click(QWidget &control, Qt::MouseButton button)
{
    QTest::mouseClick(&control, button);
}

namespace {

QPoint cellCentre(FlexGrid &grid, int row, int col)
{
    // Scrolling moves the cells, so it must come before the rectangle is read.
    grid.showCell(row, col);
    const QRect r = grid.cellRect(row, col);
    if (r.isEmpty())
        throw std::runtime_error(QStringLiteral("Cell (%1, %2) of %3 has no place on the screen")
                                     .arg(row)
                                     .arg(col)
                                     .arg(grid.objectName())
                                     .toStdString());
    // The rectangle is in the grid's coordinates but the click goes to the viewport. With a
    // viewport offset by 2 pixels each way, a centre of (50, 20) becomes (48, 18).
    return grid.viewport()->mapFrom(&grid, r.center());
}

} // namespace

void clickCell(FlexGrid &grid, int row, int col, Qt::MouseButton button)
{
    QTest::mouseClick(grid.viewport(), button, Qt::NoModifier, cellCentre(grid, row, col));
}

void doubleClickCell(FlexGrid &grid, int row, int col)
{
    // A double-click reaches a widget as press, release, double-click, release.
    const QPoint p = cellCentre(grid, row, col);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, p);
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, p);
}

void clickLine(CheckList &list, int line)
{
    const QRect r = list.visualRect(list.model()->index(line, 0));
    if (r.isEmpty())
        throw std::runtime_error(QStringLiteral("Line %1 of %2 is not shown").arg(line).arg(list.objectName()).toStdString());
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
}

void clickTab(QTabWidget &tabs, int tab)
{
    QTabBar *bar = tabs.tabBar();
    // For an index out of range tabRect gives a null rectangle, which the check below catches.
    const QRect r = bar->tabRect(tab);
    if (r.isEmpty())
        throw std::runtime_error(QStringLiteral("Tab %1 of %2 is not shown").arg(tab).arg(tabs.objectName()).toStdString());
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, r.center());
}

QString screenshotFolder(const QString &subfolder)
{
    QString folder = qEnvironmentVariable("KESTROVA_SCREENSHOT_DIR");
    // An unset variable and one set to nothing both lead to the default.
    if (folder.isEmpty())
        folder = QDir::current().filePath(QStringLiteral("screenshots"));
    if (!subfolder.isEmpty())
        folder = QDir(folder).filePath(subfolder);
    QDir().mkpath(folder);
    return folder;
}

QString saveScreenshot(QWidget &widget, const QString &name)
{
    const QString path = QDir(screenshotFolder()).filePath(name + QStringLiteral(".png"));
    // The format follows from the ".png" suffix, and an earlier picture of the same name is
    // overwritten.
    if (!widget.grab().save(path))
        throw std::runtime_error(QStringLiteral("Could not write %1").arg(path).toStdString());
    return path;
}

} // namespace testui
