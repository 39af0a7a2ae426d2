// Column settings and row flags: what the setters store, what the readers
// give back, and how the tables follow the grid's column and row counts.
#include "gridentryfixture.h"

using namespace gridtest;

TEST(GridEntrySettings, FreshControlReadsDefaults)
{
    GridEntry grid;
    EXPECT_EQ(grid.cols(), 2);
    EXPECT_EQ(grid.rows(), 2);
    EXPECT_EQ(grid.fixedRows(), 1);
    EXPECT_EQ(grid.fixedCols(), 1);
    EXPECT_TRUE(grid.isEnableEdit(1));
    EXPECT_TRUE(grid.isEnableRow(1));
    EXPECT_EQ(grid.getControl(1), 0);
    EXPECT_EQ(grid.getFormat(1), 0);
    EXPECT_EQ(grid.getColMaxLength(1), 0);
    EXPECT_EQ(grid.updateGrid(), GridEntry::Update_Immediately);
}

TEST(GridEntrySettings, SettersStoreAndReadersGiveBack)
{
    GridEntry grid;
    grid.setCols(6);
    grid.colDisable(2, true);
    EXPECT_FALSE(grid.isEnableEdit(2));
    grid.colDisable(2, false);
    EXPECT_TRUE(grid.isEnableEdit(2));

    grid.colControl(3, GridEntry::UpDown_Control);
    EXPECT_EQ(grid.getControl(3), 2);
    grid.colControl(3); // omitted: back to no control
    EXPECT_EQ(grid.getControl(3), 0);

    grid.colFormat(4, GridEntry::Integer_Format);
    EXPECT_EQ(grid.getFormat(4), 3);
    grid.colMaxLength(1, 12);
    EXPECT_EQ(grid.getColMaxLength(1), 12);
    grid.colMaxLength(1, 0);
    EXPECT_EQ(grid.getColMaxLength(1), 0);

    // A value outside the enumeration is kept as given.
    grid.colControl(2, GridEntry::WhatControl(7));
    EXPECT_EQ(grid.getControl(2), 7);

    grid.rowDisable(1, true);
    EXPECT_FALSE(grid.isEnableRow(1));
    grid.rowDisable(1, false);
    EXPECT_TRUE(grid.isEnableRow(1));
}

TEST(GridEntrySettings, IndexesOutsideTheTablesAreIgnoredAndReadAsDefaults)
{
    GridEntry grid;
    grid.setCols(5);
    grid.colFormat(5, GridEntry::Currency_Format); // the spare row beyond the last column
    EXPECT_EQ(grid.getFormat(5), 2);
    grid.colFormat(6, GridEntry::Currency_Format);
    EXPECT_EQ(grid.getFormat(6), 0);
    grid.colDisable(-1, true);
    EXPECT_TRUE(grid.isEnableEdit(-1));

    grid.setRows(3);
    grid.rowDisable(4, true);
    EXPECT_TRUE(grid.isEnableRow(4));
    grid.rowDisable(3, true); // one past the last row: no such row
    EXPECT_TRUE(grid.isEnableRow(3));
}

TEST(GridEntrySettings, ShrinkingColumnsDropsTheSettingsBeyondTheSpareRow)
{
    GridEntry grid;
    grid.setCols(6);
    for (int c = 0; c < 6; ++c)
        grid.colFormat(c, GridEntry::Integer_Format);
    grid.setCols(3); // rows 0 to 3 stay: three columns and the spare
    grid.setCols(6);
    for (int c = 0; c <= 3; ++c)
        EXPECT_EQ(grid.getFormat(c), 3) << c;
    for (int c = 4; c < 6; ++c)
        EXPECT_EQ(grid.getFormat(c), 0) << c;
}

TEST(GridEntrySettings, TablesFollowEveryChangeOfTheGridsCounts)
{
    GridEntry grid;
    grid.setCols(4);
    grid.setRows(3);

    // Rows added by AddItem can be disabled like the others.
    grid.addItem(QStringLiteral("a\tb"));
    grid.addItem(QStringLiteral("c\td"));
    ASSERT_EQ(grid.rows(), 5);
    grid.rowDisable(4, true);
    EXPECT_FALSE(grid.isEnableRow(4));

    // Flags stay with their indexes when a row above is removed.
    grid.rowDisable(2, true);
    grid.rowDisable(3, false);
    grid.removeItem(2);
    ASSERT_EQ(grid.rows(), 4);
    EXPECT_FALSE(grid.isEnableRow(2));
    EXPECT_TRUE(grid.isEnableRow(3));
    grid.rowDisable(4, true); // the table shrank with the grid
    EXPECT_TRUE(grid.isEnableRow(4));

    // A format string that sets the column count reaches the table too.
    grid.setFormatString(QStringLiteral("|<Item|>Qty|>Price|>Amount|<Note|<Code"));
    ASSERT_EQ(grid.cols(), 7);
    grid.colFormat(6, GridEntry::Currency_Format);
    EXPECT_EQ(grid.getFormat(6), 2);
}

TEST(GridEntrySettings, ResizingKeepsTheGridFillingTheControl)
{
    Host host;
    for (QSize size : {QSize(300, 200), QSize(640, 480), QSize(50, 30)}) {
        host.grid->resize(size);
        EXPECT_EQ(host.inner()->geometry(), QRect(QPoint(0, 0), size));
    }
}
