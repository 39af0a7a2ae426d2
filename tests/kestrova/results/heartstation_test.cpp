// The Heart Station tab through the chart window: its list and detail boxes,
// View's enable rules, which reports View opens for each form type and with
// which values, the package's examinations, and the viewers that stay open
// side by side.
#include "heartfixture.h"

#include "kestrova/common/reportservice.h"
#include "kestrova/common/reportviewers.h"
#include "kestrova/common/printers.h"
#include "kestrova/results/heartstationforms.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/tabstrip.h"
#include "platform/forms/textbox.h"
#include "platform/reports/report.h"
#include "platform/values/datetimes.h"
#include "support/forms/controls.h"
#include "support/forms/scripteddialogs.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using reportviewers::closeViewers;
using reportviewers::openViewers;
using reportviewers::ShownViewers;
using values::makeDateTime;
using Icon = Dialogs::Icon;

// Starts at row 1 to leave out the captions. An empty cell still adds its bar, so a blank first
// record before 831001 reads "|831001", while a single blank row reads as an empty string.
QString column(const FlexGrid &grid, int col)
{
    QStringList cells;
    for (int r = 1; r < grid.rows(); ++r)
        cells << grid.textMatrix(r, col);
    return cells.join(u'|');
}

// Relies on the box constants being consecutive, from the request to the cardiologist. Six empty
// boxes join to "|||||", the value that tests compare with for a cleared tab.
QString boxes(HeartStationTab &tab)
{
    QStringList texts;
    for (int box = HeartStationTab::kRequestBox; box <= HeartStationTab::kCardiologistBox; ++box)
        texts << tab.lblHEart[box]->text();
    return texts.join(u'|');
}

// Reads the document the viewer holds, so it tells what that window shows even after another
// report has been opened. The texts stay on separate lines, so a search matches within one line
// only.
QString shownText(frmReportViewer *viewer)
{
    const ReportDocument &doc = reportviewers::shownBy(*viewer);
    QStringList texts;
    for (int p = 0; p < doc.pageCount(); ++p)
        texts << doc.texts(p);
    return texts.join(u'\n');
}

// Holds the scripted dialogs and the fixture, and closes the viewers in the destructor body, which
// runs before either member is destroyed. Viewers left open by one test therefore do not count in
// the next.
class HeartStation : public ::testing::Test
{
protected:
    ~HeartStation() override { closeViewers(); }

    // The tab of a chart opened on View Results, its list loaded.
    HeartStationTab &opened()
    {
        // The chart has to be open before its tab can be visited. The returned reference belongs
        // to that chart, so a loop that unloads frmFinal must call opened() again for each case.
        f.openOnResults();
        f.visitHeart();
        return f.heartTab();
    }

    // Declared before the fixture, so it is built first and destroyed last, and is still there for
    // a dialog that comes up while the fixture is taken down.
    ScriptedDialogs dialogs;
    HeartFixture f;
};

// ---- the list and its details

