// GridEntry's interface as a host sees it: a change notice after every
// property put and none after a method, the members that pass through to
// the grid, and the grid's events reaching the host with changeable
// arguments.
#include "gridentryfixture.h"

#include <QMessageBox>
#include <QScrollBar>
#include <QTimer>

#include <functional>

using namespace gridtest;

namespace {

// One property under test: the put, the notice it must send, and a check that reads the value
// back.
struct Put
{
    // Serves both as the exact notice text to expect and as the label of a failed check.
    const char *name;
    std::function<void(GridEntry &)> put;
    // Called from inside the notice handler, so it must judge the grid by its getters at that
    // moment and leave it unchanged.
    std::function<bool(GridEntry &)> applied;
};

// Collects the names of the notices sent while the action runs. The handler writes to a local
// list, so it has to be disconnected before the function returns; an action passed here must
// therefore not throw.
QStringList noticesOf(GridEntry &grid, const std::function<void()> &action)
{
    QStringList names;
    auto connection = QObject::connect(&grid, &GridEntry::propertyChanged, [&](const QString &name) { names << name; });
    action();
    QObject::disconnect(connection);
    return names;
}

// Stands for any picture: the checks on CellPicture and MouseIcon ask just whether the stored
// pixmap is null.
QPixmap redSquare()
{
    QPixmap p(8, 8);
    p.fill(Qt::red);
    return p;
}

} // namespace

