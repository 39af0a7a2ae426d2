// The Rehab. Medicine, Nuclear, Pulmonary and Neurology tabs through the
// chart window. The chart keeps them hidden; each test shows the tab it
// needs, as nothing in the chart does, and then uses it as a nurse would:
// its first visit loads it, a row click shows the details, the buttons
// refresh, leave or view.
#include "resultfixture.h"

#include "kestrova/common/reportservice.h"
#include "kestrova/common/reportviewers.h"
#include "kestrova/results/neurologyresulttab.h"
#include "kestrova/results/readingresulttab.h"
#include "kestrova/results/rehabresulttab.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/tabstrip.h"
#include "platform/forms/textarea.h"
#include "platform/reports/report.h"
#include "platform/values/datetimes.h"
#include "support/forms/controls.h"
#include "support/forms/scripteddialogs.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using reportviewers::closeViewers;
using reportviewers::ShownViewers;
using values::makeDateTime;
using Icon = Dialogs::Icon;

// Joins one column's cells from top to bottom, so a single comparison covers the rows, their
// number and their order: "740002|740001" means two results with 740002 on top.
QString column(const FlexGrid &grid, int col)
{
    // Starts at row 1 because row 0 holds the headings.
    QStringList cells;
    for (int r = 1; r < grid.rows(); ++r)
        cells << grid.textMatrix(r, col);
    return cells.join(u'|');
}

// Column 0 is included, which is why the expected heading strings begin with a blank and a bar.
QString headings(const FlexGrid &grid)
{
    QStringList cells;
    for (int c = 0; c < grid.cols(); ++c)
        cells << grid.textMatrix(0, c);
    return cells.join(u'|');
}

// The widths a list added to its hidden column 0's.
QList<int> addedWidths(const FlexGrid &grid)
{
    // Subtracting column 0's width leaves what the list added. With column 0 at 1, a column 1001
    // wide is returned as 1000. Column 0 itself is left out, so a list of eight columns gives
    // seven numbers.
    QList<int> added;
    for (int c = 1; c < grid.cols(); ++c)
        added << grid.colWidth(c) - grid.colWidth(0);
    return added;
}

// The position in this array is the family number that calls() takes: 0 rehabilitation, 1 nuclear,
// 2 pulmonary, 3 neurology. The tests use these numbers directly, so the order must stay as it is.
const char *const kProcedures[] = {"STATION..Nurse_GetPT", "STATION..Nurse_GetNuclear", "STATION..Nurse_GetPulmo",
                                   "STATION..Nurse_GetNeuro"};

// BAUTISTA's results of the three departments and her neurology files,
// each department with one result of another patient and one not released.
class DepartmentTabs : public ::testing::Test
{
protected:
    DepartmentTabs()
    {
        TestDatabase &d = f.database();
        // This doctor has a last name and nothing else, which gives the row clicks a reader whose
        // first and middle names are empty.
        d.insert(QStringLiteral("BUILD_FILE.tbCoDoctor"), {{"DoctorID", Value("1401")}, {"LastName", Value("OCAMPO")}});
        // Recording is switched on before a chart is opened, so that the first load of a tab is
        // already counted by calls().
        f.db().faults().setRecording(true);
        // Of a department's two results the higher number is the later one. The lists are expected
        // newest first, so 740002 is row 1 and 740001 is row 2.
        result("740001", "PT", makeDateTime(2026, 12, 29, 10), "1201");
        result("740002", "PT", makeDateTime(2026, 12, 30, 10), "1201");
        result("750001", "NU", makeDateTime(2026, 12, 29, 11), "1201");
        result("750002", "NU", makeDateTime(2026, 12, 30, 11), "1401");
        result("760001", "PA", makeDateTime(2026, 12, 30, 8), "1201");
        // Two rows per department that must not be listed: 779.. belongs to another admission,
        // 778.. to the right one but is made unreleased below. Both are dated December 31, later
        // than the valid results. The 779 rows keep the same hospital number and differ in IDNum,
        // so a list filtered by hospital number would show them.
        for (const char *dept : {"PT", "NU", "PA"}) {
            result(QStringLiteral("779%1").arg(QLatin1StringView(dept)).toLatin1(), dept, makeDateTime(2026, 12, 31, 9),
                   "1201", ChartFixture::kOutIdNum);
            result(QStringLiteral("778%1").arg(QLatin1StringView(dept)).toLatin1(), dept, makeDateTime(2026, 12, 31, 9),
                   "1201");
        }
        // result() stamps a release date on what it inserts, so the date is taken away afterwards.
        // The pattern matches 778PT, 778NU and 778PA.
        d.db().execute(QStringLiteral("UPDATE STATION.tbDeptResult SET ReleasedDate = NULL WHERE RequestNum LIKE '778%'"));
        neuro("EEG-26-0101", "A", makeDateTime(2026, 12, 29, 8));
        neuro("EMG-26-0102", "B", makeDateTime(2026, 12, 30, 8));
        // Neurology has just this one record to leave out, since neuro() writes no release date.
        neuro("EMG-26-0109", "B", makeDateTime(2026, 12, 31, 8), ChartFixture::kOutIdNum);
    }
    // The body runs before the members are destroyed, so the viewers are closed while the fixture
    // and its workstation still exist.
    ~DepartmentTabs() override { closeViewers(); }