TEST_F(HeartStation, ListsTheReleasedResultsOfTheAdmissionLatestFirstInEightColumns)
{
    // Recording has to start before the chart opens, or the list's first load would be missing
    // from the calls checked at the end.
    f.db().faults().setRecording(true);
    HeartStationTab &tab = opened();
    const FlexGrid &grid = *tab.mshflexHeart;
    ASSERT_EQ(grid.cols(), 8) << "the bar after the last caption adds no column";
    const char *const captions[] = {" ", "Trans. No ", "Exam. Name               ", "Trans. Date        ",
                                    "Result Date       ", "FORM ", "ATTN. DOCTOR             ", "CARDIOLOGIST             "};
    // Column 0 is 1 wide and the others are that width plus the figure here, so the examination's
    // name column is expected at 3001.
    const int added[] = {0, 1000, 3000, 2000, 2000, 1000, 4000, 4000};
    EXPECT_EQ(grid.colWidth(0), 1);
    for (int c = 0; c < 8; ++c) {
        EXPECT_EQ(grid.textMatrix(0, c), QString::fromLatin1(captions[c])) << c;
        if (c > 0) {
            EXPECT_EQ(grid.colWidth(c), grid.colWidth(0) + added[c]) << c;
        }
    }
    EXPECT_TRUE(grid.isEnabled());
    // The result dates run from 30 December 09:00 back to 29 December 10:00. The five examinations
    // inside the package, the other admission's 830109 and the unreleased 830110 must not appear.
    EXPECT_EQ(column(grid, 1), QStringLiteral("830103|830102|830101"));
    EXPECT_EQ(column(grid, 2), QStringLiteral("EXAM HSPK|EXAM CDUS|EXAM 2DED"));
    EXPECT_EQ(column(grid, 5), QStringLiteral("|C|A")) << "a package has no form";
    // Row 2 is 830102, with its result at 14:00. The fixture puts the transaction two hours
    // earlier, so the two date columns cannot be swapped unnoticed.
    EXPECT_EQ(grid.textMatrix(2, 3), QStringLiteral("12/29/2026 12:00:00 PM"));
    EXPECT_EQ(grid.textMatrix(2, 4), QStringLiteral("12/29/2026 02:00:00 PM"));
    EXPECT_EQ(grid.textMatrix(2, 6), QStringLiteral("DELA CRUZ, JOSE MARIANO"));
    EXPECT_EQ(grid.textMatrix(2, 7), QStringLiteral("CRUZ, EMMANUEL TAN"));
    // Compares the whole list of calls, so it also requires that opening the tab loads the list
    // once, with the admission number as the only argument.
    EXPECT_EQ(f.db().faults().callsOf(QStringLiteral("STATION..Nurse_GetHrt")), QList<ValueList>({{Value("260400")}}));
}

