// A host built from the installed package alone, as its header and README
// tell: a window with the four formats, a disabled column, the "..." button
// and the spinner, typed into with real key events while the wheel and the
// scroll bar move the view. Every text a key or a scroll writes must land in
// a cell the user can see. Exits 0 when it did, 1 with the faults otherwise.
#include <moravel/gridentry.h>

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QTextStream>
#include <QWheelEvent>

#include <functional>

using Moravel::GridEntry;

namespace {

int g_faults = 0;

// Reporting does not stop the run, so one run can list several faults. The count in g_faults
// becomes the exit code at the end of main.
void fault(const QString &what)
{
    QTextStream(stderr) << "typinghost: " << what << Qt::endl;
    ++g_faults;
}

// Flattens the cells row by row, so cell (r, c) lands at index r * cols + c. step() relies on this
// order to get back from an index to a cell. With 6 columns, cell (201, 4) sits at 201 * 6 + 4 =
// 1210.
QStringList texts(const GridEntry &grid)
{
    QStringList out;
    for (int r = 0; r < grid.rows(); ++r)
        for (int c = 0; c < grid.cols(); ++c)
            out << grid.textMatrix(r, c);
    return out;
}

// Runs a step and checks that each cell it changed shows.
void step(GridEntry &grid, const QString &name, const std::function<void()> &action)
{
    const QStringList before = texts(grid);
    action();
    // Lets queued events run before the second snapshot, so that a write or scroll the action
    // merely posted still counts as part of this step.
    QApplication::processEvents();
    const QStringList after = texts(grid);
    // Both snapshots must have the same size: an action passed to step() may change texts and the
    // view, but not the number of rows or columns.
    for (int i = 0; i < after.size(); ++i) {
        if (after[i] == before[i])
            continue;
        // Undoes the order of texts(): with 6 columns, index 1210 gives row 1210 / 6 = 201 and
        // column 1210 % 6 = 4.
        const int row = i / grid.cols();
        const int col = i % grid.cols();
        // Visibility is read after the action has ended, so a cell that was written in view and
        // then scrolled away by the same action is reported too.
        if (!grid.rowIsVisible(row) || !grid.colIsVisible(col))
            fault(QStringLiteral("%1 wrote \"%2\" into (%3, %4), out of view").arg(name, after[i]).arg(row).arg(col));
    }
}

void typeKeys(const QString &keys)
{
    // The focus is looked up again for every character, because a key such as Enter can move the
    // editor and with it the focus. Without a focus widget the character is dropped silently.
    for (QChar c : keys)
        if (QWidget *target = QApplication::focusWidget())
            QTest::keyClicks(target, QString(c));
}

void wheel(GridEntry &grid, int notches)
{
    QWidget *cells = grid.childAt(grid.rect().center());
    const QPoint at = cells->mapFrom(&grid, grid.rect().center());
    // One notch is 120 units of angle delta. The minus sign makes positive notches turn the wheel
    // towards the user, which scrolls down: 1 notch sends -120.
    QWheelEvent event(at, cells->mapToGlobal(at), QPoint(), QPoint(0, -120 * notches), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(cells, &event);
}

QScrollBar *verticalBar(GridEntry &grid)
{
    for (QScrollBar *bar : grid.findChildren<QScrollBar *>())
        if (bar->orientation() == Qt::Vertical)
            return bar;
    return nullptr;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(640, 320);
    auto *grid = new GridEntry(&window);
    grid->setGeometry(0, 0, 640, 320);
    // The leading bar leaves column 0 without a title, so Item to Amount are columns 1 to 5. The
    // signs < and > align a column left and right.
    grid->setFormatString(QStringLiteral("|<Item|<Code|>Qty|>Price|>Amount"));
    grid->setRows(10001);
    struct Column
    {
        GridEntry::WhatControl control;
        GridEntry::WhatFormat format;
        int maxLength;
        bool disabled;
    };
    const Column columns[] = {
        {GridEntry::Button_Control, GridEntry::Alpha_Numeric_Format, 0, false},         // Item
        {GridEntry::No_Control, GridEntry::Alpha_Numeric_AllCaps_Format, 6, false},     // Code
        {GridEntry::UpDown_Control, GridEntry::Integer_Format, 0, false},               // Qty
        {GridEntry::No_Control, GridEntry::Currency_Format, 0, false},                  // Price
        {GridEntry::No_Control, GridEntry::Currency_Format, 0, true},                   // Amount
    };
    // Column 0 has no entry in the table, hence the shift by one: column 4, Price, reads
    // columns[3].
    for (int c = 1; c <= 5; ++c) {
        const Column &column = columns[c - 1];
        grid->colControl(c, column.control);
        grid->colFormat(c, column.format);
        grid->colMaxLength(c, column.maxLength);
        grid->colDisable(c, column.disabled);
    }
    QObject::connect(grid, &GridEntry::cmdButtonClick, [grid] { grid->setText(QStringLiteral("Gauze pad")); });
    window.show();
    // typeKeys() finds its target through the application's focus widget, which exists only while
    // a window of the program is active.
    QApplication::setActiveWindow(&window);
    (void)QTest::qWaitForWindowActive(&window, 2000);

    for (GridEntry::enumUpdate mode : {GridEntry::Update_Immediately, GridEntry::Update_Verify}) {
        // Empties the texts of the previous pass but keeps the rows. Otherwise typing the same
        // text again would change nothing and step() would have nothing to check.
        grid->clear();
        grid->setUpdateGrid(mode);
        step(*grid, QStringLiteral("placing on row 201"), [&] {
            grid->setRow(201);
            grid->setCol(1);
            grid->putTextBox();
        });
        step(*grid, QStringLiteral("typing a line"), [&] {
            // Each \r ends a cell and moves right: Syringe goes to column 1, sy5ml to 2, 2 to 3
            // and 3.5 to 4.
            typeKeys(QStringLiteral("Syringe\rsy5ml\r2\r3.5\r"));
        });
        // The currency format turns 3.5 into 3.50. This also shows that the keys arrived, since
        // step() alone reports nothing when no cell changes.
        if (grid->textMatrix(201, 4) != QStringLiteral("3.50"))
            fault(QStringLiteral("the price reads \"%1\"").arg(grid->textMatrix(201, 4)));
        for (int notch = 0; notch < 9; ++notch) {
            step(*grid, QStringLiteral("the wheel"), [&] { wheel(*grid, 1); });
            step(*grid, QStringLiteral("typing after the wheel"), [&] { typeKeys(QStringLiteral("7")); });
        }
        QScrollBar *bar = verticalBar(*grid);
        if (!bar) {
            fault(QStringLiteral("no scroll bar"));
            // Leaves the loop over the modes; the fault just counted still makes the program exit
            // with 1.
            break;
        }
        step(*grid, QStringLiteral("the scroll bar to the end"), [&] { bar->setValue(bar->maximum()); });
        step(*grid, QStringLiteral("typing at the end"), [&] { typeKeys(QStringLiteral("9\r")); });
        step(*grid, QStringLiteral("the scroll bar back"), [&] { bar->setValue(0); });
        step(*grid, QStringLiteral("typing at the top"), [&] { typeKeys(QStringLiteral("5")); });
        step(*grid, QStringLiteral("a page down"), [&] { bar->triggerAction(QAbstractSlider::SliderPageStepAdd); });
        step(*grid, QStringLiteral("typing a page down"), [&] { typeKeys(QStringLiteral("4")); });
        step(*grid, QStringLiteral("arrow keys"), [&] {
            for (Qt::Key k : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown})
                if (QWidget *target = QApplication::focusWidget())
                    QTest::keyClick(target, k);
            typeKeys(QStringLiteral("3"));
        });
    }
    QTextStream(stdout) << "typed through the grid with " << g_faults << " faults" << Qt::endl;
    return g_faults == 0 ? 0 : 1;
}
