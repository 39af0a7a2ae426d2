// The chart's result strip and its radiology tabs through the chart window:
// which loader runs when (the reload flags, Refresh), the lists as the
// result service answers, the row click's details and reading, the Print
// button's states and what Print sends and shows.
#include "resultfixture.h"

#include "kestrova/common/reportviewers.h"
#include "kestrova/common/printers.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/label.h"
#include "platform/forms/tabstrip.h"
#include "platform/forms/textarea.h"
#include "platform/forms/textbox.h"
#include "platform/reports/reportview.h"
#include "platform/values/datetimes.h"
#include "support/forms/controls.h"
#include "support/forms/scripteddialogs.h"

#include <QApplication>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using reportviewers::closeViewers;
using reportviewers::openViewers;
using values::makeDateTime;
using Icon = Dialogs::Icon;
const QString kMessage = QStringLiteral("Message");



// Joins one column's cells from top to bottom, leaving out the heading in row 0. Empty cells keep
// their place, so "|720001" means a blank first row above 720001. A list with one blank row gives
// an empty string, the same as a single record without a number, so tests that care also check
// rows().
QString column(const FlexGrid &grid, int col)
{
    QStringList cells;
    for (int r = 1; r < grid.rows(); ++r)
        cells << grid.textMatrix(r, col);
    return cells.join(u'|');
}

class ResultTabs : public ::testing::Test
{
protected:
    // Runs before the members are destroyed, so report viewers are closed while the fixture still
    // exists, also when a failed ASSERT has left a test early.
    ~ResultTabs() override { closeViewers(); }

    // Declared before the fixture, so it is created first and destroyed last: the scripted answers
    // are in place for as long as the chart can show a message.
    ScriptedDialogs dialogs;
    ResultFixture f;
};

// ---- which loader runs when

TEST_F(ResultTabs, EachTabIsFetchedOnItsFirstVisitAndAgainOnlyByRefresh)
{
    // Visit chooses a tab of the result strip, Refresh presses the button on a result tab, and
    // MainTab chooses a tab of the chart itself. The number in an Action is read against whichever
    // of these the step names.
    enum Step { Visit, Refresh, MainTab };
    struct Action
    {
        Step step;
        int tab;
    };
    // A reload flag that is true means the tab's next visit will fetch. Refresh fetches without
    // clearing the flag: in "a refresh before the first visit" the press makes one call and the
    // visit another, giving 2. The laboratory uses the same service and the heart station does
    // not, so going through every tab twice makes 3 calls.
    const struct Case
    {
        const char *what;
        std::vector<Action> actions;
        int calls; // of the result service after the opening
        bool reloadUltrasound, reloadCT;
    } cases[] = {
        {"the x-ray tab itself", {{Visit, 1}, {Visit, 0}, {Visit, 0}}, 1, false, true},
        {"ultrasound, the laboratory, ultrasound", {{Visit, 1}, {Visit, 3}, {Visit, 1}}, 2, false, true},
        {"ultrasound then its refresh", {{Visit, 1}, {Refresh, 1}, {Refresh, 1}}, 3, false, true},
        {"a refresh before the first visit", {{Refresh, 2}, {Visit, 2}}, 2, true, false},
        {"every tab in turn, twice", {{Visit, 1}, {Visit, 2}, {Visit, 3}, {Visit, 4}, {Visit, 1}, {Visit, 2}, {Visit, 3}}, 3,
         false, false},
        {"the x-ray refresh", {{Refresh, 0}, {Refresh, 0}}, 2, true, true},
        {"leaving View Results and coming back", {{MainTab, 0}, {MainTab, 2}, {Visit, 1}, {MainTab, 0}, {MainTab, 2}}, 1,
         false, true},
    };
    // The flags live in the workspace and outlast the chart. The refresh-first case expects the
    // ultrasound flag to be true although the case before it ended with false, so opening a chart
    // has to set the flags anew.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared before the opening so that its single x-ray fetch can be checked by itself, then
        // cleared again below so that c.calls counts the actions alone.
        f.ws().componentFactory().faults().clearCalls();
        frmFinal &chart = f.openOnResults();
        // The opening entered View Results: the x-ray list was fetched once.
        EXPECT_EQ(f.resultServiceCalls(), 1);
        EXPECT_FALSE(f.ws().ChartReloadFlags.ReloadXray);
        f.ws().componentFactory().faults().clearCalls();
        // Refresh may be pressed on a tab that is not in front; click() needs the button enabled,
        // not visible.
        for (const Action &a : c.actions) {
            if (a.step == Visit)
                f.visit(a.tab);
            else if (a.step == Refresh)
                f.press(f.tab(a.tab), RadiologyResultTab::kRefresh);
            else
                testui::clickTab(*chart.tabSSTab1, a.tab);
        }
        EXPECT_EQ(f.resultServiceCalls(), c.calls);
        EXPECT_EQ(f.ws().ChartReloadFlags.ReloadUltrasound, c.reloadUltrasound);
        EXPECT_EQ(f.ws().ChartReloadFlags.ReloadCTScan, c.reloadCT);
        // The opening has already fetched the x-rays, and no action here makes that list due
        // again, not even leaving View Results and returning.
        EXPECT_FALSE(f.ws().ChartReloadFlags.ReloadXray);
        // Unloading makes the next case open a new chart instead of reusing this one with its
        // lists already filled.
        f.ws().forms().unload<frmFinal>();
        QApplication::processEvents();
    }
}