TEST_F(HeartStation, ListsAsManyRowsAsRecordsAndDisablesAListWithoutAny)
{
    // The grid keeps one blank row under its captions, so no record and one record both give 2
    // rows and only the enabled state separates them. Two records give 3 rows.
    const struct
    {
        const char *what;
        std::vector<const char *> requests; // released single results, oldest first
        int rows;
        const char *requestNos;
        bool enabled;
    } cases[] = {
        {"no record", {}, 2, "", false},
        {"one record", {"831001"}, 2, "831001", true},
        {"two records", {"831001", "831002"}, 3, "831002|831001", true},
        {"an empty number first", {"831001", ""}, 3, "|831001", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the fixture's own results before the chart is opened, so the list holds the rows
        // of this case only.
        f.db().execute(QStringLiteral("DELETE FROM STATION.tbHSResult"));
        // Each further request is an hour later than the one before it, so the list shows them in
        // reverse: 831001 then 831002 comes out as "831002|831001".
        int hour = 1;
        for (const char *r : c.requests)
            f.heart(r, "ECG", Value("I"), makeDateTime(2026, 12, 31, hour++));
        HeartStationTab &tab = opened();
        EXPECT_EQ(tab.mshflexHeart->rows(), c.rows);
        EXPECT_EQ(column(*tab.mshflexHeart, 1), QString::fromLatin1(c.requestNos));
        EXPECT_EQ(tab.mshflexHeart->isEnabled(), c.enabled);
        EXPECT_EQ(boxes(tab), QStringLiteral("|||||"));
        EXPECT_FALSE(tab.viewButton()->isEnabled());
        // The chart is dropped and pending events are run, so the next case starts with a newly
        // opened chart and not with the state this one left behind.
        f.ws().forms().unload<frmFinal>();
        QApplication::processEvents();
    }
}

TEST_F(HeartStation, ARowClickShowsItsDetailsUnderTheirCaptions)
{
    HeartStationTab &tab = opened();
    const char *const captions[] = {"Request No.", "Exam. Date", "Result Date", "Exam. Name", "Attending Doctor", "Cardiologist"};
    // Indexes 0 to 5 of the label array are the captions. The boxes that show a row's details are
    // in the same array and are reached by the named constants.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(tab.lblHEart[i]->text(), QString::fromLatin1(captions[i])) << i;
    // Row 3 is the oldest result, 830101, with its result at 10:00 and its transaction at 08:00.
    // The different hours show which of the two dates each box holds.
    f.clickHeartRow(3);
    // The box captioned "Exam. Date" shows the Trans. Date column.
    EXPECT_EQ(boxes(tab), QStringLiteral("830101|12/29/2026 08:00:00 AM|12/29/2026 10:00:00 AM|EXAM 2DED|"
                                         "DELA CRUZ, JOSE MARIANO|CRUZ, EMMANUEL TAN"));
    f.clickHeartRow(1);
    EXPECT_EQ(tab.lblHEart[HeartStationTab::kRequestBox]->text(), QStringLiteral("830103"));
    testui::saveScreenshot(*f.chart(), QStringLiteral("chart-results-heart"));
}

// Runs short sequences of user steps, each on a new chart, and then compares the button and the
// number of open viewers. Row 2 is used throughout because its form C opens two reports, so a
// working View leaves two viewers.
TEST_F(HeartStation, ViewIsEnabledByARowClickAndDisabledByViewRefreshAndALoad)
{
    enum Step { Click, DoubleClick, View, Refresh, LeaveAndReturn, LoadByCode };
    const struct
    {
        const char *what;
        std::vector<Step> steps;
        bool enabled;
        int viewers;
    } cases[] = {
        {"as the chart opens", {}, false, 0},
        {"a click", {Click}, true, 0},
        {"a double-click, as a click", {DoubleClick}, true, 0},
        {"a click and View", {Click, View}, false, 2},
        {"View twice after one click", {Click, View, View}, false, 2},
        {"a click and Refresh", {Click, Refresh}, false, 0},
        {"a click, another tab and back", {Click, LeaveAndReturn}, true, 0},
        {"the loader leaves it as it is", {Click, LoadByCode}, true, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        HeartStationTab &tab = opened();
        ShownViewers shown;
        for (Step s : c.steps) {
            switch (s) {
            case Click:
                f.clickHeartRow(2);
                break;
            case DoubleClick:
                testui::doubleClickCell(*tab.mshflexHeart, 2, 1);
                break;
            case View:
                // click() does nothing on a disabled button. In the case that presses View twice,
                // the second press therefore adds no viewers and the count stays at 2.
                f.pressHeart(HeartStationTab::kView);
                break;
            case Refresh:
                f.pressHeart(HeartStationTab::kRefresh);
                break;
            case LeaveAndReturn:
                f.visit(ResultsStrip::kXray);
                f.visitHeart();
                break;
            case LoadByCode:
                // Calls the loader without the Refresh button. The button's state is kept here but
                // lost in the Refresh case, so the disabling belongs to the button's action and
                // not to the load.
                f.strip().Get_HeartResults();
                break;
            }
        }
        EXPECT_EQ(tab.viewButton()->isEnabled(), c.enabled);
        EXPECT_EQ(shown.viewers().size(), c.viewers);
        // Closes this case's viewers before the next one counts its own.
        closeViewers();
        f.ws().forms().unload<frmFinal>();
        QApplication::processEvents();
    }
}

TEST_F(HeartStation, RefreshEmptiesTheBoxesAndRebuildsTheList)
{
    HeartStationTab &tab = opened();
    f.clickHeartRow(2);
    ASSERT_EQ(tab.lblHEart[HeartStationTab::kRequestBox]->text(), QStringLiteral("830102"));
    // Added after the list was loaded, so 831001 can appear only if Refresh reads the database
    // again. Its result is the latest, which puts it at the top.
    f.heart("831001", "ECG", Value("I"), makeDateTime(2026, 12, 31, 10));
    f.pressHeart(HeartStationTab::kRefresh);
    EXPECT_EQ(boxes(tab), QStringLiteral("|||||"));
    EXPECT_EQ(column(*tab.mshflexHeart, 1), QStringLiteral("831001|830103|830102|830101"));
    EXPECT_FALSE(tab.viewButton()->isEnabled());
}

TEST_F(HeartStation, AFailedLoadIsToldAndTheTabGoesOn)
{
    HeartStationTab &tab = opened();
    f.clickHeartRow(1);
    // Set after the chart is open and the row is clicked, so the call that fails is the one
    // Refresh makes, not an earlier load.
    f.db().faults().failAt(1, QStringLiteral("The heart station did not answer."));
    dialogs.expectMessage(QStringLiteral("Error While Loading Results  The heart station did not answer."), QString(),
                          Icon::None);
    f.pressHeart(HeartStationTab::kRefresh);
    dialogs.verifyAllShown();
    // A failed load leaves the captions and one blank row, the same as an empty list, and not the
    // rows from before.
    EXPECT_EQ(tab.mshflexHeart->rows(), 2);
    EXPECT_EQ(tab.mshflexHeart->textMatrix(1, 1), QString());
    EXPECT_FALSE(tab.viewButton()->isEnabled());
    // The failure was set for one call only, so this second press must succeed and bring the rows
    // back without reopening the chart.
    f.pressHeart(HeartStationTab::kRefresh);
    EXPECT_EQ(column(*tab.mshflexHeart, 1), QStringLiteral("830103|830102|830101"));
}

TEST_F(HeartStation, ExitIsTheChartsExit)
{
    HeartStationTab &tab = opened();
    f.clickHeartRow(2);
    // The question is answered with No, which is why the chart, the clicked row's boxes and the
    // enabled View button are all expected to be unchanged.
    dialogs.expectMessage(QStringLiteral("Do you want to Exit?"), QStringLiteral("Message"), Icon::Question,
                          Dialogs::Answer::No);
    f.pressHeart(HeartStationTab::kExit);
    dialogs.verifyAllShown();
    ASSERT_TRUE(f.chart());
    EXPECT_TRUE(tab.viewButton()->isEnabled()) << "a chart left open is unchanged";
    EXPECT_EQ(tab.lblHEart[HeartStationTab::kRequestBox]->text(), QStringLiteral("830102"));
}

// ---- what View opens

TEST_F(HeartStation, ViewOpensTheReportsOfTheRowsFormTypeEachInAViewerOfItsOwn)
{
    // Several letters share files: F opens the same pair as C, and M the same report as H. The
    // last rows fix how the form is matched: spaces around it are ignored, but "a" is not "A" and
    // "AB" is not taken for its first letter.
    const struct
    {
        const char *form;
        QStringList files, captions;
    } cases[] = {
        {"A", {"Exam_2DEcho_Adult.rpt"}, {"Echocardiographic Report"}},
        {"B", {"AbdominalAorta2.rpt"}, {"Abdominal Aorta Examination"}},
        {"C", {"Carotid.rpt", "Carotid2.rpt"}, {"Carotid Examination", "Carotid Examination"}},
        {"D", {"ArterialLower.rpt", "ArterialLower2.rpt"}, {"Arterial Lower Evaluation", "Arterial Duplex Scan"}},
        {"E", {"ArterialUpper.rpt", "ArterialUpper2.rpt"}, {"Arterial Evaluation", "Arterial Duplex Scan"}},
        {"F", {"Carotid.rpt", "Carotid2.rpt"}, {"Carotid Examination", "Carotid Examination"}},
        {"G", {"RenalArtery.rpt"}, {"Renal Artery Duplex Scan"}},
        {"H", {"Transcranial.rpt"}, {"Transcranial Ultrasonography"}},
        {"I", {"ResultECG.rpt"}, {"ECG Examination"}},
        {"J", {"Exam_Hemodynamic.rpt"}, {"Hemodynamic Lumeric Laboratory"}},
        {"K", {"VenousUpper.rpt"}, {"Venous Upper Examination"}},
        {"L", {"VenousLower.rpt"}, {"VenousLower"}},
        {"M", {"Transcranial.rpt"}, {"Transcranial Ultrasonography"}},
        {" A ", {"Exam_2DEcho_Adult.rpt"}, {"Echocardiographic Report"}},
        {"N", {}, {}},
        {"T", {}, {}},
        {"a", {}, {}},
        {"Z", {}, {}},
        {"AB", {}, {}},
    };
    HeartStationTab &tab = opened();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.form);
        // Changes the grid's cell and not the stored result, so the case passes only if View takes
        // the form from the listed row. The request stays 830101, whatever letter is put in.
        tab.mshflexHeart->setTextMatrix(3, HeartStationTab::kForm, QString::fromLatin1(c.form));
        f.clickHeartRow(3);
        ShownViewers shown;
        f.pressHeart(HeartStationTab::kView);
        EXPECT_EQ(shown.files(), c.files);
        EXPECT_EQ(shown.captions(), c.captions);
        // View ends disabled after each press, also for letters that open nothing, so each case
        // has to click the row again.
        EXPECT_FALSE(tab.viewButton()->isEnabled());
        closeViewers();
    }
    dialogs.verifyAllShown(); // and no message for the letters without reports
}

