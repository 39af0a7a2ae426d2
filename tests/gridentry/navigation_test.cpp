// The editor over the current cell: where it stands, what stands at its
// right, and where each key moves it.
#include "gridentryfixture.h"

#include <QScrollBar>

#include <functional>

using namespace gridtest;

namespace {

// Builds the rectangle the editor should have, in pixels, from the positions the grid reports.
// narrowedBy, in the grid's own units, is the part at the right given up to the button or the
// spinner.
QRect cellRectInControl(GridEntry *grid, int row, int col, int narrowedBy = 0)
{
    const int left = px(grid->colPos(col));
    const int top = px(grid->rowPos(row));
    // Each edge is converted by itself and the size is the difference, because converting a width
    // directly can be a pixel off. If 15 units made a pixel and px() rounded down, a cell 20 wide
    // starting at 10 would reach from pixel 0 to 2, although px(20) is 1.
    const int right = px(grid->colPos(col) + grid->colWidth(col) - narrowedBy);
    const int bottom = px(grid->rowPos(row) + grid->rowHeight(row));
    return QRect(left, top, right - left, bottom - top);
}

} // namespace

TEST(GridEntryPlacement, EditorCoversTheCurrentCellWithItsTextSelected)
{
    Host host;
    host.grid->setTextMatrix(2, 3, QStringLiteral("abc"));
    host.goTo(2, 3);
    ASSERT_TRUE(host.editorShown());
    EXPECT_EQ(host.editor()->geometry(), cellRectInControl(host.grid, 2, 3));
    EXPECT_TRUE(host.editor()->hasFocus());
    EXPECT_EQ(host.editor()->text(), QStringLiteral("abc"));
    // The whole text is selected on arrival, so the first character typed replaces it. The key
    // tests below depend on this as well.
    EXPECT_EQ(host.editor()->selectedText(), QStringLiteral("abc"));
    EXPECT_FALSE(host.button()->isVisible());
    EXPECT_FALSE(host.upDown()->isVisible());
}

TEST(GridEntryPlacement, ButtonAndSpinnerStandAtTheEditorsRight)
{
    struct Case
    {
        GridEntry::WhatControl control;
        const char *name;
        // Width of the side control in twips; the editor has to be narrower by the same amount.
        int widthTwips;
    };
    for (const Case &c : {Case{GridEntry::Button_Control, "cmdEntry", 315}, Case{GridEntry::UpDown_Control, "UpDown", 240}}) {
        Host host;
        host.grid->colControl(2, c.control);
        host.goTo(1, 2);
        // Button and spinner are found by object name, so that one loop body serves both cases.
        QWidget *side = host.grid->findChild<QWidget *>(QString::fromLatin1(c.name));
        const QRect editor = host.editor()->geometry();
        EXPECT_EQ(editor, cellRectInControl(host.grid, 1, 2, c.widthTwips)) << c.name;
        ASSERT_TRUE(side->isVisible()) << c.name;
        // QRect::right() is left + width - 1, the last pixel inside the editor, so the neighbour
        // starts one further.
        EXPECT_EQ(side->x(), editor.right() + 1) << c.name;
        EXPECT_EQ(side->y(), px(host.grid->rowPos(1))) << c.name;
        EXPECT_EQ(side->width(), px(c.widthTwips)) << c.name;
        // The side control is 25 twips taller than the cell. The height is again a difference of
        // two converted edges and not a converted height, to match the pixel rounding.
        EXPECT_EQ(side->height(), px(host.grid->rowPos(1) + host.grid->cellHeight() + 25) - px(host.grid->rowPos(1))) << c.name;
    }
}

TEST(GridEntryPlacement, ButtonStaysHiddenWhenTooLittleOfTheCellShows)
{
    Host host(6, 4);
    host.grid->colControl(3, GridEntry::Button_Control);
    // So narrow a grid that 12 pixels of a column show after the fixed one,
    // even with the column scrolled to the first place.
    host.grid->resize(px(host.grid->colPos(1)) + 12, 200);
    host.goTo(1, 3);
    // Placing the editor scrolled its column in, right after the fixed one.
    ASSERT_EQ(px(host.grid->colPos(3)), px(host.grid->colPos(0)) + px(host.grid->colWidth(0)));
    ASSERT_TRUE(host.editorShown());
    EXPECT_FALSE(host.button()->isVisible());
    // The editor still gives up the 315 twips of the button, even though the button is not shown.
    EXPECT_EQ(host.editor()->width(), cellRectInControl(host.grid, 1, 3, 315).width());
}