// Comparing the whole list of names with a list of one catches an absent notice, a doubled one and
// a wrong name at once. The order of assignment and notice is tested by reading the property from
// within the handler.
TEST(GridEntryInterface, EveryPutSendsOneNoticeAfterTheAssignment)
{
    using G = GridEntry;
    // Every entry runs on a grid of its own, so the order of the table does not matter and a put
    // such as Redraw or Enabled cannot disturb the next one. To cover a new property, add its
    // notice name, a put with a value that differs from the initial one, and a check. ColPosition
    // and RowPosition have no plain getter here; they are judged by where the text "first" from
    // cell (0, 0) ends up, at (0, 1) or (1, 0).
    const Put puts[] = {
        {"BackColor", [](G &g) { g.setBackColor(0xFF); }, [](G &g) { return g.backColor() == 0xFFu; }},
        {"ForeColor", [](G &g) { g.setForeColor(0xFF00); }, [](G &g) { return g.foreColor() == 0xFF00u; }},
        {"Enabled", [](G &g) { g.setGridEnabled(false); }, [](G &g) { return !g.isGridEnabled(); }},
        {"Font", [](G &g) { g.setGridFont(QFont(QStringLiteral("DejaVu Serif"), 14)); }, [](G &g) { return g.gridFont().pointSize() == 14; }},
        {"BorderStyle", [](G &g) { g.setBorderStyle(G::BorderNone); }, [](G &g) { return g.borderStyle() == G::BorderNone; }},
        {"AllowBigSelection", [](G &g) { g.setAllowBigSelection(false); }, [](G &g) { return !g.allowBigSelection(); }},
        {"AllowUserResizing", [](G &g) { g.setAllowUserResizing(G::ResizeNone); }, [](G &g) { return g.allowUserResizing() == G::ResizeNone; }},
        {"BackColorBkg", [](G &g) { g.setBackColorBkg(0x80000005); }, [](G &g) { return g.backColorBkg() == 0x80000005u; }},
        {"BackColorFixed", [](G &g) { g.setBackColorFixed(0x808080); }, [](G &g) { return g.backColorFixed() == 0x808080u; }},
        {"BackColorSel", [](G &g) { g.setBackColorSel(0x800000); }, [](G &g) { return g.backColorSel() == 0x800000u; }},
        {"CausesValidation", [](G &g) { g.setCausesValidation(false); }, [](G &g) { return !g.causesValidation(); }},
        {"CellPicture", [](G &g) { g.setCellPicture(redSquare()); }, [](G &g) { return !g.cellPicture().isNull(); }},
        {"ColAlignment", [](G &g) { g.setColAlignment(1, G::AlignRightCenter); }, [](G &g) { return g.colAlignment(1) == 7; }},
        {"ColData", [](G &g) { g.setColData(1, 42); }, [](G &g) { return g.colData(1) == 42; }},
        {"ColPosition", [](G &g) { g.setColPosition(0, 1); }, [](G &g) { return g.textMatrix(0, 1) == u"first"; }},
        {"Cols", [](G &g) { g.setCols(9); }, [](G &g) { return g.cols() == 9; }},
        {"ColWidth", [](G &g) { g.setColWidth(1, 2000); }, [](G &g) { return g.colWidth(1) == 2000; }},
        {"FixedAlignment", [](G &g) { g.setFixedAlignment(1, G::AlignCenterCenter); }, [](G &g) { return g.fixedAlignment(1) == 4; }},
        {"FixedCols", [](G &g) { g.setFixedCols(0); }, [](G &g) { return g.fixedCols() == 0; }},
        {"FixedRows", [](G &g) { g.setFixedRows(2); }, [](G &g) { return g.fixedRows() == 2; }},
        {"FocusRect", [](G &g) { g.setFocusRect(G::FocusHeavy); }, [](G &g) { return g.focusRect() == G::FocusHeavy; }},
        {"ForeColorFixed", [](G &g) { g.setForeColorFixed(1); }, [](G &g) { return g.foreColorFixed() == 1u; }},
        {"ForeColorSel", [](G &g) { g.setForeColorSel(2); }, [](G &g) { return g.foreColorSel() == 2u; }},
        {"FormatString", [](G &g) { g.setFormatString(QStringLiteral("|A|B|C")); }, [](G &g) { return g.cols() == 4; }},
        {"GridColor", [](G &g) { g.setGridColor(3); }, [](G &g) { return g.gridColor() == 3u; }},
        {"GridColorFixed", [](G &g) { g.setGridColorFixed(4); }, [](G &g) { return g.gridColorFixed() == 4u; }},
        {"GridLines", [](G &g) { g.setGridLines(G::GridInset); }, [](G &g) { return g.gridLines() == G::GridInset; }},
        {"GridLinesFixed", [](G &g) { g.setGridLinesFixed(G::GridNone); }, [](G &g) { return g.gridLinesFixed() == G::GridNone; }},
        {"GridLineWidth", [](G &g) { g.setGridLineWidth(3); }, [](G &g) { return g.gridLineWidth() == 3; }},
        {"MergeCells", [](G &g) { g.setMergeCells(G::MergeFree); }, [](G &g) { return g.mergeCells() == G::MergeFree; }},
        {"MergeCol", [](G &g) { g.setMergeCol(1, true); }, [](G &g) { return g.mergeCol(1); }},
        {"MergeRow", [](G &g) { g.setMergeRow(1, true); }, [](G &g) { return g.mergeRow(1); }},
        {"MouseIcon", [](G &g) { g.setMouseIcon(redSquare()); }, [](G &g) { return !g.mouseIcon().isNull(); }},
        {"MousePointer", [](G &g) { g.setMousePointer(G::PointerCross); }, [](G &g) { return g.mousePointer() == G::PointerCross; }},
        {"Redraw", [](G &g) { g.setRedraw(false); }, [](G &g) { return !g.redraw(); }},
        {"RowData", [](G &g) { g.setRowData(1, 7); }, [](G &g) { return g.rowData(1) == 7; }},
        {"RowHeight", [](G &g) { g.setRowHeight(1, 600); }, [](G &g) { return g.rowHeight(1) == 600; }},
        {"RowHeightMin", [](G &g) { g.setRowHeightMin(450); }, [](G &g) { return g.rowHeightMin() == 450; }},
        {"RowPosition", [](G &g) { g.setRowPosition(0, 1); }, [](G &g) { return g.textMatrix(1, 0) == u"first"; }},
        {"Rows", [](G &g) { g.setRows(12); }, [](G &g) { return g.rows() == 12; }},
        {"ScaleHeight", [](G &g) { g.setScaleHeight(100); }, [](G &g) { return g.scaleHeight() == 100.0f; }},
        {"ScaleWidth", [](G &g) { g.setScaleWidth(200); }, [](G &g) { return g.scaleWidth() == 200.0f; }},
        {"ScrollBars", [](G &g) { g.setScrollBars(G::ScrollNone); }, [](G &g) { return g.scrollBars() == G::ScrollNone; }},
        {"ScrollTrack", [](G &g) { g.setScrollTrack(true); }, [](G &g) { return g.scrollTrack(); }},
        {"SelectionMode", [](G &g) { g.setSelectionMode(G::SelectionByRow); }, [](G &g) { return g.selectionMode() == G::SelectionByRow; }},
        {"TextMatrix", [](G &g) { g.setTextMatrix(1, 0, QStringLiteral("x")); }, [](G &g) { return g.textMatrix(1, 0) == u"x"; }},
        {"TextStyle", [](G &g) { g.setTextStyle(G::TextRaised); }, [](G &g) { return g.textStyle() == G::TextRaised; }},
        {"TextStyleFixed", [](G &g) { g.setTextStyleFixed(G::TextInset); }, [](G &g) { return g.textStyleFixed() == G::TextInset; }},
        {"ToolTipText", [](G &g) { g.setToolTipText(QStringLiteral("tip")); }, [](G &g) { return g.toolTipText() == u"tip"; }},
        {"Col", [](G &g) { g.setCol(0); }, [](G &g) { return g.col() == 0; }},
        {"Row", [](G &g) { g.setRow(0); }, [](G &g) { return g.row() == 0; }},
        {"UpdateGrid", [](G &g) { g.setUpdateGrid(G::Update_Verify); }, [](G &g) { return g.updateGrid() == G::Update_Verify; }},
        {"WordWrap", [](G &g) { g.setWordWrap(false); }, [](G &g) { return !g.wordWrap(); }},
        {"Text", [](G &g) { g.setText(QStringLiteral("typed")); }, [](G &g) { return g.text() == u"typed"; }},
    };
    for (const Put &p : puts) {
        GridEntry grid;
        // Starting from two rows, this inserts x above them and removes the old first row, then
        // does the same with "first", which pushes x to row 1 where it is removed. Two rows
        // remain, with "first" in cell (0, 0), as the two position entries need. Going through
        // setTextMatrix instead would send a notice.
        grid.addItem(QStringLiteral("x"), 0);
        grid.removeItem(1); // a first cell holding "first", set without a notice
        grid.addItem(QStringLiteral("first"), 0);
        grid.removeItem(1);
        bool appliedFirst = false;
        QStringList names;
        // Connected after the rows are prepared, so the list can hold nothing but what the put
        // itself sends.
        QObject::connect(&grid, &GridEntry::propertyChanged, [&](const QString &name) {
            names << name;
            // A notice sent before the assignment would find the old value here and leave
            // appliedFirst false, even though the value is right once the put returns.
            appliedFirst = p.applied(grid);
        });
        p.put(grid);
        EXPECT_EQ(names, QStringList{QString::fromLatin1(p.name)}) << p.name;
        EXPECT_TRUE(appliedFirst) << p.name;
    }
}

