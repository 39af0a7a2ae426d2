/*
 * Checks a grid that keeps texts, looks and row data and reports moves, clicks and keys through
 * signals. A new grid has two rows; row 0 and column 0 are fixed and the current cell is (1,1),
 * which many expectations here count on. Widths and positions set or read by code are in twips,
 * while cellRect answers in pixels. A move raises leaveCell, changes the current cell and raises
 * enterCell; a key is offered to the keyDown handler before the grid acts on it.
 */
#include "platform/data/recordset.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/twips.h"
#include "support/forms/controls.h"

#include <QImage>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// Records every notification of a grid with the current cell at that moment.
struct GridLog
{
    explicit GridLog(FlexGrid &g) : grid(g)
    {
        // Makes one slot per signal, each with its own word. The cell is read when the signal
        // arrives, so leave shows the cell being left and enter the new one.
        auto note = [this](const char *what) {
            return [this, what] { log << QStringLiteral("%1(%2,%3)").arg(what).arg(grid.row()).arg(grid.col()); };
        };
        // The grid is the context object, so these connections last as long as the grid and not
        // the log; the grid must not notify after its log is gone.
        QObject::connect(&grid, &FlexGrid::leaveCell, &grid, note("leave"));
        QObject::connect(&grid, &FlexGrid::enterCell, &grid, note("enter"));
        QObject::connect(&grid, &FlexGrid::clicked, &grid, note("click"));
        QObject::connect(&grid, &FlexGrid::doubleClicked, &grid, note("dblclick"));
    }
    FlexGrid &grid;
    QStringList log;
};

} // namespace

// A bar separates columns, and a leading <, ^ or > sets left, centred or right alignment and is
// not part of the caption. Without such a sign the alignment is General.
TEST(FlexGrid, FormatStringSetsCaptionsAlignmentsAndColumns)
{
    using A = FlexGrid::Alignment;
    struct Case
    {
        const char *format;
        int colsBefore;
        int colsAfter;
        QStringList captions;
        QList<A> alignments;
    } cases[] = {
        {" |<DEPT|^NAME|>QTY|STAT", 2, 5, {" ", "DEPT", "NAME", "QTY", "STAT"},
         {A::General, A::Left, A::Centre, A::Right, A::General}},
        // A trailing bar is one more, empty, column.
        {"<# |<Code |<Remarks    |", 2, 4, {"# ", "Code ", "Remarks    ", ""}, {A::Left, A::Left, A::Left, A::General}},
        // Never fewer columns than the grid had.
        {" |<CODE|<QTY", 12, 12, {" ", "CODE", "QTY"}, {A::General, A::Left, A::Left}},
        // Blanks inside and around a caption belong to it.
        {"< Item   Description    |<Amount ", 2, 2, {" Item   Description    ", "Amount "}, {A::Left, A::Left}},
    };
    for (const Case &c : cases) {
        FlexGrid grid;
        grid.setCols(c.colsBefore);
        grid.setFormatString(QString::fromUtf8(c.format));
        SCOPED_TRACE(c.format);
        EXPECT_EQ(grid.cols(), c.colsAfter);
        for (int i = 0; i < c.captions.size(); ++i) {
            EXPECT_EQ(grid.textMatrix(0, i), c.captions[i]) << "column " << i;
            EXPECT_EQ(grid.colAlignment(i), c.alignments[i]) << "column " << i;
        }
        EXPECT_EQ(grid.formatString(), QString::fromUtf8(c.format));
    }
}

TEST(FlexGrid, FormatStringWidthFollowsTheCaptionWithItsBlanks)
{
    FlexGrid grid;
    // Column 1 has the same letter as column 0 plus trailing blanks, and column 2 has no caption
    // at all, yet still gets some width.
    grid.setFormatString("<A|<A          |<");
    EXPECT_GT(grid.colWidth(1), grid.colWidth(0));
    EXPECT_GT(grid.colWidth(0), grid.colWidth(2));
    EXPECT_GT(grid.colWidth(2), 0);
}