// Calls heartReportCalls() directly, without a chart. The request goes in with spaces around it
// and must come out trimmed, while the spaces in the name, age and room are passed through
// unchanged.
TEST_F(HeartStation, EachFormTypeIsOpenedWithItsOwnValues)
{
    HeartViewContext c;
    c.hospitalAddress = QStringLiteral("214 Rizal Avenue, San Isidro City");
    c.patientName = QStringLiteral("BAUTISTA, CARMELITA LOPEZ ");
    c.patientAddress = QStringLiteral("12 RIZAL ST., SAN ISIDRO CITY");
    c.age = QStringLiteral(" 46");
    c.sex = QStringLiteral("F");
    c.room = QStringLiteral("301 ");
    c.attendingDoctor = QStringLiteral("DELA CRUZ, JOSE MARIANO");
    c.cardiologist = QStringLiteral("CRUZ, EMMANUEL TAN");
    const QString request = QStringLiteral("830101");
    // Fifteen values: the request number stands at index 1 and again at 14, the room at 11, and
    // indexes 7 to 10, 12 and 13 are empty. The cardiologist is not among them.
    const ValueList single = {c.hospitalAddress, request, c.patientName, c.patientAddress, c.age, c.sex, c.attendingDoctor,
                              "", "", "", "", c.room, "", "", request};
    // Eleven values: the request number is at both ends, the room comes before the attending
    // doctor, and the cardiologist is at index 9. The hospital's address is left out.
    const ValueList package = {request, c.patientName, c.patientAddress, c.age, c.sex, c.room, c.attendingDoctor,
                               "", "", c.cardiologist, request};
    const struct
    {
        const char *what, *form;
        HeartEchoList list;
        std::vector<ValueList> values; // a report's each
    } cases[] = {
        {"the echo of a single result", "A", HeartEchoList::SingleView, {single}},
        {"the echo of a package", "A", HeartEchoList::Package, {package}},
        {"the hemodynamic study", "J", HeartEchoList::SingleView,
         {{request, c.patientName, c.attendingDoctor, c.cardiologist}}},
        {"the hemodynamic study of a package", "J", HeartEchoList::Package,
         {{request, c.patientName, c.attendingDoctor, c.cardiologist}}},
        {"a pair, each its number", "D", HeartEchoList::SingleView, {{request}, {request}}},
        {"a single report", "K", HeartEchoList::Package, {{request}}},
        {"no report", "N", HeartEchoList::SingleView, {}},
    };
    // In these cases the list kind changes the values of form A only: the hemodynamic study gets
    // the same four with either kind. A pair passes the bare number to both of its reports.
    for (const auto &k : cases) {
        SCOPED_TRACE(k.what);
        const QList<HeartReportCall> calls = heartReportCalls(QString::fromLatin1(k.form), QStringLiteral(" 830101  "), c, k.list);
        ASSERT_EQ(calls.size(), qsizetype(k.values.size()));
        for (qsizetype i = 0; i < calls.size(); ++i) {
            EXPECT_EQ(calls[i].values, k.values[size_t(i)]);
            // The path is built with backslashes below the application's folder, so code that
            // needs the bare file name has to split it on that character.
            EXPECT_TRUE(calls[i].path.startsWith(QCoreApplication::applicationDirPath() + QStringLiteral("\\Reports\\")))
                << calls[i].path.toStdString();
        }
    }
}