TEST_F(ResultTabs, AListShowsWhatItFetchedUntilItIsRefreshed)
{
    f.openOnResults();
    f.visit(ResultsStrip::kUltrasound);
    RadiologyResultTab &us = f.tab(ResultsStrip::kUltrasound);
    EXPECT_EQ(column(*us.list, 1), QStringLiteral("710003"));
    // Released after the list was fetched and given no reading. The list must not show it on a
    // mere return to the tab, but must after Refresh. Being verified on 12/31, it then stands
    // above 710003 of 12/30, as the newest comes first.
    f.release("710010", "UL", "UWAB", "WHOLE ABDOMEN", makeDateTime(2026, 12, 31, 9));
    f.visit(ResultsStrip::kXray);
    f.visit(ResultsStrip::kUltrasound);
    EXPECT_EQ(column(*us.list, 1), QStringLiteral("710003"));
    f.press(us, RadiologyResultTab::kRefresh);
    EXPECT_EQ(column(*us.list, 1), QStringLiteral("710010|710003"));
}

TEST_F(ResultTabs, AChangeOfTabMadeByCodeLoadsLikeAClick)
{
    f.openOnResults();
    // Sets the index directly, without a mouse click, so the loading has to hang on the change of
    // tab and not on the click.
    f.strip().tabSSTab2->setCurrentIndex(ResultsStrip::kCTScan);
    EXPECT_FALSE(f.ws().ChartReloadFlags.ReloadCTScan);
    EXPECT_EQ(column(*f.tab(ResultsStrip::kCTScan).list, 1), QStringLiteral("710004"));
}

TEST_F(ResultTabs, AFailedLoadIsToldAndTriedAgainAtTheNextVisit)
{
    f.openOnResults();
    RadiologyResultTab &ct = f.tab(ResultsStrip::kCTScan);
    // Armed after the opening, so the x-ray load has already gone through and the CT load is the
    // one that meets the failure.
    f.db().faults().failAt(1, QStringLiteral("The results server did not answer."));
    dialogs.expectMessage(QStringLiteral("Error While Loading Results  The results server did not answer."), QString(),
                          Icon::None);
    f.visit(ResultsStrip::kCTScan);
    dialogs.verifyAllShown();
    // The flag is cleared only by a load that succeeds. Were it cleared before the fetch, the
    // second visit below would leave the list empty until Refresh.
    EXPECT_TRUE(f.ws().ChartReloadFlags.ReloadCTScan);
    // An empty list still has two rows, its heading and one blank row.
    EXPECT_EQ(ct.list->rows(), 2);
    EXPECT_EQ(ct.list->textMatrix(0, 1), QStringLiteral("Trans. No "));
    EXPECT_EQ(ct.list->textMatrix(1, 1), QString());

    // Going to another tab first makes the return a real change of tab. The x-ray list is not due,
    // so this visit fetches nothing, and the failure does not come back for the CT load that
    // follows.
    f.visit(ResultsStrip::kXray);
    f.visit(ResultsStrip::kCTScan);
    EXPECT_FALSE(f.ws().ChartReloadFlags.ReloadCTScan);
    EXPECT_EQ(column(*ct.list, 1), QStringLiteral("710004"));
}