TEST(FlexGrid, RowCaptionsAfterSemicolonGoIntoColumnZero)
{
    FlexGrid grid;
    // The text after the semicolon begins with a bar, so its first caption is empty. It belongs to
    // row 1, below the fixed row; three captions and the fixed row make four rows.
    grid.setFormatString("|<A|<B;|one|two");
    EXPECT_EQ(grid.rows(), 4);
    EXPECT_EQ(grid.textMatrix(1, 0), "");
    EXPECT_EQ(grid.textMatrix(2, 0), "one");
    EXPECT_EQ(grid.textMatrix(3, 0), "two");
}

TEST(FlexGrid, WidthsReadBackAsSetAndHideColumnsBelowAPixel)
{
    FlexGrid grid;
    grid.resize(600, 200);
    grid.setCols(4);
    const int widths[] = {1, 0, 4001, 7};
    for (int c = 0; c < 4; ++c)
        grid.setColWidth(c, widths[c]);
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(grid.colWidth(c), widths[c]);
    // A width given as column 0's reported width plus an amount.
    grid.setColWidth(3, grid.colWidth(0) + 1000);
    // 1 + 1000: column 0 must report the 1 twip it was given, although it shows nothing; a width
    // read back from pixels would lose it.
    EXPECT_EQ(grid.colWidth(3), 1001);
    EXPECT_EQ(grid.cellRect(0, 0).width(), 0);
    EXPECT_EQ(grid.cellRect(0, 1).width(), 0);
    EXPECT_EQ(grid.cellRect(1, 2).width(), forms::twipsToPixels(4001));
    EXPECT_EQ(grid.colWidth(9), 0) << "no such column";
    EXPECT_EQ(FlexGrid().colWidth(1), FlexGrid::kDefaultColWidth);
}

TEST(FlexGrid, FillFromRecordsetPutsFieldNamesInTheFixedRowAndNullsAsEmpty)
{
    Recordset rs({"Hospital #", "Name", "Billed"});
    rs.appendRow({"000123", "DELA CRUZ, JUAN", Value()});
    rs.appendRow({Value(), "", 12.5});
    rs.appendRow({"000125", Value(), true});

    FlexGrid grid;
    grid.setRows(2);
    grid.setCols(9);
    grid.setColWidth(1, 960);
    // Column 7 is gone after the filling, which leaves columns 0 to 3; column 1 stays and has to
    // keep its 960.
    grid.setColWidth(7, 1);
    grid.fillFrom(rs);

    EXPECT_EQ(grid.rows(), 4);
    EXPECT_EQ(grid.cols(), 4) << "one fixed column, then one per field";
    EXPECT_EQ(grid.textMatrix(0, 0), "");
    EXPECT_EQ(grid.textMatrix(0, 1), "Hospital #");
    EXPECT_EQ(grid.textMatrix(0, 3), "Billed");
    const char *expected[3][3] = {
        {"000123", "DELA CRUZ, JUAN", ""}, {"", "", "12.5"}, {"000125", "", "True"}};
    for (int r = 0; r < 3; ++r)
        for (int f = 0; f < 3; ++f)
            EXPECT_EQ(grid.textMatrix(r + 1, f + 1), QString::fromUtf8(expected[r][f])) << r << "," << f;
    EXPECT_EQ(grid.colWidth(1), 960) << "widths survive the binding";
    EXPECT_EQ(grid.row(), 1);
    EXPECT_EQ(grid.col(), 1);
}

TEST(FlexGrid, FillFromAnEmptyRecordsetLeavesOnlyTheCaptionRow)
{
    FlexGrid grid;
    // The recordset is a temporary, gone after this statement, so the caption read below must not
    // depend on it.
    grid.fillFrom(Recordset({"A", "B"}));
    EXPECT_EQ(grid.rows(), 1);
    EXPECT_EQ(grid.textMatrix(0, 2), "B");
    // The screens then give the grid its one blank data row.
    grid.setRows(2);
    EXPECT_EQ(grid.row(), 1) << "the current row returns below the caption row";
    EXPECT_EQ(grid.textMatrix(1, 1), "");
}