TEST(GridEntryPlacement, DisabledCellsKeepTheEditorHidden)
{
    Host host;
    host.grid->colDisable(2, true);
    host.grid->rowDisable(3, true);
    host.clickCell(1, 2);
    EXPECT_FALSE(host.editorShown());
    // Clicking a disabled cell makes it current all the same; just the editor stays away.
    EXPECT_EQ(host.grid->col(), 2);
    // Column 1 is enabled, so here the disabled row alone keeps the editor hidden.
    host.clickCell(3, 1);
    EXPECT_FALSE(host.editorShown());
    host.clickCell(2, 1);
    // Neither row 2 nor column 1 is disabled, so the editor has to come back after having been
    // hidden twice.
    EXPECT_TRUE(host.editorShown());
    EXPECT_EQ(host.editor()->geometry(), cellRectInControl(host.grid, 2, 1));
}

TEST(GridEntryPlacement, EditorOverAFixedCellMovesToTheNextCell)
{
    Host host;
    host.grid->setRow(2);
    host.grid->setCol(0); // a fixed column, set by code
    host.grid->putTextBox();
    // The editor moved one cell to the right, from the fixed column 0 to column 1.
    EXPECT_EQ(host.editor()->x(), px(host.grid->colPos(1)));
    // A zero-wide fixed column still leaves the editor on its own cell.
    host.grid->setColWidth(0, 0);
    // With a width of zero, column 0 starts at the same position as column 1. A test by position
    // alone could take column 1 for the fixed one and move the editor on.
    host.goTo(2, 1);
    EXPECT_EQ(host.editor()->geometry(), cellRectInControl(host.grid, 2, 1));
}

// One row of the key table: a prepared grid, a start cell, the keys to press and the cell where
// the editor must end.
struct KeyCase
{
    const char *name;
    // Runs before the editor is placed, so texts and disabled columns already hold when the start
    // cell is entered.
    std::function<void(Host &)> setup;
    int row, col;
    std::vector<Qt::Key> keys;
    int expectRow, expectCol;
};

TEST(GridEntryNavigation, KeysMoveTheEditor)
{
    auto none = [](Host &) {};
    // Leaves 1 and 4 as the enabled columns beside the fixed one, so a skip has to jump across two
    // columns.
    auto disable2And3 = [](Host &h) {
        h.grid->colDisable(2, true);
        h.grid->colDisable(3, true);
    };
    auto text = [](Host &h) { h.grid->setTextMatrix(2, 2, QStringLiteral("abc")); };
    // The grid has rows 1 to 5 and columns 1 to 4 beside the fixed ones, so the cases that stay at
    // an edge start there. With abc selected, the first Right drops the selection and puts the
    // caret at the end, and the second leaves the cell; Left leaves at once. After End the caret
    // is at 3, and two Lefts bring it to 1, still inside the text, so the cell stays.
    const KeyCase cases[] = {
        {"right with text selected moves the caret first", text, 2, 2, {Qt::Key_Right}, 2, 2},
        {"second right moves on", text, 2, 2, {Qt::Key_Right, Qt::Key_Right}, 2, 3},
        {"right on an empty cell moves at once", none, 2, 2, {Qt::Key_Right}, 2, 3},
        {"right reaches the last column", none, 2, 3, {Qt::Key_Right}, 2, 4},
        {"right in the last column stays", none, 2, 4, {Qt::Key_Right}, 2, 4},
        {"right skips disabled columns", disable2And3, 2, 1, {Qt::Key_Right}, 2, 4},
        {"left with text selected moves at once", text, 2, 2, {Qt::Key_Left}, 2, 1},
        {"left skips disabled columns", disable2And3, 2, 4, {Qt::Key_Left}, 2, 1},
        {"left in the first column stays", none, 2, 1, {Qt::Key_Left}, 2, 1},
        {"left in the middle of the text moves the caret", text, 2, 2, {Qt::Key_End, Qt::Key_Left, Qt::Key_Left}, 2, 2},
        {"up", none, 3, 2, {Qt::Key_Up}, 2, 2},
        {"up in the first row stays", none, 1, 2, {Qt::Key_Up}, 1, 2},
        {"down", none, 3, 2, {Qt::Key_Down}, 4, 2},
        {"down in the last row stays", none, 5, 2, {Qt::Key_Down}, 5, 2},
        {"page up stays", none, 3, 2, {Qt::Key_PageUp}, 3, 2},
        {"page down stays", none, 3, 2, {Qt::Key_PageDown}, 3, 2},
        {"enter moves right", none, 3, 2, {Qt::Key_Return}, 3, 3},
        {"enter skips disabled columns", disable2And3, 3, 1, {Qt::Key_Return}, 3, 4},
        {"enter in the last column stays", none, 3, 4, {Qt::Key_Return}, 3, 4},
        {"home and end move the caret only", text, 2, 2, {Qt::Key_Home, Qt::Key_End}, 2, 2},
        {"escape does nothing", none, 2, 2, {Qt::Key_Escape}, 2, 2},
    };
    for (const KeyCase &c : cases) {
        // A new host for each case, so disabled columns and texts do not carry over.
        Host host;
        c.setup(host);
        host.goTo(c.row, c.col);
        for (Qt::Key k : c.keys)
            host.key(k);
        EXPECT_EQ(host.grid->row(), c.expectRow) << c.name;
        EXPECT_EQ(host.grid->col(), c.expectCol) << c.name;
        // Checked for the cases that stay put as well: a key that does not move must not hide the
        // editor or take its focus away.
        EXPECT_TRUE(host.editorShown()) << c.name;
        EXPECT_TRUE(host.editor()->hasFocus()) << c.name;
        EXPECT_EQ(host.editor()->geometry(), cellRectInControl(host.grid, c.expectRow, c.expectCol)) << c.name;
    }
}

