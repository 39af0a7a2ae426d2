// The viewer control on real widgets: page navigation, zoom, the group tree
// only when asked for, and its print and export buttons.
#include "reporttestsupport.h"

#include "platform/reports/reportview.h"
#include "platform/values/datetimes.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace reporttest;

namespace {

// The rows fall into 20 for ICU, 80 for OR and 20 for WARD, so there are three groups, with WARD
// last and well past the first page. The tests rely on this filling exactly three pages.
std::shared_ptr<const ReportDocument> threePageLog()
{
    WardLogDatabase db;
    for (int i = 0; i < 120; ++i)
        db.add(i < 20 ? QStringLiteral("ICU") : (i < 100 ? QStringLiteral("OR") : QStringLiteral("WARD")),
               values::makeDateTime(2026, 1, 5, 9), QStringLiteral("Patient %1").arg(i, 3, 10, QChar(u'0')), 10.0);
    auto report = Report::open(fixturePath(QStringLiteral("Ward_Log.RPT")));
    report->setParameterValues({"01/05/2026", "01/05/2026", "LUMERIC GENERAL HOSPITAL", "12 Harbour Road", "LOG"});
    auto connection = db.reader();
    return std::make_shared<ReportDocument>(reports::runReport(*report, connection.get()));
}

// Searches by object name through everything below the view, so these names must stay equal to the
// ones the view gives its actions.
QAction *actionOf(ReportView &view, const char *name)
{
    return view.findChild<QAction *>(QLatin1StringView(name));
}

} // namespace

TEST(ReportView, OpensAtOneHundredPercentOnPageOneAndMovesThroughThePages)
{
    ReportView view;
    view.resize(900, 700);
    // Set before the document so that the 100 read below can only come from setDocument putting
    // the zoom back.
    view.setZoom(50);
    view.setDocument(threePageLog());
    view.show();
    ASSERT_EQ(view.pageCount(), 3);
    EXPECT_EQ(view.zoom(), 100);
    EXPECT_EQ(view.findChild<QComboBox *>(QStringLiteral("zoom"))->currentText(), QStringLiteral("100%"));
    auto *label = view.findChild<QLabel *>(QStringLiteral("pageNumber"));
    EXPECT_EQ(label->text(), QStringLiteral("Page 1 of 3"));
    EXPECT_FALSE(actionOf(view, "actionPreviousPage")->isEnabled());

    actionOf(view, "actionNextPage")->trigger();
    EXPECT_EQ(label->text(), QStringLiteral("Page 2 of 3"));
    actionOf(view, "actionLastPage")->trigger();
    // currentPage counts from 0 while the label counts from 1, so "Page 3 of 3" is page 2 here.
    EXPECT_EQ(view.currentPage(), 2);
    EXPECT_FALSE(actionOf(view, "actionNextPage")->isEnabled());
    QTest::keyClick(&view, Qt::Key_PageUp);
    EXPECT_EQ(view.currentPage(), 1);
    QTest::keyClick(&view, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(view.currentPage(), 0);
    // Pages 0 to 2 exist, so a request for 7 has to be brought back to 2.
    view.showPage(7);
    EXPECT_EQ(view.currentPage(), 2) << "past the end stays on the last page";
}

TEST(ReportView, ZoomsByPercentageOrToFitTheWindow)
{
    ReportView view;
    view.resize(900, 700);
    view.setDocument(threePageLog());
    view.show();
    QWidget *page = view.findChild<QWidget *>(QStringLiteral("page"));
    const int atHundred = page->minimumWidth();
    auto *zoom = view.findChild<QComboBox *>(QStringLiteral("zoom"));
    zoom->setCurrentIndex(zoom->findText(QStringLiteral("200%")));
    // Changing the index from code does not make a combo box emit activated, which is kept for a
    // choice by the user, so the test sends the signal itself.
    emit zoom->activated(zoom->currentIndex());
    EXPECT_EQ(view.zoom(), 200);
    // 24 is taken off both widths because that part does not grow with the zoom. A width of 840 at
    // 100% leaves 816, so 1632 + 24 = 1656 is expected at 200%, give or take 2 for rounding.
    EXPECT_NEAR(page->minimumWidth() - 24, 2 * (atHundred - 24), 2);

    view.setZoom(ReportView::kWholePage);
    auto *area = view.findChild<QScrollArea *>(QStringLiteral("pageArea"));
    // Both directions are checked, since a page fitted to the width alone could still be too tall
    // for the window.
    EXPECT_LE(page->minimumHeight(), area->viewport()->height());
    EXPECT_LE(page->minimumWidth(), area->viewport()->width());
}

TEST(ReportView, ShowsTheGroupTreeOnlyWhenAskedAndGoesToTheGroupClicked)
{
    ReportView view;
    view.resize(900, 700);
    view.setDocument(threePageLog());
    view.show();
    auto *tree = view.findChild<QTreeWidget *>(QStringLiteral("groupTree"));
    QAction *toggle = actionOf(view, "actionGroupTree");
    EXPECT_FALSE(tree->isVisible());
    EXPECT_FALSE(tree->isEnabled());
    EXPECT_FALSE(toggle->isVisible()) << "no way to open it";
    // Triggered from code although the button is hidden, to show that the tree stays shut by this
    // route too.
    toggle->trigger();
    EXPECT_FALSE(tree->isVisible());

    view.setGroupTreeEnabled(true);
    EXPECT_TRUE(view.isGroupTreeShown());
    ASSERT_EQ(tree->topLevelItemCount(), 3);
    EXPECT_EQ(tree->topLevelItem(2)->text(0), QStringLiteral("WARD"));
    // Stands in for a mouse click on the third group. Tree items and the document's groups are
    // expected in the same order, so index 2 is WARD in both.
    emit tree->itemClicked(tree->topLevelItem(2), 0);
    EXPECT_EQ(view.currentPage(), view.document()->groups[2].page);
    // The view opens on page 0, so without this check a click that did nothing would pass if the
    // group began there.
    EXPECT_GT(view.currentPage(), 0);
    toggle->trigger();
    EXPECT_FALSE(tree->isVisible()) << "the nurse can close it";
}

TEST(ReportView, AsksItsWindowToPrintOrExport)
{
    ReportView view;
    view.setDocument(threePageLog());
    // A spy records only what is emitted after it is made, so both must exist before the actions
    // are triggered.
    QSignalSpy print(&view, &ReportView::printRequested), exported(&view, &ReportView::exportRequested);
    actionOf(view, "actionPrint")->trigger();
    actionOf(view, "actionExport")->trigger();
    EXPECT_EQ(print.size(), 1);
    EXPECT_EQ(exported.size(), 1);

    // A view that was never given a document has nothing to print.
    ReportView empty;
    EXPECT_FALSE(actionOf(empty, "actionPrint")->isEnabled());
}