    // The other times follow from the result time: the transaction is an hour earlier and the
    // release ten minutes later. A result of 11:00 thus has 10:00 as its transaction date and
    // 11:10 as its release. The texts carry the request number, so a cell shows which row it came
    // from.
    void result(const QByteArray &request, const char *dept, const QDateTime &resulted, const char *reader,
                const char *idNum = ChartFixture::kInIdNum)
    {
        const QString r = QString::fromLatin1(request);
        f.database().insert(QStringLiteral("STATION.tbDeptResult"),
                            {{"RequestNum", Value(r)}, {"DeptCode", Value(dept)}, {"RefNum", Value("R-" + r)},
                             {"HospNum", Value(ChartFixture::kInHospNum)}, {"IDNum", Value(idNum)},
                             {"ExamName", Value("EXAM " + r)}, {"TransDate", Value(resulted.addSecs(-3600))},
                             {"ResultDate", Value(resulted)}, {"ReleasedDate", Value(resulted.addSecs(600))},
                             {"ReaderCode", Value(reader)}, {"Result", Value("Result of " + r + ".")},
                             {"InitialEvaluation", Value("Evaluation of " + r + ".")},
                             {"Endorsement", Value("Endorsement of " + r + ".")}});
    }

    // The exam code is the first three letters of the file number, so "EMG-26-0102" gives "EMG".
    // The report View opens depends on the section and not on this code.
    void neuro(const char *file, const Value &section, const QDateTime &requested, const char *idNum = ChartFixture::kInIdNum)
    {
        const QString n = QString::fromLatin1(file);
        f.database().insert(QStringLiteral("STATION.tbNeuroExam"),
                            {{"FileNumber", Value(n)}, {"RequestNum", Value("Q-" + n)}, {"HospNum", Value(ChartFixture::kInHospNum)},
                             {"IDNum", Value(idNum)}, {"ExamID", Value(n.left(3))}, {"ExamName", Value("EXAM " + n)},
                             {"RequestDate", Value(requested)}, {"ChargeSlip", Value("CS-" + n)}, {"Section", section}});
    }

    // The chart on View Results with the tab shown and visited once.
    void opened(int tab)
    {
        // The order matters: the chart has to exist before its tab can be shown, and the tab has
        // to be shown before the visit that loads it.
        f.openOnResults();
        f.strip().tabSSTab2->setTabVisible(tab, true);
        f.visit(tab);
    }
    // Lets a test open a new chart for its next case. Viewers go first, then the chart, and the
    // event loop runs once so that the closing is worked off before the next opened(). Rows
    // inserted by the case stay and have to be deleted by the test.
    void close()
    {
        closeViewers();
        f.ws().forms().unload<frmFinal>();
        QApplication::processEvents();
    }
    // Counts the recorded calls of one procedure since the fixture was built. The family must be 0
    // to 3, as it indexes kProcedures unchecked.
    int calls(int family) { return int(f.db().faults().callsOf(QString::fromLatin1(kProcedures[family])).size()); }

    // Declared before the fixture, so it is destroyed after it and is still there when the
    // workstation goes.
    ScriptedDialogs dialogs;
    ResultFixture f;
};

// ---- hidden, and loaded once shown