// Rows differ from columns here: a disabled column is skipped by the keys, while a disabled row is
// entered and the editor hides.
TEST(GridEntryNavigation, RowMovesLandOnDisabledRowsWithTheEditorHidden)
{
    Host host;
    host.grid->rowDisable(3, true);
    host.goTo(2, 1);
    host.key(Qt::Key_Down);
    EXPECT_EQ(host.grid->row(), 3);
    EXPECT_FALSE(host.editorShown());
}

TEST(GridEntryNavigation, HostThatZeroesTheKeyCodeKeepsTheEditorOnItsCell)
{
    Host host;
    QObject::connect(host.grid, &GridEntry::txtKeyDown, [](int &keyCode, int &) {
        // The grid reads the code back after the handler, so zero cancels the move.
        if (keyCode == 40)
            keyCode = 0;
    });
    host.goTo(2, 2);
    host.key(Qt::Key_Down);
    EXPECT_EQ(host.grid->row(), 2);
    EXPECT_TRUE(host.editorShown());
    host.key(Qt::Key_Up); // other keys still move
    EXPECT_EQ(host.grid->row(), 1);
}

TEST(GridEntryNavigation, DownPastTheLastVisibleRowScrollsTheCellIntoView)
{
    Host host(60, 4);
    host.goTo(1, 1);
    int lastVisible = 1;
    // Finds the last row that shows completely. rowIsVisible() alone would let a row cut off at
    // the bottom count, so the lower edge of the row must also fit in the viewport.
    while (host.grid->rowIsVisible(lastVisible + 1)
           && px(host.grid->rowPos(lastVisible + 1) + host.grid->rowHeight(lastVisible + 1)) <= host.inner()->viewport()->height())
        ++lastVisible;
    host.grid->setRow(lastVisible);
    host.grid->putTextBox();
    host.key(Qt::Key_Down);
    EXPECT_EQ(host.grid->row(), lastVisible + 1);
    ASSERT_TRUE(host.editorShown());
    EXPECT_EQ(host.editor()->geometry(), cellRectInControl(host.grid, lastVisible + 1, 1));
    EXPECT_LE(host.editor()->geometry().bottom(), host.inner()->viewport()->height());
    // The first row started at the top, so a value above zero proves that the view scrolled for
    // the move.
    EXPECT_GT(host.inner()->verticalScrollBar()->value(), 0);
}

TEST(GridEntryNavigation, ScrollingMovesTheCellTowardWhereTheEditorStood)
{
    Host host(60, 4);
    host.goTo(5, 1);
    const int editorTop = host.editor()->y();
    host.inner()->verticalScrollBar()->setValue(1);
    // One row scrolled away: the next row now stands where the editor was.
    EXPECT_EQ(host.grid->row(), 6);
    ASSERT_TRUE(host.editorShown());
    // The row changed from 5 to 6 while the view moved by one row, so the editor must stand at the
    // same height as before.
    EXPECT_EQ(host.editor()->y(), editorTop);
}