TEST_F(HeartStation, TheSingleEchoViewPassesTheChartsHeaderAndTheClickedRowsDoctors)
{
    HeartStationTab &tab = opened();
    // The address is taken from the workstation's chart data and not from a box on the tab, so it
    // is set here before viewContext() reads it.
    f.ws().ChartPatientExtras.PatientAddress = QStringLiteral("12 RIZAL ST., BRGY. SAN ROQUE");
    f.clickHeartRow(3);
    const HeartViewContext c = tab.viewContext();
    EXPECT_EQ(c.hospitalAddress, QStringLiteral("214 Rizal Avenue, San Isidro City"));
    // Compared with the chart's own boxes and not with fixed texts, so the check holds however the
    // chart formats the name, age, sex and room.
    EXPECT_EQ(c.patientName, f.chart()->txtPatient->text());
    EXPECT_EQ(c.patientAddress, QStringLiteral("12 RIZAL ST., BRGY. SAN ROQUE"));
    EXPECT_EQ(c.age, f.chart()->txtAge->text());
    EXPECT_EQ(c.sex, f.chart()->txtSex->text());
    EXPECT_EQ(c.room, f.chart()->txtRoom->text());
    EXPECT_EQ(c.attendingDoctor, QStringLiteral("DELA CRUZ, JOSE MARIANO"));
    EXPECT_EQ(c.cardiologist, QStringLiteral("CRUZ, EMMANUEL TAN"));

    f.pressHeart(HeartStationTab::kView);
    ASSERT_EQ(openViewers().size(), 1);
    const Report *current = f.ws().Reports().CurrentReport();
    ASSERT_TRUE(current);
    // Fifteen parameters mean that the single view's list was used. Values 1 and 14 are checked
    // because both have to carry the request number.
    ASSERT_EQ(current->parameterCount(), 15);
    EXPECT_EQ(current->parameterValue(0).toString(), QStringLiteral("214 Rizal Avenue, San Isidro City"));
    EXPECT_EQ(current->parameterValue(1).toString(), QStringLiteral("830101"));
    EXPECT_EQ(current->parameterValue(14).toString(), QStringLiteral("830101"));
    // The value passed was "CRUZ, EMMANUEL TAN", but the page must show "EMMANUEL T. CRUZ, M.D.",
    // so this also checks the text that the report makes from the stored doctor.
    const QString form = shownText(openViewers().first());
    for (const char *expected : {"ECHOCARDIOGRAPHIC REPORT", "BAUTISTA, CARMELITA LOPEZ", "830101", "Findings of 830101.",
                                 "Impression of 830101.", "EMMANUEL T. CRUZ, M.D."})
        EXPECT_TRUE(form.contains(QString::fromLatin1(expected))) << expected << "\n" << form.toStdString();
}