TEST_F(DepartmentTabs, StayHiddenAndUnreadWhileTheNurseUsesTheChart)
{
    frmFinal &chart = f.openOnResults();
    // This loop and the next step through the tab numbers, so they rely on the strip numbering
    // these tabs one after another.
    for (int tab = ResultsStrip::kXray; tab <= ResultsStrip::kHeartStation; ++tab)
        f.visit(tab);
    for (int tab = ResultsStrip::kRehabMedicine; tab <= ResultsStrip::kNeurology; ++tab) {
        EXPECT_FALSE(chart.tabSSTab2->isTabVisible(tab)) << tab;
        EXPECT_FALSE(chart.tabSSTab2->tabText(tab).contains(u'&')) << "no access key reaches it";
        EXPECT_FALSE(chart.tabSSTab2->widget(tab)->findChild<QWidget *>(QStringLiteral("notAvailableNote"))) << tab;
    }
    EXPECT_FALSE(chart.tabSSTab2->widget(ResultsStrip::kHeartStation)->findChild<QWidget *>(QStringLiteral("notAvailableNote")));
    for (int family = 0; family < 4; ++family)
        EXPECT_EQ(calls(family), 0) << kProcedures[family];
    // The flags are still set, so the load is merely put off until a visit and not lost.
    EXPECT_TRUE(f.ws().ChartReloadFlags.ReloadRehabMedicine);
    EXPECT_TRUE(f.ws().ChartReloadFlags.ReloadNeurology);
}