TEST_F(ResultTabs, TheStripShowsFiveTabsAndKeepsTheOtherFourHidden)
{
    frmFinal &chart = f.openOnResults();
    const char *const captions[] = {"&X-ray", "&Ultrasound", "CT-Scan", "&Laboratory", "Heart Station",
                                    "Rehab. Medicine", "Nuclear", "Pulmonary", "Neurology"};
    // The hidden tabs still exist and count, so the index of a tab does not depend on which ones
    // are shown.
    ASSERT_EQ(chart.tabSSTab2->count(), 9);
    for (int tab = 0; tab < 9; ++tab) {
        EXPECT_EQ(chart.tabSSTab2->tabText(tab), QString::fromLatin1(captions[tab]));
        EXPECT_EQ(chart.tabSSTab2->isTabVisible(tab), tab <= 4) << tab;
    }
    EXPECT_EQ(chart.tabSSTab2->currentIndex(), 0);
    // The radiology tabs hold their lists, no note.
    for (int tab = 0; tab < 3; ++tab)
        EXPECT_FALSE(chart.tabSSTab2->widget(tab)->findChild<QWidget *>(QStringLiteral("notAvailableNote"))) << tab;
}

// ---- the lists

TEST_F(ResultTabs, AListHasItsHeadingAndOneRowAResultInTheServicesOrder)
{
    f.openOnResults();
    RadiologyResultTab &xray = f.tab(ResultsStrip::kXray);
    const FlexGrid &grid = *xray.list;
    ASSERT_EQ(grid.cols(), 9);
    // The blanks at the ends of the headings are part of the compared text.
    const char *const captions[] = {" ", "Trans. No ", "Exam. Name               ", "Trans. Date        ",
                                    "Result Date       ", "DR. Lastname ", "DR. Firstname ", "DR. Middlename ", "Interpretation"};
    // Widths are given as what each column adds to column 0. With column 0 at 1, the transaction
    // number's column is 1001 wide and the exam name's 3001.
    const int added[] = {0, 1000, 3000, 2000, 2000, 1500, 1500, 1500, 1500};
    EXPECT_EQ(grid.colWidth(0), 1);
    for (int c = 0; c < 9; ++c) {
        EXPECT_EQ(grid.textMatrix(0, c), QString::fromLatin1(captions[c])) << c;
        if (c > 0) {
            EXPECT_EQ(grid.colWidth(c), grid.colWidth(0) + added[c]) << c;
        }
    }
    // The heading and two x-rays. The x-ray released under the other admission, 710009, would make
    // a fourth row.
    ASSERT_EQ(grid.rows(), 3);
    EXPECT_EQ(column(grid, 1), QStringLiteral("710002|710001"));
    EXPECT_EQ(column(grid, 2), QStringLiteral("KUB|CHEST PA"));
    // Row 2 is the older x-ray, 710001. Its result is of 10:00 and the fixture dates the
    // transaction an hour earlier, hence 09:00.
    EXPECT_EQ(grid.textMatrix(2, 3), QStringLiteral("12/29/2026 09:00:00 AM"));
    EXPECT_EQ(grid.textMatrix(2, 4), QStringLiteral("12/29/2026 10:00:00 AM"));
    // The reading holds only the code 1201; the three names come from the doctor table.
    EXPECT_EQ(grid.textMatrix(2, 5), QStringLiteral("VILLANUEVA"));
    EXPECT_EQ(grid.textMatrix(2, 6), QStringLiteral("RAMON"));
    EXPECT_EQ(grid.textMatrix(2, 7), QStringLiteral("ESTRADA"));
    EXPECT_EQ(grid.textMatrix(2, 8), QStringLiteral("Both lung fields are clear.\nIMPRESSION: Normal chest findings."));
}