TEST(GridEntryNavigation, VerifyModeDropsTextLeftWithoutEnter)
{
    Host host;
    host.grid->setUpdateGrid(GridEntry::Update_Verify);
    host.grid->setTextMatrix(2, 2, QStringLiteral("old"));
    host.goTo(2, 2);
    host.type(QStringLiteral("new"));
    // In verify mode the typed text lives in the editor until it is committed, and the grid still
    // holds the old one.
    EXPECT_EQ(host.grid->textMatrix(2, 2), QStringLiteral("old"));
    host.key(Qt::Key_PageDown);
    // Page Down leaves the editor on its cell but drops what was typed and shows the text of the
    // grid again.
    EXPECT_EQ(host.editor()->text(), QStringLiteral("old"));
    host.type(QStringLiteral("new"));
    host.key(Qt::Key_Down);
    EXPECT_EQ(host.grid->textMatrix(2, 2), QStringLiteral("old"));
    host.key(Qt::Key_Up);
    // Back on cell (2, 2) the old text is selected, so typing replaces it rather than adding to
    // it.
    host.type(QStringLiteral("new"));
    host.key(Qt::Key_Return);
    EXPECT_EQ(host.grid->textMatrix(2, 2), QStringLiteral("new"));
    EXPECT_EQ(host.grid->col(), 3);
}

TEST(GridEntryNavigation, DoubleClickCommitsOnlyInVerifyMode)
{
    for (auto mode : {GridEntry::Update_Verify, GridEntry::Update_Immediately}) {
        Host host;
        host.grid->setTextMatrix(2, 2, QStringLiteral("old"));
        // Both passes type in verify mode, so that the new text is still uncommitted, and switch
        // to the mode under test afterwards. Typing in immediate mode would already have written
        // it, and the double-click would prove nothing.
        host.grid->setUpdateGrid(GridEntry::Update_Verify);
        host.goTo(2, 2);
        host.type(QStringLiteral("new"));
        host.grid->setUpdateGrid(mode);
        QTest::mouseDClick(host.editor(), Qt::LeftButton);
        if (mode == GridEntry::Update_Verify) {
            EXPECT_EQ(host.grid->textMatrix(2, 2), QStringLiteral("new"));
            // The commit moves right as Enter does.
            EXPECT_EQ(host.grid->col(), 3);
        } else {
            EXPECT_EQ(host.grid->textMatrix(2, 2), QStringLiteral("old"));
            EXPECT_EQ(host.grid->col(), 2);
        }
    }
}

TEST(GridEntryNavigation, ShowingAndHidingTheEditorsParts)
{
    Host host;
    host.grid->colControl(2, GridEntry::Button_Control);
    host.goTo(1, 1);
    // With the focus elsewhere in the window, nothing places the editor
    // again behind the host's back.
    auto *other = new QLineEdit(host.window.get());
    other->show();
    other->setFocus();
    // The current column, 1, has neither button nor spinner, yet all three parts appear: the call
    // shows them whatever the column's control is.
    host.grid->vanishCtrls(true);
    EXPECT_TRUE(host.editor()->isVisible());
    EXPECT_TRUE(host.button()->isVisible());
    EXPECT_TRUE(host.upDown()->isVisible());
    host.grid->controlsAppear(false);
    EXPECT_FALSE(host.editor()->isVisible());
    EXPECT_FALSE(host.button()->isVisible());
    // controlsAppear() handles the editor and the button and leaves the spinner alone; it takes
    // vanishCtrls() to hide that as well.
    EXPECT_TRUE(host.upDown()->isVisible());
    host.grid->vanishCtrls(false);
    EXPECT_FALSE(host.upDown()->isVisible());

    // Hiding the editor while it has the focus hands the focus to the grid,
    // which places the editor again on the current cell.
    host.grid->putTextBox();
    ASSERT_TRUE(host.editor()->hasFocus());
    host.grid->vanishCtrls(false);
    EXPECT_TRUE(host.editorShown());
    EXPECT_TRUE(host.editor()->hasFocus());
}

TEST(GridEntryNavigation, ValidationRefusedKeepsTheEditorOnItsCell)
{
    Host host;
    QObject::connect(host.grid, &GridEntry::txtValidate, [&](bool &cancel) {
        // Assigned on every call, so the refusal ends by itself once the text is no longer "bad".
        cancel = host.grid->text() == QStringLiteral("bad");
    });
    host.goTo(2, 2);
    host.type(QStringLiteral("bad"));
    host.key(Qt::Key_Down);
    EXPECT_EQ(host.grid->row(), 2);
    EXPECT_TRUE(host.editorShown());
    EXPECT_TRUE(host.editor()->hasFocus());
    // Replaces the text without key events. The next Down is validated against the new text and
    // may leave the cell.
    host.editor()->setText(QStringLiteral("good"));
    host.key(Qt::Key_Down);
    EXPECT_EQ(host.grid->row(), 3);
}