TEST(GridEntryInterface, MethodsAndReadsSendNoNotice)
{
    Host host;
    GridEntry &g = *host.grid;
    // The calls share one grid and run in this order, so each sees what the earlier ones left. The
    // item inserted at row 1 is the one that removeItem(1) takes out again, while the appended
    // "a\tb" stays. The last entry covers plain reads.
    const std::function<void()> calls[] = {
        [&] { g.refresh(); },
        [&] { g.clear(); },
        [&] { g.addItem(QStringLiteral("a\tb")); },
        [&] { g.addItem(QStringLiteral("c"), 1); },
        [&] { g.removeItem(1); },
        [&] { g.putTextBox(); },
        [&] { g.vanishCtrls(true); },
        [&] { g.controlsAppear(true); },
        [&] { g.colDisable(1, true); },
        [&] { g.colControl(1, GridEntry::Button_Control); },
        [&] { g.colFormat(1, GridEntry::Integer_Format); },
        [&] { g.colMaxLength(1, 3); },
        [&] { g.rowDisable(1, true); },
        [&] { g.columnTotal(1, 2, 1); },
        [&] { (void)g.cols(); (void)g.textMatrix(1, 1); (void)g.colPos(1); (void)g.cellHeight(); (void)g.isEnableEdit(1); },
    };
    // Each call gets its own list, so a notice is charged to the call that sent it.
    for (const auto &call : calls)
        EXPECT_TRUE(noticesOf(g, call).isEmpty());
}