TEST_F(ResultTabs, ListsAsManyRowsAsRecordsAndKeepsARecordWithoutATransactionNumber)
{
    // The list has one row per record plus the heading, but never fewer than two: no record and
    // one record both give 2, three records give 4. Column 1 tells the first two apart. The
    // expected numbers run in the reverse of the requests, because the newest is listed first.
    const struct
    {
        const char *what;
        std::vector<const char *> requests; // released CT results, oldest first
        int rows;
        const char *transNos;
    } cases[] = {
        {"no record", {}, 2, ""},
        {"one record", {"720001"}, 2, "720001"},
        {"two records", {"720001", "720002"}, 3, "720002|720001"},
        {"an empty number first", {"720001", ""}, 3, "|720001"},
        {"an empty number between", {"720001", "", "720003"}, 4, "720003||720001"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the fixture's own CT result and those released by the case before.
        f.db().execute(QStringLiteral("DELETE FROM STATION.tbCommMasterFile WHERE DeptCode = 'CT'"));
        // Each request is verified an hour after the one before, which fixes the order: 720001 at
        // 1:00 and 720003 at 3:00 put 720003 on top.
        int hour = 1;
        for (const char *r : c.requests)
            f.release(r, "CT", "CTHP", "CT SCAN, HEAD PLAIN", makeDateTime(2026, 12, 31, hour++));
        f.openOnResults();
        f.visit(ResultsStrip::kCTScan);
        const FlexGrid &grid = *f.tab(ResultsStrip::kCTScan).list;
        EXPECT_EQ(grid.rows(), c.rows);
        EXPECT_EQ(column(grid, 1), QString::fromLatin1(c.transNos));
        // With three requests the blank number is in the middle, at row 2. Its exam name shows
        // that the row is a whole record with no number, not a gap.
        if (c.requests.size() == 3) {
            EXPECT_EQ(grid.textMatrix(2, 2), QStringLiteral("CT SCAN, HEAD PLAIN"));
        }
        f.ws().forms().unload<frmFinal>();
        QApplication::processEvents();
    }
}

// ---- the row click

TEST_F(ResultTabs, ARowClickShowsTheResultsDetailsAndItsReadingFromTheRadiologyTable)
{
    f.openOnResults();
    // The boxes of all three tabs lie in one shared array, and their order differs: the x-ray's
    // transaction number is box 6 with the dates after it, while the ultrasound's is box 17 with
    // the dates counting down from there. The boxes entry lists each tab's indexes in one common
    // order, so that the checks below can be the same for every tab.
    const struct
    {
        int tab;
        int row;
        int boxes[6]; // trans. no, trans. date, result date, exam, reader, films
        const char *transNo, *exam, *reading;
    } cases[] = {
        {ResultsStrip::kXray, 2, {6, 7, 8, 9, 11, 10}, "710001", "CHEST PA",
         "Both lung fields are clear.\nIMPRESSION: Normal chest findings."},
        {ResultsStrip::kUltrasound, 1, {17, 16, 15, 14, 12, 13}, "710003", "WHOLE ABDOMEN",
         "IMPRESSION: Normal whole abdominal ultrasound."},
        {ResultsStrip::kCTScan, 1, {29, 28, 27, 26, 24, 25}, "710004", "CT SCAN, HEAD PLAIN",
         "IMPRESSION: Normal plain cranial CT scan."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.transNo);
        f.visit(c.tab);
        RadiologyResultTab &tab = f.tab(c.tab);
        // The list's own Interpretation column is not what the box shows.
        tab.list->setTextMatrix(c.row, 8, QStringLiteral("not this"));
        f.clickRow(tab, c.row);
        // Takes a position in the common order and gives the text of this tab's box: box(0) is
        // label 6 on the x-ray tab and label 29 on the CT tab.
        auto box = [&](int i) { return f.strip().lblXrayInfo[c.boxes[i]]->text(); };
        EXPECT_EQ(box(0), QString::fromLatin1(c.transNo));
        EXPECT_EQ(box(1), tab.list->textMatrix(c.row, 3));
        EXPECT_EQ(box(2), tab.list->textMatrix(c.row, 4));
        EXPECT_EQ(box(3), QString::fromLatin1(c.exam));
        // Built as last name, " , ", first name, a blank, middle name.
        EXPECT_EQ(box(4), QStringLiteral("VILLANUEVA , RAMON ESTRADA"));
        EXPECT_EQ(box(5), QString()) << "nothing fills the films";
        EXPECT_EQ(tab.interpretation->text(), QString::fromLatin1(c.reading));
        EXPECT_TRUE(tab.printButton()->isEnabled());
    }
    // The captions are in the same array as the values: index 4 is the caption of the x-ray's
    // reader and 22 that of the ultrasound's.
    EXPECT_EQ(f.strip().lblXrayInfo[18 + 4]->text(), QStringLiteral("Sonologist"));
    EXPECT_EQ(f.strip().lblXrayInfo[4]->text(), QStringLiteral("Radiologist"));
    // The remaining steps check nothing; they bring the x-ray tab to the front and save a picture
    // of it.
    f.visit(ResultsStrip::kXray);
    f.chart()->showNormal();
    f.chart()->resize(1100, 720);
    testui::saveScreenshot(*f.chart(), QStringLiteral("chart-results-xray"));
}

TEST_F(ResultTabs, ARowClickTakesTheResultAsTheListShowsIt)
{
    // Without a reader on file, with blanks round its number, missing from
    // the ultrasound catalogue.
    f.release(" 710020 ", "XR", "CXPA", "CHEST PA", makeDateTime(2026, 12, 31, 9));
    // Stored under the number without blanks, while the release above has them, so the reading is
    // found only if the blanks do not count in the lookup. The null reader leaves the three doctor
    // names empty.
    f.read("710020", "XR", "CXPA", Value("IMPRESSION: Read by number."), makeDateTime(2026, 12, 31, 9), Value());
    // The exam code UPEL is not in the ultrasound catalogue, where the fixture puts only UWAB.
    f.release("710021", "UL", "UPEL", "PELVIC", makeDateTime(2026, 12, 31, 12));
    f.read("710021", "UL", "UPEL", Value("IMPRESSION: Not in the catalogue."), makeDateTime(2026, 12, 31, 12));
    f.openOnResults();

    RadiologyResultTab &xray = f.tab(ResultsStrip::kXray);
    ASSERT_EQ(xray.list->textMatrix(1, 1), QStringLiteral(" 710020 "));
    f.clickRow(xray, 1);
    EXPECT_EQ(xray.detailBox(RadiologyResultTab::kTransNo)->text(), QStringLiteral(" 710020 "));
    // What remains of the name pattern when all three parts are empty: the blank, comma and blank
    // between last and first name, then the blank before the middle name.
    EXPECT_EQ(xray.detailBox(RadiologyResultTab::kReader)->text(), QStringLiteral(" ,  "));
    EXPECT_EQ(xray.interpretation->text(), QStringLiteral("IMPRESSION: Read by number."));

    f.visit(ResultsStrip::kUltrasound);
    RadiologyResultTab &us = f.tab(ResultsStrip::kUltrasound);
    ASSERT_EQ(us.list->textMatrix(1, 1), QStringLiteral("710021"));
    f.clickRow(us, 1);
    EXPECT_EQ(us.detailBox(RadiologyResultTab::kExamName)->text(), QStringLiteral("PELVIC"));
    // The result is still listed and can be clicked, but its reading is not found without the
    // catalogue entry. Print is enabled all the same: it depends on the click on a listed row, not
    // on a reading.
    EXPECT_EQ(us.interpretation->text(), QString());
    EXPECT_TRUE(us.printButton()->isEnabled());
}

TEST_F(ResultTabs, ARowClickOnAnEmptyListClearsTheDetailsAndDisablesPrint)
{
    // Removes every x-ray, so that the release below is the only record in the list.
    f.db().execute(QStringLiteral("DELETE FROM STATION.tbCommMasterFile WHERE DeptCode = 'XR'"));
    f.release("", "XR", "CXPA", "CHEST PA", makeDateTime(2026, 12, 31, 9));
    f.openOnResults();
    RadiologyResultTab &xray = f.tab(ResultsStrip::kXray);
    // One record without a number: the list of two rows counts as empty.
    ASSERT_EQ(xray.list->rows(), 2);
    // The boxes are filled and Print enabled by hand; without that, the click would leave them as
    // they already were and the checks would prove nothing.
    xray.detailBox(RadiologyResultTab::kExamName)->setText(QStringLiteral("LEFT OVER"));
    xray.interpretation->setText(QStringLiteral("LEFT OVER"));
    xray.printButton()->setEnabled(true);
    f.clickRow(xray, 1);
    EXPECT_EQ(xray.detailBox(RadiologyResultTab::kExamName)->text(), QString());
    EXPECT_EQ(xray.interpretation->text(), QString());
    EXPECT_FALSE(xray.printButton()->isEnabled());

    // With a second record the same row is a listed result, looked up by an empty number.
    f.release("710030", "XR", "CXPA", "CHEST PA", makeDateTime(2026, 12, 30, 9));
    f.press(xray, RadiologyResultTab::kRefresh);
    ASSERT_EQ(xray.list->rows(), 3);
    // Finds the row by its empty number, so the check does not depend on the order of the two
    // records.
    const int empty = xray.list->textMatrix(1, 1).isEmpty() ? 1 : 2;
    f.clickRow(xray, empty);
    // The exam name is copied from the clicked row, so it shows even though the number is empty.
    EXPECT_EQ(xray.detailBox(RadiologyResultTab::kExamName)->text(), QStringLiteral("CHEST PA"));
    EXPECT_TRUE(xray.printButton()->isEnabled());
}

TEST_F(ResultTabs, TheXrayRefreshClearsTheOtherTabsDetailsButNotTheirReadings)
{
    f.openOnResults();
    RadiologyResultTab &xray = f.tab(ResultsStrip::kXray);
    RadiologyResultTab &us = f.tab(ResultsStrip::kUltrasound);
    RadiologyResultTab &ct = f.tab(ResultsStrip::kCTScan);
    f.visit(ResultsStrip::kUltrasound);
    f.clickRow(us, 1);
    f.visit(ResultsStrip::kCTScan);
    f.clickRow(ct, 1);
    f.visit(ResultsStrip::kXray);
    f.clickRow(xray, 1);

    // The CT refresh empties its own reading but leaves its details, and touches neither of the
    // other tabs. The x-ray refresh further down reaches wider: it empties the details on all
    // three tabs, but of the readings only its own.
    f.press(ct, RadiologyResultTab::kRefresh);
    EXPECT_EQ(ct.interpretation->text(), QString());
    EXPECT_EQ(ct.detailBox(RadiologyResultTab::kTransNo)->text(), QStringLiteral("710004"));
    EXPECT_EQ(xray.detailBox(RadiologyResultTab::kTransNo)->text(), QStringLiteral("710002"));
    EXPECT_EQ(us.interpretation->text(), QStringLiteral("IMPRESSION: Normal whole abdominal ultrasound."));

    f.press(xray, RadiologyResultTab::kRefresh);
    // Goes through the details by number, from the transaction number to the films, which relies
    // on those being the first and last of consecutive values.
    for (RadiologyResultTab *t : {&xray, &us, &ct})
        for (int d = RadiologyResultTab::kTransNo; d <= RadiologyResultTab::kFilms; ++d)
            EXPECT_EQ(t->detailBox(RadiologyResultTab::Detail(d))->text(), QString()) << t->design().grid << d;
    EXPECT_EQ(xray.interpretation->text(), QString());
    EXPECT_EQ(us.interpretation->text(), QStringLiteral("IMPRESSION: Normal whole abdominal ultrasound."));
    // The ultrasound result is still the one clicked: its Print stays.
    EXPECT_TRUE(us.printButton()->isEnabled());
}

// ---- Print

TEST_F(ResultTabs, PrintIsEnabledOnlyByAClickOnAListedResult)
{
    enum Step { ClickListed, Print, Refresh, Revisit, OpenedAgain };
    const struct Case
    {
        const char *what;
        std::vector<Step> steps;
        // Runs parallel to steps, so both lists must have the same length: the entry at i is the
        // state after step i.
        std::vector<bool> enabled; // after each step
    } cases[] = {
        {"a click, a print", {ClickListed, Print}, {true, false}},
        {"a print needs a click again", {ClickListed, Print, Print, ClickListed}, {true, false, false, true}},
        {"a refresh rebuilds the list", {ClickListed, Refresh, ClickListed}, {true, false, true}},
        {"visits leave it", {ClickListed, Revisit, Revisit}, {true, true, true}},
        // The patient list opens the open chart for its patient again: the
        // list is fetched anew at the next visit.
        {"the chart opened again", {ClickListed, OpenedAgain, ClickListed}, {true, false, true}},
    };
    for (const Case &c : cases) {
        // Each sequence runs with Print shown and with Print hidden, and the expected enabled
        // states are the same for both: the setting governs only whether the button is seen.
        for (bool printFlag : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.what << (printFlag ? "" : ", Print hidden"));
            f.ws().HospitalSettings.StationPrintFlag = printFlag;
            f.openOnResults();
            f.visit(ResultsStrip::kCTScan);
            RadiologyResultTab &ct = f.tab(ResultsStrip::kCTScan);
            EXPECT_FALSE(ct.printButton()->isEnabled());
            // isVisibleTo() tells whether the button itself is hidden, whatever the state of the
            // windows around it.
            EXPECT_EQ(ct.printButton()->isVisibleTo(&ct), printFlag);
            for (size_t i = 0; i < c.steps.size(); ++i) {
                switch (c.steps[i]) {
                case ClickListed:
                    f.clickRow(ct, 1);
                    break;
                case Print:
                    // A hidden button cannot be pressed; the program's own press is tried.
                    ct.printButton()->click();
                    // Closes the viewer that a successful print opens, so that none is left over
                    // for the next step. A second Print in a row opens nothing, because the first
                    // one left the button disabled.
                    closeViewers();
                    break;
                case Refresh:
                    f.press(ct, RadiologyResultTab::kRefresh);
                    break;
                // Leaves the CT tab and returns. Its list is not due, so nothing is fetched and
                // the clicked result keeps its Print.
                case Revisit:
                    f.visit(ResultsStrip::kXray);
                    f.visit(ResultsStrip::kCTScan);
                    break;
                // The chart is still loaded, so opening it again reuses the same window and ct
                // stays valid. Its list has become due again, which is why the visit to the CT tab
                // fetches and Print ends disabled until a row is clicked.
                case OpenedAgain:
                    f.openOnResults();
                    f.visit(ResultsStrip::kXray);
                    f.visit(ResultsStrip::kCTScan);
                    EXPECT_FALSE(f.ws().ChartReloadFlags.ReloadCTScan);
                    break;
                }
                EXPECT_EQ(ct.printButton()->isEnabled(), c.enabled[i]) << "after step " << i;
            }
            // Without the unload, the next run would start as a chart opened again and not as a
            // new one.
            f.ws().forms().unload<frmFinal>();
            QApplication::processEvents();
        }
    }
}