TEST_F(DepartmentTabs, EachListsItsDepartmentsResultsOfTheAdmissionInItsOwnLayout)
{
    // The expected values are written out per tab because the layouts differ. Nuclear and
    // pulmonary share one layout, but have their own procedures and rows.
    const struct
    {
        int tab;
        const char *procedure;
        const char *headings;
        // One width for each column after column 0, so the number of entries is the number of
        // headings less one.
        QList<int> widths;
        // The column that identifies a row differs: the request number is in column 2 for
        // rehabilitation and in column 1 for nuclear and pulmonary, while neurology has its file
        // number in column 7.
        int keyColumn;
        const char *keys;
        // One cell of the first row, by column.
        std::vector<std::pair<int, const char *>> cells;
    } cases[] = {
        {ResultsStrip::kRehabMedicine, kProcedures[0],
         " |REF. NO |REQ. NO |EXAM. NAME |RESULT DATE |RESULT |INITIALEVALUATION |ENDORSEMENT ",
         {1000, 1000, 2500, 1200, 2000, 2000, 2000}, 2, "740002|740001",
         {{1, "R-740002"}, {3, "EXAM 740002"}, {4, "12/30/2026 10:00:00 AM"}, {5, "Result of 740002."},
          {6, "Evaluation of 740002."}, {7, "Endorsement of 740002."}}},
        {ResultsStrip::kNuclear, kProcedures[1],
         " |Trans. No |Exam. Name               |Trans. Date        |Result Date       |DR. Lastname |DR. Firstname "
         "|DR. Middlename |Interpretation",
         {1000, 3000, 2000, 2000, 1500, 1500, 1500, 1500}, 1, "750002|750001",
         {{2, "EXAM 750002"}, {3, "12/30/2026 10:00:00 AM"}, {4, "12/30/2026 11:00:00 AM"}, {5, "OCAMPO"}, {6, ""},
          {8, "Result of 750002."}}},
        {ResultsStrip::kPulmonary, kProcedures[2],
         " |Trans. No |Exam. Name               |Trans. Date        |Result Date       |DR. Lastname |DR. Firstname "
         "|DR. Middlename |Interpretation",
         {1000, 3000, 2000, 2000, 1500, 1500, 1500, 1500}, 1, "760001",
         {{5, "VILLANUEVA"}, {6, "RAMON"}, {7, "ESTRADA"}, {8, "Result of 760001."}}},
        {ResultsStrip::kNeurology, kProcedures[3],
         " |Exam. No  |Exam. Name               |Trans. Date        |Charge Slip|Request No.|Section|File Number",
         {1000, 3000, 2000, 1000, 1000, 1000, 1000}, 7, "EMG-26-0102|EEG-26-0101",
         {{1, "EMG"}, {2, "EXAM EMG-26-0102"}, {3, "12/30/2026 08:00:00 AM"}, {4, "CS-EMG-26-0102"},
          {5, "Q-EMG-26-0102"}, {6, "B"}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.procedure);
        opened(c.tab);
        // Found by its type, as the tab classes hold their list under different member names.
        const FlexGrid *grid = f.strip().departmentTab(c.tab)->findChild<FlexGrid *>();
        ASSERT_TRUE(grid);
        EXPECT_EQ(headings(*grid), QString::fromLatin1(c.headings));
        EXPECT_EQ(grid->colWidth(0), 1);
        EXPECT_EQ(addedWidths(*grid), c.widths);
        EXPECT_TRUE(grid->isEnabled());
        EXPECT_EQ(column(*grid, c.keyColumn), QString::fromLatin1(c.keys)) << "another patient's and unreleased are left out";
        for (const auto &[col, text] : c.cells)
            EXPECT_EQ(grid->textMatrix(1, col), QString::fromUtf8(text)) << col;
        // Compares the whole record of calls: one call with one argument. A second read or an
        // additional argument would fail here.
        EXPECT_EQ(f.db().faults().callsOf(QString::fromLatin1(c.procedure)), QList<ValueList>({{Value("260400")}}));
        // Visited again, it is not read again.
        f.visit(ResultsStrip::kXray);
        // Leaving for the x-ray tab and coming back must not load again, so the count stays at 1.
        f.visit(c.tab);
        EXPECT_EQ(f.db().faults().callsOf(QString::fromLatin1(c.procedure)).size(), 1);
        close();
    }
}

TEST_F(DepartmentTabs, ADepartmentWithoutResultsGivesADisabledListWithOneEmptyRow)
{
    // The tables are emptied before the chart opens, because the list is filled at the tab's first
    // visit.
    f.db().execute(QStringLiteral("DELETE FROM STATION.tbDeptResult"));
    f.db().execute(QStringLiteral("DELETE FROM STATION.tbNeuroExam"));
    for (int tab = ResultsStrip::kRehabMedicine; tab <= ResultsStrip::kNeurology; ++tab) {
        SCOPED_TRACE(tab);
        opened(tab);
        const FlexGrid *grid = f.strip().departmentTab(tab)->findChild<FlexGrid *>();
        // Two rows are the headings and one blank row. Code that asks whether there are results
        // can therefore not go by a row count above 1; the blank cell and the disabled list tell
        // the difference.
        EXPECT_EQ(grid->rows(), 2);
        EXPECT_EQ(grid->textMatrix(1, 1), QString());
        EXPECT_FALSE(grid->isEnabled());
        close();
    }
}

// ---- the row clicks

TEST_F(DepartmentTabs, TheRehabilitationRowClickShowsItsResultEvaluationAndEndorsement)
{
    opened(ResultsStrip::kRehabMedicine);
    RehabResultTab &tab = *f.strip().rehabTab();
    EXPECT_EQ(tab.lblPT->text(), QStringLiteral("List of Examinations"));
    const char *const frames[] = {"Result", "Initial Evaluation", "Endorsement"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(tab.fraPT[i]->title(), QString::fromLatin1(frames[i]));
        EXPECT_TRUE(tab.txtPT[i]->isReadOnly());
        EXPECT_EQ(tab.txtPT[i]->text(), QString());
    }
    // Row 2 is the older result, 740001. Clicking it and not the top row shows that the details
    // follow the clicked row.
    testui::clickCell(*tab.mshflexPT, 2, 1);
    EXPECT_EQ(tab.txtPT[RehabResultTab::kResult]->text(), QStringLiteral("Result of 740001."));
    EXPECT_EQ(tab.txtPT[RehabResultTab::kInitialEvaluation]->text(), QStringLiteral("Evaluation of 740001."));
    EXPECT_EQ(tab.txtPT[RehabResultTab::kEndorsement]->text(), QStringLiteral("Endorsement of 740001."));
    testui::saveScreenshot(*f.chart(), QStringLiteral("chart-results-rehab"));

    // A refreshed list empties them until the next click.
    f.strip().Get_PTResults();
    EXPECT_EQ(tab.txtPT[RehabResultTab::kResult]->text(), QString());
}

TEST_F(DepartmentTabs, TheNuclearAndPulmonaryRowClickShowsTheDetailsAndTheReadersFullName)
{
    const struct
    {
        int tab;
        // The captions stand in a different order on the two tabs, while the boxes have the same
        // order on both: number, transaction date, result date, exam, doctor. A caption at element
        // i therefore does not belong to the box at i + 5; on the nuclear tab element 1 is "Exam.
        // Name" but element 6 holds the transaction date.
        const char *captions; // by element 0 to 4
        int row;
        // The doctor is put together as last name, " , ", first name, a blank and middle name.
        // With both given names empty the separators remain, so OCAMPO ends in a comma and two
        // blanks.
        const char *boxes;    // 5 to 9
        const char *interpretation;
        bool readOnly;
    } cases[] = {
        {ResultsStrip::kNuclear, "Trans. No.|Exam. Name|Trans. Date|Attending Dr.|Result Date", 2,
         "750001|12/29/2026 10:00:00 AM|12/29/2026 11:00:00 AM|EXAM 750001|VILLANUEVA , RAMON ESTRADA", "Result of 750001.",
         true},
        // A reader without first and middle names.
        {ResultsStrip::kNuclear, "Trans. No.|Exam. Name|Trans. Date|Attending Dr.|Result Date", 1,
         "750002|12/30/2026 10:00:00 AM|12/30/2026 11:00:00 AM|EXAM 750002|OCAMPO ,  ", "Result of 750002.", true},
        {ResultsStrip::kPulmonary, "Trans. No.|Trans. Date|Result Date|Exam. Name|Doctor", 1,
         "760001|12/30/2026 07:00:00 AM|12/30/2026 08:00:00 AM|EXAM 760001|VILLANUEVA , RAMON ESTRADA", "Result of 760001.",
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.boxes);
        opened(c.tab);
        // Unchecked cast, valid for the nuclear and pulmonary tabs, which are the ones in the
        // table above.
        ReadingResultTab &tab = *static_cast<ReadingResultTab *>(f.strip().departmentTab(c.tab));
        QStringList captions, boxes;
        for (int i = 0; i < 5; ++i)
            captions << tab.info[i]->text();
        EXPECT_EQ(captions.join(u'|'), QString::fromLatin1(c.captions));
        testui::clickCell(*tab.list, c.row, 1);
        for (int box = ReadingResultTab::kTransNoBox; box <= ReadingResultTab::kDoctorBox; ++box)
            boxes << tab.info[box]->text();
        EXPECT_EQ(boxes.join(u'|'), QString::fromLatin1(c.boxes));
        EXPECT_EQ(tab.interpretation->text(), QString::fromLatin1(c.interpretation));
        EXPECT_EQ(tab.interpretation->isReadOnly(), c.readOnly);
        close();
    }
}

TEST_F(DepartmentTabs, WhatIsTypedIntoThePulmonaryInterpretationIsLostAtTheNextClickOrLoad)
{
    opened(ResultsStrip::kPulmonary);
    ReadingResultTab &tab = *f.strip().pulmonaryTab();
    testui::clickCell(*tab.list, 1, 1);
    tab.interpretation->setText(QStringLiteral("typed by the nurse"));
    // Clicking the row that is already selected still fills the box again, so the typed text is
    // replaced.
    testui::clickCell(*tab.list, 1, 1);
    EXPECT_EQ(tab.interpretation->text(), QStringLiteral("Result of 760001."));
    tab.interpretation->setText(QStringLiteral("typed by the nurse"));
    tab.buttons[ReadingResultTab::kRefresh]->click();
    EXPECT_EQ(tab.interpretation->text(), QString());
    // The stored result is still the old one, so neither the click nor the refresh wrote the typed
    // text back.
    EXPECT_EQ(f.database().scalar(QStringLiteral("SELECT Result FROM STATION.tbDeptResult WHERE RequestNum = '760001'")).toString(),
              QStringLiteral("Result of 760001."));
}

// ---- the buttons

TEST_F(DepartmentTabs, RefreshReloadsAndExitIsTheChartsExit)
{
    const struct
    {
        int tab, refresh, exit;
        // The buttons are found by their full caption, access key mark included: "Exit" would not
        // match the nuclear tab's "&Exit".
        const char *exitCaption;
        int family;
    } cases[] = {
        {ResultsStrip::kNuclear, ReadingResultTab::kRefresh, ReadingResultTab::kExit, "&Exit", 1},
        {ResultsStrip::kPulmonary, ReadingResultTab::kRefresh, ReadingResultTab::kExit, "Exit", 2},
        {ResultsStrip::kNeurology, NeurologyResultTab::kRefresh, NeurologyResultTab::kExit, "Exit", 3},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.exitCaption);
        opened(c.tab);
        DepartmentResultTab *tab = f.strip().departmentTab(c.tab);
        const QList<QPushButton *> buttons = tab->findChildren<QPushButton *>();
        // A caption that is not found is recorded as a failure and the first button is returned,
        // so the caller gets a button and not a null pointer.
        auto button = [&](const QString &caption) {
            for (QPushButton *b : buttons)
                if (b->text() == caption)
                    return b;
            ADD_FAILURE() << caption.toStdString();
            return buttons.first();
        };
        const FlexGrid *grid = tab->findChild<FlexGrid *>();
        const int rows = grid->rows();
        // Adds one row to each of the two tables, whichever tab is tested. The tab lists just one
        // of them, so its row count grows by one: in the neurology pass the added result goes to
        // pulmonary and stays out of the list.
        result("759999", c.family == 1 ? "NU" : "PA", makeDateTime(2026, 12, 31, 12), "1201");
        neuro("EMG-26-0199", "B", makeDateTime(2026, 12, 31, 12));
        button(QStringLiteral("Refresh"))->click();
        // The first call came from the visit in opened(), the second from the Refresh click.
        EXPECT_EQ(calls(c.family), 2);
        EXPECT_EQ(grid->rows(), rows + 1);

        dialogs.expectMessage(QStringLiteral("Do you want to Exit?"), QStringLiteral("Message"), Icon::Question,
                              Dialogs::Answer::No);
        button(QString::fromLatin1(c.exitCaption))->click();
        dialogs.verifyAllShown();
        // Stops the test if the chart is gone, because the grid belongs to it and is read on the
        // next line.
        ASSERT_TRUE(f.chart()) << "No leaves the chart open";
        EXPECT_EQ(grid->rows(), rows + 1);
        close();
        // The next pass inserts the same two keys again and counts from a fresh list, so the added
        // rows are removed here.
        f.db().execute(QStringLiteral("DELETE FROM STATION.tbDeptResult WHERE RequestNum = '759999'"));
        f.db().execute(QStringLiteral("DELETE FROM STATION.tbNeuroExam WHERE FileNumber = 'EMG-26-0199'"));
    }
}