TEST_F(HeartStation, APackageShowsTheReportsOfEachExaminationInTheOrderOfTheAnswer)
{
    HeartStationTab &tab = opened();
    f.db().faults().setRecording(true);
    f.clickHeartRow(1);
    ShownViewers shown;
    f.pressHeart(HeartStationTab::kView);
    // The package's examinations are read by admission and package number, in a single call for
    // the press of View.
    EXPECT_EQ(f.db().faults().callsOf(QStringLiteral("STATION..sp_Nurse_HS_Result_PackageExams")),
              QList<ValueList>({{Value("260400"), Value("830103")}}));
    // The unknown form and the examination without one open nothing.
    EXPECT_EQ(shown.files(), QStringList({"Exam_2DEcho_Adult.rpt", "Carotid.rpt", "Carotid2.rpt", "ResultECG.rpt"}));
    EXPECT_EQ(shown.captions(), QStringList({"Echocardiographic Report", "Carotid Examination", "Carotid Examination",
                                             "ECG Examination"}));
    EXPECT_EQ(openViewers().size(), 4) << "the package's reports stay open side by side";
    EXPECT_FALSE(tab.viewButton()->isEnabled());
    // The package's echo went with the eleven values, its own number first and last.
    bool sawEcho = false;
    // The viewers are picked out by file name, so the loop does not depend on the order in which
    // they are returned. sawEcho makes sure that the echo's checks were really reached.
    for (frmReportViewer *v : openViewers()) {
        const QString text = shownText(v);
        if (reportviewers::shownBy(*v).fileName == u"Exam_2DEcho_Adult.rpt") {
            sawEcho = true;
            EXPECT_TRUE(text.contains(u"830104")) << text.toStdString();
            // The findings must be those of examination 830104. The package's own number, 830103,
            // would bring up a different record.
            EXPECT_TRUE(text.contains(u"Findings of 830104.")) << text.toStdString();
        }
        if (reportviewers::shownBy(*v).fileName == u"ResultECG.rpt") {
            EXPECT_TRUE(text.contains(u"Impression of 830108.")) << text.toStdString();
        }
    }
    EXPECT_TRUE(sawEcho);
}