TEST(GridEntryInterface, AppearanceShowsItsValueBeforeTheNotice)
{
    Host host;
    QString shown;
    QStringList order;
    // setAppearance() shows a modal box and does not return until it is closed. The timer is
    // therefore set beforehand and fires inside the event loop of the box, where it can read and
    // close it. Without it the test would hang.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // Inside the lambda this leaves the lambda alone, not the test; the checks after
        // setAppearance() still follow.
        ASSERT_NE(box, nullptr);
        shown = box->text();
        order << QStringLiteral("box");
        EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
        EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
        // Closes the box, which lets setAppearance() go on to its notice.
        box->accept();
    });
    QObject::connect(host.grid, &GridEntry::propertyChanged, [&](const QString &name) { order << name; });
    host.grid->setAppearance(GridEntry::ThreeD);
    // The box shows the number of the enum value, 1 for ThreeD, and not its name.
    EXPECT_EQ(shown, QStringLiteral("1"));
    // Both handlers append to the same list, which is what proves that the box comes first and the
    // notice after it.
    EXPECT_EQ(order, (QStringList{"box", "Appearance"}));
    EXPECT_EQ(host.grid->appearance(), GridEntry::ThreeD);
}

// A refused put has to throw GridEntryError, stay silent and leave the grid as it was. All calls
// use one grid, so the size checks at the end cover the whole series.
TEST(GridEntryInterface, RefusedValuesRaiseAndSendNoNotice)
{
    GridEntry grid;
    // The grid has 2 rows and 2 columns, so valid indexes are 0 and 1. Row 5, column 9 and 3 fixed
    // rows lie beyond that, column -2 lies below it, and 9 is no grid line style. The remaining
    // entries try a negative and a huge count and a scale of zero.
    const std::function<void()> refused[] = {
        [&] { grid.setRows(-1); },
        [&] { grid.setCols(2147483647); },
        [&] { grid.setFixedRows(3); },
        [&] { grid.setRow(5); },
        [&] { grid.setTextMatrix(1, 9, QStringLiteral("x")); },
        [&] { grid.setGridLines(GridEntry::GridLines(9)); },
        [&] { grid.setColWidth(-1 - 1, 10); },
        [&] { grid.setScaleWidth(0); },
    };
    for (const auto &call : refused) {
        QStringList names;
        auto c = QObject::connect(&grid, &GridEntry::propertyChanged, [&](const QString &n) { names << n; });
        // Catches the exception on the spot, so the disconnect below still runs and the handler
        // does not outlive the list it writes to.
        EXPECT_THROW(call(), Moravel::GridEntryError);
        QObject::disconnect(c);
        EXPECT_TRUE(names.isEmpty());
    }
    // The first two calls tried to change exactly these counts.
    EXPECT_EQ(grid.rows(), 2);
    EXPECT_EQ(grid.cols(), 2);
}