TEST_F(DepartmentTabs, AFailedRefreshIsToldAndTheTabGoesOn)
{
    opened(ResultsStrip::kNuclear);
    ReadingResultTab &tab = *f.strip().nuclearTab();
    testui::clickCell(*tab.list, 1, 1);
    // Set after the tab has loaded and a row was clicked, so that the failure meets the refresh
    // and not the opening.
    f.db().faults().failAt(1, QStringLiteral("Nuclear medicine did not answer."));
    dialogs.expectMessage(QStringLiteral("Error While Loading Results  Nuclear medicine did not answer."), QString(),
                          Icon::None);
    tab.buttons[ReadingResultTab::kRefresh]->click();
    dialogs.verifyAllShown();
    // The two results listed before are gone: headings and one blank row remain, as in an empty
    // department. The detail boxes are emptied too, so no details stay without their row.
    EXPECT_EQ(tab.list->rows(), 2);
    EXPECT_EQ(tab.info[ReadingResultTab::kTransNoBox]->text(), QString());
    // The failure happens once, so the second refresh reads normally and brings both results back.
    tab.buttons[ReadingResultTab::kRefresh]->click();
    EXPECT_EQ(column(*tab.list, 1), QStringLiteral("750002|750001"));
}

// ---- the neurology View

TEST_F(DepartmentTabs, NeurologyViewIsEnabledByARowClickAndDisabledOnlyByAnEmptyLoad)
{
    opened(ResultsStrip::kNeurology);
    NeurologyResultTab &tab = *f.strip().neurologyTab();
    // The list has records here, yet View stays disabled until a row is clicked.
    EXPECT_FALSE(tab.viewButton()->isEnabled());
    testui::clickCell(*tab.mshflexNeuro, 1, 1);
    EXPECT_TRUE(tab.viewButton()->isEnabled());
    tab.cmdNeuro[NeurologyResultTab::kRefresh]->click();
    EXPECT_TRUE(tab.viewButton()->isEnabled()) << "a load that finds records leaves it";
    tab.cmdNeuro[NeurologyResultTab::kView]->click();
    EXPECT_TRUE(tab.viewButton()->isEnabled()) << "View leaves it";
    // Emptying the table is what turns the next refresh into a load without records, the one case
    // in this test that disables the button again.
    f.db().execute(QStringLiteral("DELETE FROM STATION.tbNeuroExam"));
    tab.cmdNeuro[NeurologyResultTab::kRefresh]->click();
    EXPECT_FALSE(tab.viewButton()->isEnabled());
}