TEST(FlexGrid, CodeMovesRaiseLeaveWithTheOldCellThenEnterWithTheNew)
{
    FlexGrid grid;
    grid.setRows(5);
    grid.setCols(4);
    GridLog log(grid);

    grid.setRow(3);
    grid.setCol(2);
    grid.setCurrentCell(3, 2); // the same cell: nothing
    grid.setCurrentCell(1, 1);
    grid.setCurrentCell(9, 1); // no such cell: nothing
    // setRow and setCol are two moves, so going from (1,1) to (3,2) passes through (3,1) with a
    // pair of notifications for each.
    EXPECT_EQ(log.log, QStringList({"leave(1,1)", "enter(3,1)", "leave(3,1)", "enter(3,2)", "leave(3,2)",
                                    "enter(1,1)"}));
}

TEST(FlexGrid, ClickRaisesTheSameCellNotificationsThenClick)
{
    FlexGrid grid;
    grid.resize(500, 300);
    grid.setRows(6);
    grid.setCols(4);
    testui::showActive(grid);
    GridLog log(grid);

    testui::clickCell(grid, 4, 2);
    testui::clickCell(grid, 4, 2);
    testui::clickCell(grid, 0, 2); // the caption row: a click, the cell stays
    testui::doubleClickCell(grid, 2, 3);
    // The second click finds the cell already current and raises click alone. The caption row's
    // click reports (4,2) as well, because the log prints the current cell and not the one
    // clicked. A double click is a move, a click and then the double click.
    EXPECT_EQ(log.log, QStringList({"leave(1,1)", "enter(4,2)", "click(4,2)", "click(4,2)", "click(4,2)",
                                    "leave(4,2)", "enter(2,3)", "click(2,3)", "dblclick(2,3)"}));
}