TEST(GridEntryInterface, PassThroughMembersActOnTheGrid)
{
    Host host(4, 3);
    GridEntry &g = *host.grid;
    g.setTextMatrix(2, 1, QStringLiteral("row two, col one"));
    EXPECT_EQ(g.textMatrix(2, 1), QStringLiteral("row two, col one"));
    // Reading the mirrored cell shows that row and column are not swapped on the way through.
    EXPECT_EQ(g.textMatrix(1, 2), QString());

    // Tabs split the item over the columns from column 0 on, so c lands in column 2. Without an
    // index the row is appended: 4 rows become 5 and the new one is row 4.
    g.addItem(QStringLiteral("a\tb\tc"));
    EXPECT_EQ(g.rows(), 5);
    EXPECT_EQ(g.textMatrix(4, 2), QStringLiteral("c"));
    // Inserting at row 1 pushes the later rows down, so the text of row 2 moves to row 3. Removing
    // row 1 brings it back, which the check on cell (2, 1) confirms.
    g.addItem(QStringLiteral("first"), 1);
    EXPECT_EQ(g.textMatrix(1, 0), QStringLiteral("first"));
    g.removeItem(1);
    EXPECT_EQ(g.textMatrix(2, 1), QStringLiteral("row two, col one"));

    // Col put keeps its value for saving; Col get reads the grid.
    g.setCol(2);
    host.goTo(1, 1);
    EXPECT_EQ(g.col(), 1);

    g.clear();
    // Clearing empties the cells but keeps the rows, including the appended one.
    EXPECT_EQ(g.textMatrix(4, 2), QString());
    EXPECT_EQ(g.rows(), 5);

    // Enabled and ToolTipText belong to the grid alone.
    g.setGridEnabled(false);
    EXPECT_FALSE(host.inner()->isEnabled());
    EXPECT_TRUE(host.editor()->isEnabled());
    g.setToolTipText(QStringLiteral("Supplies"));
    EXPECT_EQ(host.inner()->toolTip(), QStringLiteral("Supplies"));
    EXPECT_TRUE(host.editor()->toolTip().isEmpty());
}

TEST(GridEntryInterface, PositionsFollowScrolling)
{
    Host host(4, 20);
    GridEntry &g = *host.grid;
    const int fixedWidth = g.colWidth(0);
    // Column 0 starts right inside the border, so its position is the width of the border, and the
    // other expected positions are built on it.
    const int border = g.colPos(0);
    EXPECT_EQ(g.colPos(1), border + fixedWidth);
    // Columns 1 and 2 lie between the fixed column and column 3, and the sum takes both to have
    // the width of column 1.
    EXPECT_EQ(g.colPos(3), border + fixedWidth + 2 * g.colWidth(1));
    // The bar counts columns and not pixels: the value 2 hides two columns, which puts column 3
    // next to the fixed one.
    host.inner()->horizontalScrollBar()->setValue(2); // columns 1 and 2 scrolled away
    EXPECT_EQ(g.colPos(0), border);
    EXPECT_EQ(g.colPos(3), border + fixedWidth);
    // Scrolled columns keep a position. Column 2 ends at the edge of the fixed column, so column 1
    // must start more than one column width to the left of that edge.
    EXPECT_LT(g.colPos(1), g.colPos(0) + fixedWidth - g.colWidth(1));
    EXPECT_FALSE(g.colIsVisible(1));
    EXPECT_TRUE(g.colIsVisible(3));
    // The left edge of the current cell has to move with the scrolling too, not stay at the place
    // it had before.
    EXPECT_EQ(g.cellLeft(), g.colPos(g.col()));
}