TEST_F(ResultTabs, PrintSendsTheChartsPatientAndTheRowAndShowsTheKindsForm)
{
    f.ws().HospitalSettings.StationPrintFlag = true;
    frmFinal &chart = f.openOnResults();
    chart.setReportFolder(QStringLiteral(KESTROVA_REPORTS_DIR));
    // Another patient is the one chosen in the patient list now.
    f.ws().SelectedPatient.SelectedHospNum = QStringLiteral("0100002");
    // Recording begins after the opening and is emptied for each kind, so exactly one print call
    // is expected per pass.
    f.db().faults().setRecording(true);
    const struct
    {
        int tab;
        const char *request, *exam, *literal, *section, *caption;
    } cases[] = {
        {ResultsStrip::kXray, "710002", "KUB", "XRNUM", "X-RAY SECTION", "Xray Result"},
        {ResultsStrip::kUltrasound, "710003", "WHOLE ABDOMEN", "ULNUM", "ULTRASOUND SECTION", "ULTRASOUND Result"},
        {ResultsStrip::kCTScan, "710004", "CT SCAN, HEAD PLAIN", "CTNUM", "C.T. SCAN SECTION", "CTSCAN Result"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.literal);
        f.db().faults().clearRecorded();
        f.visit(c.tab);
        RadiologyResultTab &tab = f.tab(c.tab);
        f.clickRow(tab, 1);
        tab.printButton()->click();
        const QList<ValueList> calls = f.db().faults().callsOf(QStringLiteral("RADIOLOGY..SPRADIO_ResultPrint"));
        ASSERT_EQ(calls.size(), 1);
        const ValueList &v = calls.first();
        ASSERT_EQ(v.size(), 22);
        // The arguments in the order the procedure takes them. Positions 11 and 15 are filled from
        // the call itself, so this comparison passes over them; 11 is checked below against the
        // reading on the tab. The reader's name has no blank before the comma here, unlike in the
        // details box. 42001 and 1201 are the control number and reader code that the fixture
        // stored with the reading.
        const ValueList expected = {
            chart.txtPatient->text(), chart.txtPno->text(), chart.txtDoctor2->text(), c.exam, chart.txtStatus->text(),
            chart.txtAge->text(), chart.txtSex->text(), chart.txtId->text(), c.literal, chart.txtRoom->text(),
            tab.list->textMatrix(1, 3), v[11], "VILLANUEVA, RAMON ESTRADA", "", "TELNO", v[15], "42001", "3001",
            "Radiologist2", "Remarks", "", "1201"};
        EXPECT_EQ(v, expected);
        EXPECT_EQ(v[11], Value(tab.interpretation->text()));
        // The number of the patient in the chart, not the 0100002 now chosen in the patient list.
        // The report's text is checked for the same below.
        EXPECT_EQ(v[1], Value("0100001"));
        EXPECT_EQ(v[3], Value(c.exam));
        const QList<frmReportViewer *> viewers = openViewers();
        ASSERT_EQ(viewers.size(), 1);
        EXPECT_EQ(viewers.first()->windowTitle(), QString::fromLatin1(c.caption));
        const ReportDocument *doc = viewers.first()->CRViewer1->document();
        ASSERT_TRUE(doc);
        const QString text = doc->texts(0).join(u'\n');
        EXPECT_TRUE(text.contains(QString::fromLatin1(c.section)));
        EXPECT_TRUE(text.contains(u"BAUTISTA ,CARMELITA LOPEZ"));
        EXPECT_TRUE(text.contains(u"Hospital No. 0100001"));
        EXPECT_FALSE(text.contains(u"0100002"));
        // Printing uses up the click: the button must be enabled by a new click before the next
        // print.
        EXPECT_FALSE(tab.printButton()->isEnabled());
        closeViewers();
    }
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(ResultTabs, PrintOfAResultWithoutItsRowShowsNothingAndEndsDisabled)
{
    // Released without a read(), so the master table has the result but the x-ray table has no row
    // for it. As the newest x-ray it is listed in row 1.
    f.release("710040", "XR", "CXPA", "CHEST PA", makeDateTime(2026, 12, 31, 10));
    f.openOnResults();
    f.db().faults().setRecording(true);
    RadiologyResultTab &xray = f.tab(ResultsStrip::kXray);
    ASSERT_EQ(xray.list->textMatrix(1, 1), QStringLiteral("710040"));
    f.clickRow(xray, 1);
    ASSERT_TRUE(xray.printButton()->isEnabled());
    xray.printButton()->click();
    // The click has enabled Print, but the print finds no row to send: the procedure is not
    // called, no viewer opens and no message is shown.
    EXPECT_TRUE(f.db().faults().callsOf(QStringLiteral("RADIOLOGY..SPRADIO_ResultPrint")).isEmpty());
    EXPECT_TRUE(openViewers().isEmpty());
    EXPECT_FALSE(xray.printButton()->isEnabled());
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(ResultTabs, ExitOnEveryRadiologyTabIsTheChartsExit)
{
    // Answering Yes unloads the chart, so every pass opens its own.
    for (int tab : {ResultsStrip::kXray, ResultsStrip::kUltrasound, ResultsStrip::kCTScan}) {
        SCOPED_TRACE(tab);
        frmFinal &chart = f.openOnResults();
        f.visit(tab);
        EXPECT_EQ(f.tab(tab).buttons[RadiologyResultTab::kExit]->text(),
                  tab == ResultsStrip::kCTScan ? QStringLiteral("&Exit") : QStringLiteral("Exit"));
        // The answer is scripted before the press, because the question comes up during it. No
        // must leave the chart loaded, so the same button can be pressed again for Yes.
        dialogs.expectMessage(QStringLiteral("Do you want to Exit?"), kMessage, Icon::Question, Dialogs::Answer::No);
        f.press(f.tab(tab), RadiologyResultTab::kExit);
        dialogs.verifyAllShown();
        EXPECT_TRUE(f.ws().forms().isLoaded<frmFinal>());
        dialogs.expectMessage(QStringLiteral("Do you want to Exit?"), kMessage, Icon::Question, Dialogs::Answer::Yes);
        f.press(f.tab(tab), RadiologyResultTab::kExit);
        dialogs.verifyAllShown();
        EXPECT_FALSE(f.ws().forms().isLoaded<frmFinal>());
        QApplication::processEvents();
        (void)chart;
    }
}

TEST_F(ResultTabs, AChartOpenedForAnotherPatientShowsNoneOfThePreviousPatientsResults)
{
    f.openOnResults();
    f.visit(ResultsStrip::kUltrasound);
    // The reference is kept across the second opening below, which reuses this chart and its tabs.
    RadiologyResultTab &us = f.tab(ResultsStrip::kUltrasound);
    f.clickRow(us, 1);
    ASSERT_TRUE(us.printButton()->isEnabled());
    // The patient list opens the same chart for the out-patient.
    f.openOutPatient(frmFinal::kSendRequests);
    // The list is emptied by the opening itself: the chart opens on another main tab and no result
    // tab is visited in between.
    EXPECT_EQ(us.list->rows(), 2);
    EXPECT_EQ(us.list->textMatrix(1, 1), QString());
    EXPECT_EQ(us.interpretation->text(), QString());
    EXPECT_EQ(us.detailBox(RadiologyResultTab::kTransNo)->text(), QString());
    EXPECT_FALSE(us.printButton()->isEnabled());
    // The list is due again, so the next visit fetches for the new patient instead of showing the
    // emptied list.
    EXPECT_TRUE(f.ws().ChartReloadFlags.ReloadUltrasound);
}

} // namespace
