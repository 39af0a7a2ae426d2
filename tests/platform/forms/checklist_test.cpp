/*
 * Checks the order, ticks, current line and item data of CheckList, driving it with simulated
 * mouse clicks and keys as well as by code. Most tests start from sortedList, whose four lines
 * settle at fixed places, and attach a Clicks recorder to see which actions raise lineClicked.
 * User clicks and the space key must raise it, while moving by keyboard or changing the list from
 * code must not.
 */
#include "platform/forms/checklist.h"
#include "support/forms/controls.h"

#include <gtest/gtest.h>

namespace {

// Records lineClicked as text. The connection keeps the address of this object, so it must not be
// copied or moved and must stay alive while the list can still emit.
struct Clicks
{
    explicit Clicks(CheckList &list)
    {
        QObject::connect(&list, &CheckList::lineClicked, &list,
                         [this, &list](int line, bool ticked) {
                             log << QStringLiteral("%1 %2 %3").arg(line).arg(list.text(line)).arg(ticked ? "ticked" : "unticked");
                         });
    }
    QStringList log;
};

// Fills the caller's list and returns it. Sorting is on before the lines go in, which gives 0
// Blood typing, 1 complete blood count, 2 Fecalysis, 3 Urinalysis; the tests rely on these rows.
CheckList &sortedList(CheckList &list)
{
    list.resize(300, 200);
    list.setSorted(true);
    for (const char *t : {"Urinalysis", "complete blood count", "Blood typing", "Fecalysis"})
        list.addItem(QString::fromUtf8(t));
    return list;
}

} // namespace

TEST(CheckList, SortedListsPlaceLinesInTextOrderWithoutRegardToCase)
{
    CheckList list;
    sortedList(list);
    QStringList texts;
    for (int i = 0; i < list.count(); ++i)
        texts << list.text(i);
    EXPECT_EQ(texts, QStringList({"Blood typing", "complete blood count", "Fecalysis", "Urinalysis"}));
    EXPECT_EQ(list.addItem("Bone scan"), 1) << "the new line's place";

    CheckList plain;
    plain.addItem("b");
    plain.addItem("a");
    // The third argument is the place in an unsorted list: "c" goes to row 1 and pushes "a" to row
    // 2.
    plain.addItem("c", 0, 1);
    EXPECT_EQ(plain.text(0), "b");
    EXPECT_EQ(plain.text(1), "c");
    EXPECT_EQ(plain.text(2), "a");
}

TEST(CheckList, EveryClickTogglesTheTickAndReportsTheTickAfterIt)
{
    CheckList list;
    sortedList(list);
    testui::showActive(list);
    Clicks clicks(list);
    // Clicking the same line twice ticks and then unticks it, and the log shows the state after
    // each click.
    testui::clickLine(list, 2);
    testui::clickLine(list, 2);
    testui::clickLine(list, 0);
    EXPECT_EQ(clicks.log, QStringList({"2 Fecalysis ticked", "2 Fecalysis unticked", "0 Blood typing ticked"}));
    EXPECT_EQ(list.currentRow(), 0);
    EXPECT_TRUE(list.isChecked(0));
    EXPECT_FALSE(list.isChecked(2));
}

TEST(CheckList, TheKeyboardMovesWithoutAClickAndSpaceClicks)
{
    CheckList list;
    sortedList(list);
    testui::showActive(list);
    list.setFocus();
    list.setCurrentRow(0);
    Clicks clicks(list);
    testui::press(list, Qt::Key_Down);
    testui::press(list, Qt::Key_Down);
    EXPECT_EQ(list.currentRow(), 2);
    EXPECT_TRUE(clicks.log.isEmpty());
    testui::press(list, Qt::Key_Space);
    EXPECT_EQ(clicks.log, QStringList({"2 Fecalysis ticked"}));
}

TEST(CheckList, CodeChangesRaiseNothingAndTheCurrentLineStaysTheSameItem)
{
    CheckList list;
    sortedList(list);
    Clicks clicks(list);
    list.setCurrentRow(2); // Fecalysis
    list.setChecked(2, true);
    // "Albumin" sorts to the top and pushes Fecalysis from row 2 to 3, with its tick; "Widal test"
    // goes below and moves nothing.
    list.addItem("Albumin");   // before it
    list.addItem("Widal test"); // after it
    EXPECT_EQ(list.currentText(), "Fecalysis");
    EXPECT_EQ(list.currentRow(), 3);
    EXPECT_TRUE(list.isChecked(3));
    list.removeItem(0);
    EXPECT_EQ(list.currentText(), "Fecalysis");

    // A line given back: taken out and added again, unticked at its place.
    const QString line = list.currentText();
    list.removeItem(list.currentRow());
    // Removing the current line leaves no current line; the selection does not slide to a
    // neighbour.
    EXPECT_EQ(list.currentRow(), -1);
    const int at = list.addItem(line);
    EXPECT_EQ(list.text(at), "Fecalysis");
    EXPECT_FALSE(list.isChecked(at));
    EXPECT_TRUE(clicks.log.isEmpty());
}

TEST(CheckList, ItemDataStaysWithItsLine)
{
    CheckList list;
    list.setSorted(true);
    list.addItem("m", 13);
    list.addItem("a", 1);
    // "a" was added second but sorts to row 0, so the 13 given with "m" must have moved to row 1
    // with it.
    EXPECT_EQ(list.itemData(1), 13);
    list.setItemData(0, 7);
    EXPECT_EQ(list.itemData(0), 7);
    // A row that does not exist gives 0 instead of failing, so 0 alone does not prove that a line
    // is there.
    EXPECT_EQ(list.itemData(5), 0);
}
