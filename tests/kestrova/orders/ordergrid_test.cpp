// The order grid's rows: the append rule, the removal by double-click and
// Delete that unticks the list line (also in a hidden picker), and the two
// code routines of the list picks.
#include "kestrova/orders/cataloguelist.h"
#include "kestrova/orders/departmentpicker.h"
#include "kestrova/orders/laboratoryprofiles.h"
#include "orderfixture.h"
#include "platform/forms/flexgrid.h"
#include "support/forms/controls.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Checks how lines enter and leave the order grid, mostly without a real pick. The fixture fills a
// small catalogue, loads the order tab and keeps a reference to its grid, so the tab has to be
// declared before that reference. Its order() helper ticks a list line and writes the matching
// order line directly, with no guard, status check or remarks dialog. The tests then remove lines
// by double-click, Delete button or code, and compare the places that must agree: the grid, the
// list ticks and the profile member rows.
struct OrderRows : ::testing::Test
{
    ScriptedDialogs dialogs;
    OrderTab tab;
    FlexGrid &orders = *tab.page.mshflexOrders;

    OrderRows()
    {
        tab.catalogue.lab("CBC", "COMPLETE BLOOD COUNT");
        tab.catalogue.lab("LIPP", "LIPID PROFILE", "CHM");
        tab.catalogue.xray("CXPA", "CHEST PA");
        tab.catalogue.xray("KUB", "PLAIN ABDOMEN (KUB)");
        tab.catalogue.departmentExam("CT", "CTHP", "CT SCAN, CRANIAL PLAIN");
        tab.load();
    }

    // An order line as a pick writes it, with its list line ticked.
    void order(CatalogueList &list, const QString &listName, const QString &code)
    {
        // The code must be in the loaded list: lineOf() gives -1 for one that is not, and the row
        // is used here unchecked.
        const int row = OrderTab::lineOf(list, code);
        const CatalogueLine line = list.line(row);
        list.setChecked(row, true);
        OrderLine o;
        o.dept = line.department;
        o.code = line.code;
        o.description = line.description;
        o.qty = QStringLiteral("1");
        // The list name, line text and row number tie the order line to its list line, which is
        // how a removal finds the tick to take away.
        o.list = listName;
        o.string = line.text;
        o.index = QString::number(row);
        tab.page.Add_OrderLine(o);
    }
};

TEST_F(OrderRows, AFirstLineFillsTheBlankRowAndTheNextIsAppended)
{
    EXPECT_FALSE(tab.page.hasUnsentLines());
    EXPECT_EQ(ordergrid::append(orders, OrderLine{"XR", "CXPA"}), 1);
    // Row 0 is the header and row 1 the blank line, so an empty grid already has two rows and the
    // first append leaves the count at 2.
    EXPECT_EQ(orders.rows(), 2);
    EXPECT_TRUE(tab.page.hasUnsentLines());
    EXPECT_EQ(ordergrid::append(orders, OrderLine{"XR", "KUB"}), 2);
    EXPECT_EQ(tab.orderedCodes(), (QStringList{"CXPA", "KUB"}));
}

TEST_F(OrderRows, DoubleClickAndDeleteRemoveTheLineAndUntickItsListLine)
{
    for (const bool byDoubleClick : {true, false}) {
        SCOPED_TRACE(byDoubleClick ? "double-click" : "Delete");
        // Empties the grid between the two passes; otherwise the KUB line left by the first pass
        // would still be there in the second.
        tab.load();
        CatalogueList &xray = *tab.page.lstListXray;
        order(xray, QStringLiteral("lstListXray"), QStringLiteral("CXPA"));
        order(xray, QStringLiteral("lstListXray"), QStringLiteral("KUB"));
        if (byDoubleClick) {
            testui::doubleClickCell(orders, 1, ordergrid::DESCRIPTION);
        } else {
            // The click makes row 1 the current row, which is the one Delete removes.
            testui::clickCell(orders, 1, ordergrid::DESCRIPTION);
            testui::click(*tab.page.cmdDelete);
        }
        EXPECT_EQ(tab.orderedCodes(), QStringList{"KUB"});
        EXPECT_FALSE(tab.isTicked(xray, QStringLiteral("CXPA")));
        EXPECT_TRUE(tab.isTicked(xray, QStringLiteral("KUB")));
        EXPECT_EQ(xray.count(), 2) << "the line came back in its place, once";
    }
}

TEST_F(OrderRows, RemovingTheOnlyLineBlanksItAndTheNextLineGoesIntoRowOne)
{
    order(*tab.page.lstListXray, QStringLiteral("lstListXray"), QStringLiteral("CXPA"));
    testui::doubleClickCell(orders, 1, ordergrid::CODE);
    ASSERT_EQ(orders.rows(), 2);
    // Column 0 is left out; columns 1 to 15 hold the order line's fields.
    for (int c = 1; c < 16; ++c)
        EXPECT_TRUE(orders.textMatrix(1, c).isEmpty()) << "column " << c;
    EXPECT_FALSE(tab.page.hasUnsentLines());
    testui::doubleClickCell(orders, 1, ordergrid::CODE); // nothing left to remove
    EXPECT_EQ(orders.rows(), 2);
    EXPECT_EQ(ordergrid::append(orders, OrderLine{"XR", "KUB"}), 1);
}