TEST_F(HeartStation, APackageWithoutExaminationsOrWhoseReadFailsOpensNothing)
{
    HeartStationTab &tab = opened();
    // The examinations are deleted after the list was loaded. The package's own row has no package
    // number, so it stays both in the table and in the grid and can still be clicked.
    f.db().execute(QStringLiteral("DELETE FROM STATION.tbHSResult WHERE PackageNum = '830103'"));
    f.clickHeartRow(1);
    ShownViewers shown;
    f.pressHeart(HeartStationTab::kView);
    EXPECT_TRUE(shown.viewers().isEmpty());
    EXPECT_FALSE(tab.viewButton()->isEnabled());
    dialogs.verifyAllShown();

    // View was disabled by the press above. Without this second click the next press would do
    // nothing, and the failure and message set below would go unused.
    f.clickHeartRow(1);
    // Set after the click, so that the failing call is View's read of the package.
    f.db().faults().failAt(1, QStringLiteral("The heart station did not answer."));
    dialogs.expectMessage(QStringLiteral("Error While Viewing the Results  The heart station did not answer."), QString(),
                          Icon::None);
    f.pressHeart(HeartStationTab::kView);
    dialogs.verifyAllShown();
    EXPECT_TRUE(shown.viewers().isEmpty());
    EXPECT_FALSE(tab.viewButton()->isEnabled());
}

TEST_F(HeartStation, AReportThatFailsToOpenIsToldAndViewEndsDisabled)
{
    HeartStationTab &tab = opened();
    QTemporaryDir empty;
    // The report service is dropped before the chart is pointed at an empty folder, so the reports
    // of form C are looked for there and are not found.
    f.ws().setReports(nullptr);
    f.chart()->setReportFolder(empty.path());
    f.clickHeartRow(2);
    ShownViewers shown;
    // Two messages are expected, one for each file of the pair: a first report that fails to open
    // does not keep the second from being tried.
    for (const char *file : {"Carotid.rpt", "Carotid2.rpt"})
        dialogs.expectMessage(QStringLiteral("The report %1 cannot be found.").arg(QLatin1StringView(file)), QString(),
                              Icon::Exclamation);
    f.pressHeart(HeartStationTab::kView);
    dialogs.verifyAllShown();
    EXPECT_TRUE(shown.viewers().isEmpty());
    EXPECT_FALSE(tab.viewButton()->isEnabled());
    EXPECT_EQ(f.ws().Reports().CurrentReport(), nullptr);
}

TEST_F(HeartStation, ViewersOpenAtOnceEachKeepTheirOwnReport)
{
    opened();
    f.clickHeartRow(2);
    f.pressHeart(HeartStationTab::kView);
    ASSERT_EQ(openViewers().size(), 2);
    // The current report is only the one opened last.
    ASSERT_TRUE(f.ws().Reports().CurrentReport());
    // Row 2 has form C, which opens Carotid.rpt and then Carotid2.rpt. The second replaces the
    // first as the current report, while both viewers stay open.
    EXPECT_EQ(f.ws().Reports().CurrentReport()->fileName(), QStringLiteral("Carotid2.rpt"));
    frmReportViewer *first = nullptr, *second = nullptr;
    // The condition chooses which of the two pointers is assigned, so the viewers are told apart
    // by file name and not by their place in the list.
    for (frmReportViewer *v : openViewers())
        (reportviewers::shownBy(*v).fileName == u"Carotid.rpt" ? first : second) = v;
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(shownText(first).contains(u"DUPLEX VELOCITIES"));
    EXPECT_TRUE(shownText(second).contains(u"PLAQUES AND WAVEFORMS"));

    // Row 3 adds the echo as a third viewer, which makes it the current report. The viewer closed
    // next is therefore not the one opened last.
    f.clickHeartRow(3);
    f.pressHeart(HeartStationTab::kView);
    ASSERT_EQ(openViewers().size(), 3);
    second->close();
    // Lets the events of the closing run before the current report and the number of open viewers
    // are checked.
    QApplication::processEvents();
    EXPECT_EQ(f.ws().Reports().CurrentReport(), nullptr) << "closing any viewer releases the current report";
    ASSERT_EQ(openViewers().size(), 2);
    EXPECT_EQ(reportviewers::shownBy(*first).fileName, QStringLiteral("Carotid.rpt"));
    // The remaining carotid viewer must still show request 830102: each window keeps its own
    // document when another viewer closes and the current report is released.
    EXPECT_TRUE(shownText(first).contains(u"830102"));
}

} // namespace