TEST_F(DepartmentTabs, NeurologyViewShowsTheEEGForSectionAAndOtherwiseTheEMGWithItsTwoDataSubreports)
{
    // The section is compared without its surrounding blanks but with its case: "A" and " A " give
    // the EEG report, while "a", "B", an empty and a null section give the EMG report.
    const struct
    {
        Value section;
        const char *file;
    } cases[] = {
        {Value("A"), "EEGReport.Rpt"},
        {Value(" A "), "EEGReport.Rpt"},
        {Value("a"), "EMG-NCVReport.Rpt"},
        {Value("B"), "EMG-NCVReport.Rpt"},
        {Value(""), "EMG-NCVReport.Rpt"},
        {Value(), "EMG-NCVReport.Rpt"},
    };
    opened(ResultsStrip::kNeurology);
    NeurologyResultTab &tab = *f.strip().neurologyTab();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.section.toString().toStdString() + " " + c.file);
        // The values are written into row 1 of the list and not into the table, so one loaded
        // chart serves all cases. This has to happen before the row click and View.
        tab.mshflexNeuro->setTextMatrix(1, NeurologyResultTab::kSection, c.section.toString());
        // The blanks around the file number must be gone when it reaches the report, where
        // "EMG-26-0102" is expected.
        tab.mshflexNeuro->setTextMatrix(1, NeurologyResultTab::kFileNumber, QStringLiteral(" EMG-26-0102 "));
        testui::clickCell(*tab.mshflexNeuro, 1, 1);
        // Created anew in each pass before View is clicked, so that the check below sees just the
        // viewer of this case.
        ShownViewers shown;
        tab.cmdNeuro[NeurologyResultTab::kView]->click();
        ASSERT_EQ(shown.files(), QStringList({QString::fromLatin1(c.file)}));
        EXPECT_EQ(shown.captions(), QStringList({"Neurology Results Viewing"}));
        const Report *report = f.ws().Reports().CurrentReport();
        ASSERT_TRUE(report);
        ASSERT_EQ(report->parameterCount(), 1);
        EXPECT_EQ(report->parameterValue(0).toString(), QStringLiteral("EMG-26-0102"));
        if (QLatin1StringView(c.file) == u"EMG-NCVReport.Rpt") {
            // Each subreport takes its own two parameters, the file number and then the hospital
            // number; the main report's single parameter does not cover them.
            for (const char *sub : {"NCVDataReport", "EMGDataReport"}) {
                const Report *data = report->subreport(QString::fromLatin1(sub));
                ASSERT_TRUE(data) << sub;
                ASSERT_EQ(data->parameterCount(), 2) << sub;
                EXPECT_EQ(data->parameterValue(0).toString(), QStringLiteral("EMG-26-0102"));
                EXPECT_EQ(data->parameterValue(1).toString(), QString::fromLatin1(ChartFixture::kInHospNum));
            }
        }
        // Closes this case's viewer before the next one opens its own.
        closeViewers();
    }
}

TEST_F(DepartmentTabs, NeurologyViewOfAMissingReportIsToldAndTheTabGoesOn)
{
    opened(ResultsStrip::kNeurology);
    NeurologyResultTab &tab = *f.strip().neurologyTab();
    // The folder exists but is empty, so what is missing is the report file and not the folder.
    QTemporaryDir empty;
    f.ws().setReports(nullptr);
    f.chart()->setReportFolder(empty.path());
    // Row 2 is the older record, EEG-26-0101 with section A, hence the EEG file in the message.
    testui::clickCell(*tab.mshflexNeuro, 2, 1);
    dialogs.expectMessage(QStringLiteral("The report EEGReport.Rpt cannot be found."), QString(), Icon::Exclamation);
    ShownViewers shown;
    tab.cmdNeuro[NeurologyResultTab::kView]->click();
    dialogs.verifyAllShown();
    EXPECT_TRUE(shown.viewers().isEmpty());
    // A failed View leaves no report behind as the current one, and the button stays enabled for
    // another try.
    EXPECT_EQ(f.ws().Reports().CurrentReport(), nullptr);
    EXPECT_TRUE(tab.viewButton()->isEnabled());
}

} // namespace