TEST_F(OrderRows, RemovingALineTickedInAHiddenPickerUnticksItThere)
{
    // Fetching the list creates the picker without showing it, so the tick is set and removed
    // while its window stays hidden.
    CatalogueList &ct = *departmentPickerList(tab.ws(), tab.page, QStringLiteral("lstListCT"));
    order(ct, QStringLiteral("lstListCT"), QStringLiteral("CTHP"));
    ASSERT_FALSE(ct.window()->isVisible());
    testui::doubleClickCell(orders, 1, ordergrid::CODE);
    EXPECT_FALSE(tab.isTicked(ct, QStringLiteral("CTHP")));
    EXPECT_FALSE(ct.window()->isVisible());
}

TEST_F(OrderRows, RemovingAProfileDropsItsMemberRowsAndARequestEntryLineTouchesNoList)
{
    order(*tab.page.lstListLaboratory, QStringLiteral("lstListLaboratory"), QStringLiteral("LIPP"));
    tab.page.Add_OrderLine(OrderLine{"LB", "CBC", "Complete blood count", "1"}); // from request entry: no list
    // The third value of a member row is the profile's code. Two rows belong to LIPP and one to
    // CRD, so with the header the grid has four rows.
    FlexGrid &profiles = *tab.page.mshflexProfileList;
    profilegrid::append(profiles, {"CHOL", "TOTAL CHOLESTEROL", "LIPP", "LIPID PROFILE"});
    profilegrid::append(profiles, {"TRIG", "TRIGLYCERIDES", "LIPP", "LIPID PROFILE"});
    profilegrid::append(profiles, {"TROP", "TROPONIN I", "CRD", "CARDIAC MARKERS"});

    // Row 2 goes first so that LIPP keeps row 1 for the second double-click.
    testui::doubleClickCell(orders, 2, ordergrid::CODE);
    EXPECT_TRUE(tab.isTicked(*tab.page.lstListLaboratory, QStringLiteral("LIPP"))) << "CBC's removal touches no list";
    EXPECT_EQ(profiles.rows(), 4) << "CBC is no profile";

    testui::doubleClickCell(orders, 1, ordergrid::CODE);
    EXPECT_FALSE(tab.isTicked(*tab.page.lstListLaboratory, QStringLiteral("LIPP")));
    // Both LIPP members are gone, leaving the header and the CRD row; the assertion stops the test
    // before row 1 is read if that is not so.
    ASSERT_EQ(profiles.rows(), 2);
    EXPECT_EQ(profiles.textMatrix(1, profilegrid::ProfileID), "CRD");
}

TEST_F(OrderRows, IsInOrderListComparesTheCodeAloneAndExactly)
{
    tab.page.Add_OrderLine(OrderLine{"LB", "CBC"});
    tab.page.Add_OrderLine(OrderLine{"XR", "CXPA"});
    // Blanks around the code are ignored, but case and length count: neither "cbc" nor the prefix
    // "CB" finds CBC.
    const struct
    {
        const char *code;
        bool found;
    } cases[] = {{"CBC", true}, {" CBC ", true}, {"CXPA", true}, {"CB", false}, {"cbc", false}, {"CXP", false}};
    for (const auto &c : cases) {
        tab.page.CurrentExamCode = QString::fromLatin1(c.code);
        tab.page.Is_InOrderList();
        EXPECT_EQ(tab.page.ExamInOrderList, c.found) << c.code;
    }
    tab.load();
    tab.page.CurrentExamCode.clear();
    tab.page.Is_InOrderList();
    EXPECT_TRUE(tab.page.ExamInOrderList) << "the blank row matches only a blank code";
}

TEST_F(OrderRows, RemoveOrderLineTakesTheFirstOfTheCodeOnly)
{
    tab.page.Add_OrderLine(OrderLine{"LB", "CBC", "first"});
    tab.page.Add_OrderLine(OrderLine{"XR", "CXPA"});
    tab.page.Add_OrderLine(OrderLine{"LB", "CBC", "second"});
    tab.page.CurrentExamCode = QStringLiteral("CBC");
    // CBC stands in rows 1 and 3. The search runs from the top, so row 1 goes, CXPA moves up to
    // row 1 and the second CBC to row 2.
    tab.page.Remove_OrderLine();
    EXPECT_EQ(tab.orderedCodes(), (QStringList{"CXPA", "CBC"}));
    EXPECT_EQ(tab.cell(2, ordergrid::DESCRIPTION), "second");
    tab.page.CurrentExamCode = QStringLiteral("KUB");
    // A code that is not in the grid changes nothing.
    tab.page.Remove_OrderLine();
    EXPECT_EQ(tab.orderedCodes().size(), 2);
}

TEST_F(OrderRows, ExitClosesTheChart)
{
    testui::click(*tab.page.cmdExit);
    EXPECT_EQ(tab.chart.closed, 1);
}

} // namespace