TEST(FlexGrid, ArrowKeysMoveOverHiddenColumnsAndStayInsideTheGrid)
{
    FlexGrid grid;
    grid.resize(500, 300);
    grid.setRows(4);
    grid.setCols(5);
    grid.setColWidth(2, 1);
    testui::showActive(grid);
    grid.setFocus();
    GridLog log(grid);

    testui::press(grid, Qt::Key_Right); // column 2 is hidden
    EXPECT_EQ(grid.col(), 3);
    testui::press(grid, Qt::Key_Left);
    EXPECT_EQ(grid.col(), 1);
    testui::press(grid, Qt::Key_Left); // column 0 is fixed
    testui::press(grid, Qt::Key_Up);   // row 0 is fixed
    EXPECT_EQ(grid.row(), 1);
    EXPECT_EQ(grid.col(), 1);
    testui::press(grid, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(grid.row(), 3);
    EXPECT_EQ(grid.col(), 4);
    EXPECT_EQ(log.log.front(), "leave(1,1)");
}

TEST(FlexGrid, KeyDownComesFirstAndCanTakeTheKeyAway)
{
    FlexGrid grid;
    grid.setRows(4);
    testui::showActive(grid);
    grid.setFocus();
    QStringList seen;
    QObject::connect(&grid, &FlexGrid::keyDown, &grid, [&](KeyDown &k) {
        // The handler runs before the grid moves: Down is seen at row 1 and the next key at row 2.
        seen << QStringLiteral("down %1 at row %2").arg(k.key).arg(grid.row());
        if (k.key == Qt::Key_Up)
            k.consume();
    });
    QObject::connect(&grid, &FlexGrid::keyPress, &grid, [&](KeyPress &k) { seen << QStringLiteral("press %1").arg(k.code); });

    testui::press(grid, Qt::Key_Down);
    testui::press(grid, Qt::Key_Up);
    testui::press(grid, Qt::Key_Return);
    EXPECT_EQ(grid.row(), 2);
    // Down and Up have no character, so keyPress comes for Return alone, with code 13.
    EXPECT_EQ(seen, QStringList({QStringLiteral("down %1 at row 1").arg(Qt::Key_Down),
                                 QStringLiteral("down %1 at row 2").arg(Qt::Key_Up),
                                 QStringLiteral("down %1 at row 2").arg(Qt::Key_Return), "press 13"}));
}

TEST(FlexGrid, AddAndRemoveRowsKeepTheLastDataRow)
{
    FlexGrid grid;
    grid.setCols(3);
    grid.setTextMatrix(1, 1, "first");
    // Tabs separate the cells from column 0 on; the leading tab leaves the fixed column empty.
    grid.addItem("\tsecond\tx");
    grid.addItem("\tbetween", 2);
    EXPECT_EQ(grid.rows(), 4);
    EXPECT_EQ(grid.textMatrix(2, 1), "between");
    EXPECT_EQ(grid.textMatrix(3, 1), "second");
    EXPECT_EQ(grid.textMatrix(3, 2), "x");

    grid.removeItem(2);
    EXPECT_EQ(grid.textMatrix(2, 1), "second");
    grid.removeItem(1);
    EXPECT_EQ(grid.rows(), 2);
    grid.removeItem(1); // the only data row stays
    EXPECT_EQ(grid.rows(), 2);
    EXPECT_EQ(grid.textMatrix(1, 1), "second");
    grid.removeItem(0); // nor does a fixed row go
    EXPECT_EQ(grid.rows(), 2);
}

TEST(FlexGrid, RowDataTravelsWithItsRow)
{
    FlexGrid grid;
    grid.setRows(4);
    grid.setRowData(2, 42);
    // The 42 goes up to row 1 with its row, and down to row 2 again when a row is inserted above
    // it.
    grid.removeItem(1);
    EXPECT_EQ(grid.rowData(1), 42);
    grid.addItem("", 1);
    EXPECT_EQ(grid.rowData(2), 42);
}

TEST(FlexGrid, CellLooksFallBackToTheGridsColours)
{
    FlexGrid grid;
    grid.setRows(3);
    grid.setCols(3);
    const QColor red(255, 0, 0);
    EXPECT_EQ(grid.cellForeColor(1, 1), grid.foreColor());
    EXPECT_EQ(grid.cellBackColor(0, 1), grid.backColorFixed());
    grid.setCellForeColor(1, 1, red);
    grid.setCellBackColor(2, 2, QColor(0xC5, 0xE2, 0xFE));
    grid.setCellFontBold(2, 1, true);
    EXPECT_EQ(grid.cellForeColor(1, 1), red);
    EXPECT_EQ(grid.cellBackColor(2, 2), QColor(0xC5, 0xE2, 0xFE));
    EXPECT_TRUE(grid.cellFontBold(2, 1));
    EXPECT_FALSE(grid.cellFontBold(1, 1));
    grid.clear();
    EXPECT_EQ(grid.cellForeColor(1, 1), grid.foreColor()) << "clear takes the looks too";
}

TEST(FlexGrid, CellGeometryFollowsScrollingForAnEditorOverTheCell)
{
    FlexGrid grid;
    grid.resize(400, 200);
    grid.setRows(1000);
    grid.setCols(4);
    grid.setColWidth(0, 300);
    grid.setColWidth(1, 1500);
    testui::showActive(grid);

    const QRect first = grid.cellRect(5, 1);
    // cellRect counts from the grid's own corner, so the viewport's offset is taken off; what is
    // left is the width of column 0.
    EXPECT_EQ(first.left() - grid.viewport()->x(), forms::twipsToPixels(300));
    EXPECT_EQ(grid.colPos(1), forms::pixelsToTwips(first.left()));
    EXPECT_EQ(grid.rowPos(5), forms::pixelsToTwips(first.top()));

    QSignalSpy scrolled(&grid, &FlexGrid::scrolled);
    grid.setTopRow(4);
    EXPECT_EQ(grid.topRow(), 4);
    EXPECT_EQ(scrolled.count(), 1);
    const QRect after = grid.cellRect(5, 1);
    // The top row was 1, the first below the fixed row, so going to 4 moves the cells up by three
    // rows.
    EXPECT_EQ(first.top() - after.top(), 3 * first.height());
    EXPECT_FALSE(grid.rowIsVisible(2));
    EXPECT_TRUE(grid.rowIsVisible(5));
    EXPECT_EQ(grid.cellAt(after.center()), qMakePair(5, 1));

    grid.setCurrentCell(900, 2); // a move by code does not scroll
    EXPECT_EQ(grid.topRow(), 4);
    grid.showCell(900, 2);
    EXPECT_TRUE(grid.rowIsVisible(900));
    // cellHeight and cellWidth speak of the current cell, now (900, 2). The rows have equal
    // heights, so the box of row 5 serves for the height.
    EXPECT_EQ(grid.cellHeight(), forms::pixelsToTwips(after.height()));
    EXPECT_EQ(grid.cellWidth(), forms::pixelsToTwips(grid.cellRect(900, 2).width()));
}

TEST(FlexGrid, SelectionByRowCoversTheWholeRow)
{
    FlexGrid grid;
    grid.setRows(5);
    grid.setCols(5);
    grid.setSelectionMode(FlexGrid::SelectionMode::ByRow);
    grid.setCurrentCell(2, 1);
    EXPECT_TRUE(grid.isSelected(2, 4));
    EXPECT_FALSE(grid.isSelected(3, 1));
    grid.setRowSel(3);
    EXPECT_TRUE(grid.isSelected(3, 4));
    grid.setRow(4);
    EXPECT_EQ(grid.rowSel(), 4) << "a move gives up the selection";
}

TEST(FlexGrid, TenThousandRowsFillAndReachTheirLastRow)
{
    Recordset rs({"a", "b", "c"});
    for (int i = 0; i < 10000; ++i)
        rs.appendRow({i, QStringLiteral("name %1").arg(i), Value()});
    FlexGrid grid;
    grid.resize(400, 300);
    grid.fillFrom(rs);
    testui::showActive(grid);
    EXPECT_EQ(grid.rows(), 10001);
    grid.setFocus();
    testui::press(grid, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(grid.row(), 10000);
    EXPECT_TRUE(grid.rowIsVisible(10000));
    // Record i lies in row i + 1 because of the caption row, so row 10000 has the name numbered
    // 9999; field b is column 2 behind the fixed column.
    EXPECT_EQ(grid.textMatrix(10000, 2), "name 9999");
}

TEST(FlexGrid, EqualNeighboursMergeOnlyWhereTheRowOrColumnAllowsIt)
{
    const QColor line(255, 0, 0);
    // Paints the grid into an image and looks for the grid line in one pixel. When r2 equals r1 it
    // is on the right edge of cell (r1, c1), otherwise on the bottom edge; a merged pair has no
    // line there.
    auto gridLineBetween = [&](FlexGrid &grid, int r1, int c1, int r2) {
        QImage image(grid.size(), QImage::Format_RGB32);
        grid.render(&image);
        const QRect a = grid.cellRect(r1, c1);
        // The pixel on the cell's right edge (its neighbour in the same row)
        // or its bottom edge (the cell below), away from the text.
        const QPoint p = r1 == r2 ? QPoint(a.right(), a.bottom() - 2) : QPoint(a.left() + 2, a.bottom());
        return image.pixelColor(p) == line;
    };
    struct Case
    {
        FlexGrid::MergeCells mode;
        bool mergeRow1, mergeCol2;
        bool lineRight, lineDown;
    } cases[] = {
        {FlexGrid::MergeCells::Never, true, true, true, true},
        {FlexGrid::MergeCells::Free, true, false, false, true},
        {FlexGrid::MergeCells::Free, false, true, true, false},
        {FlexGrid::MergeCells::Free, false, false, true, true},
    };
    for (const Case &c : cases) {
        FlexGrid grid;
        grid.resize(400, 200);
        grid.setRows(4);
        grid.setCols(4);
        grid.setGridColor(line);
        // The focus frame and the highlight could paint over the sampled pixel, as the current
        // cell is (1,1), one of the cells looked at.
        grid.setFocusRect(FlexGrid::FocusRect::None);
        grid.setHighlight(FlexGrid::Highlight::Never);
        grid.setMergeCells(c.mode);
        grid.setMergeRow(1, c.mergeRow1);
        grid.setMergeCol(2, c.mergeCol2);
        // (1,1) and (1,2) are equal neighbours in row 1, (1,2) and (2,2) in column 2. In Free mode
        // the flag of that row or column decides; Never ignores both flags.
        grid.setTextMatrix(1, 1, "LB");
        grid.setTextMatrix(1, 2, "LB");
        grid.setTextMatrix(2, 2, "LB");
        // The trace number holds the case: the last two digits are the row flag and the column
        // flag.
        SCOPED_TRACE(int(c.mode) * 100 + c.mergeRow1 * 10 + c.mergeCol2);
        EXPECT_EQ(gridLineBetween(grid, 1, 1, 1), c.lineRight);
        EXPECT_EQ(gridLineBetween(grid, 1, 2, 2), c.lineDown);
    }
}