TEST(GridEntryInterface, GridEventsReachTheHostWithChangeableArguments)
{
    Host host(4, 3);
    // With both columns beside the fixed one disabled, no cell can take the editor, so mouse and
    // keys go to the grid itself and its own events can be seen.
    host.grid->colDisable(1, true);
    host.grid->colDisable(2, true);
    // The mouse position arrives in scale units. Making the scale equal to the size in pixels lets
    // the test compare it with pixel positions directly.
    host.grid->setScaleWidth(host.grid->width()); // one scale unit a pixel
    host.grid->setScaleHeight(host.grid->height());
    QStringList seen;
    float mouseX = -1, mouseY = -1;
    QObject::connect(host.grid, &GridEntry::mouseDown, [&](int &button, int &, float &x, float &y) {
        seen << QStringLiteral("mouseDown %1").arg(button);
        mouseX = x;
        mouseY = y;
    });
    QObject::connect(host.grid, &GridEntry::click, [&] { seen << QStringLiteral("click"); });
    QObject::connect(host.grid, &GridEntry::keyDown, [&](int &code, int &) {
        seen << QStringLiteral("keyDown %1").arg(code);
        // 40 is the code of the Down key. The argument is a reference, so the zero written here
        // reaches the grid before it acts on the key.
        if (code == 40)
            code = 0; // swallowed: the grid does not move
    });
    QObject::connect(host.grid, &GridEntry::keyPress, [&](int &ascii) { seen << QStringLiteral("keyPress %1").arg(ascii); });
    QObject::connect(host.grid, &GridEntry::keyUp, [&](int &code, int &) { seen << QStringLiteral("keyUp %1").arg(code); });

    host.clickCell(1, 1);
    const QPoint centre = host.cellCentre(1, 1);
    // The centre is measured within the viewport but the event within the whole control, so the
    // width of the frame has to be added.
    EXPECT_FLOAT_EQ(mouseX, float(centre.x() + host.inner()->frameWidth()));
    EXPECT_FLOAT_EQ(mouseY, float(centre.y() + host.inner()->frameWidth()));
    ASSERT_TRUE(host.inner()->hasFocus()); // the cell is disabled: the grid keeps the keys
    QTest::keyClick(host.inner(), Qt::Key_Down);
    // The row is still 1 because the handler above zeroed the key code.
    EXPECT_EQ(host.grid->row(), 1);
    QTest::keyClick(host.inner(), Qt::Key_A);
    // Down makes no character and so has no keyPress. The A key shows the difference between the
    // two codes: 65 is the key, 97 the lowercase letter typed without Shift. The key-up of Down
    // still reports 40, as zeroing the code of keyDown does not carry over. No mouseUp appears
    // because the test does not connect to it.
    EXPECT_EQ(seen, (QStringList{"mouseDown 1", "click", "keyDown 40", "keyUp 40", "keyDown 65", "keyPress 97", "keyUp 65"}));
}

TEST(GridEntryInterface, ADoubleClickIsOneClickThenDblClick)
{
    Host host(5, 3);
    host.grid->colDisable(1, true); // the grid keeps the mouse: no editor over the cells
    host.grid->colDisable(2, true);
    QStringList seen;
    QObject::connect(host.grid, &GridEntry::mouseDown, [&](int &, int &, float &, float &) { seen << "down"; });
    QObject::connect(host.grid, &GridEntry::mouseUp, [&](int &, int &, float &, float &) { seen << "up"; });
    QObject::connect(host.grid, &GridEntry::click, [&] { seen << "click"; });
    QObject::connect(host.grid, &GridEntry::dblClick, [&] { seen << "dblClick"; });

    // A double-click reaches a widget as press, release, double-click, release.
    const QPoint cell = host.cellCentre(2, 2);
    QWidget *viewport = host.inner()->viewport();
    // This call supplies the first press and release of the sequence, the next one the
    // double-click, and the last the final release.
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, cell);
    QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, cell);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, cell);
    // The second press reports down and then dblClick, and its release reports up without another
    // click.
    EXPECT_EQ(seen, (QStringList{"down", "up", "click", "down", "dblClick", "up"}));
    EXPECT_EQ(host.grid->row(), 2);
    EXPECT_EQ(host.grid->col(), 2);

    // A double-click alone still makes its cell current.
    QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, host.cellCentre(4, 1));
    // The current cell was (2, 2) before, so both the row and the column must have come from the
    // double-click itself.
    EXPECT_EQ(host.grid->row(), 4);
    EXPECT_EQ(host.grid->col(), 1);
}
