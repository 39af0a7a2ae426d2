// The chart's Laboratory tab through the chart window: the list as the
// result service answers, coloured by section; the table by exam and day
// behind it and the button that switches between them; the View buttons'
// states and what they hand the laboratory result viewer; Refresh and Exit;
// the graph of an exam over the stay.
#include "labresults.h"
#include "resultfixture.h"

#include "kestrova/chart/resultstab.h"
#include "kestrova/common/printers.h"
#include "kestrova/common/reportviewers.h"
#include "kestrova/results/clslabtabular.h"
#include "kestrova/results/laboratoryresulttab.h"
#include "platform/forms/colors.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/tabstrip.h"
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

// Joins a column's cells from row 1 down, leaving out the heading, so one comparison covers both
// content and order: "510003|510002|510001". An empty cell leaves nothing between its bars.
QString column(const FlexGrid &grid, int col)
{
    QStringList cells;
    for (int r = 1; r < grid.rows(); ++r)
        cells << grid.textMatrix(r, col);
    return cells.join(u'|');
}

// result() writes what the table by day and the viewer read, while release() writes what the list
// reads. A test can therefore change or empty one side and leave the other as it is.
class LaboratoryTab : public ::testing::Test
{
protected:
    LaboratoryTab()
    {
        // Two exams on one slip the day before, one on its own slip today.
        lab.result("510001", "CBC", makeDateTime(2026, 12, 30, 9),
                   {{"WBC", "WHITE BLOOD CELLS", 12.4, "x10^9/L", "4.5 - 11", 4.5, 11},
                    {"HGB", "HEMOGLOBIN", 10.8, "g/dL", "12 - 15.5", 12.0, 15.5}});
        // Creatinine is read on both days, 1.45 and then 0.85, which gives the table two day
        // columns with a value in each.
        lab.result("510002", "CREA", makeDateTime(2026, 12, 30, 9), {{"CREA", "CREATININE", 1.45, "mg/dL", "0.6 - 1.1", 0.6, 1.1}});
        LabResults::Result today;
        today.slip = "Z10002T";
        lab.result("510003", "CREA", makeDateTime(2026, 12, 31, 6), {{"CREA", "CREATININE", 0.85, "mg/dL", "0.6 - 1.1", 0.6, 1.1}},
                   today);
        // The three release times differ, so the list's order is settled: 12/31 07:00 comes first,
        // then 12/30 10:30, then 12/30 10:00.
        lab.release("510001", "CBC", "COMPLETE BLOOD COUNT", makeDateTime(2026, 12, 30, 10));
        lab.release("510002", "CREA", "CREATININE", makeDateTime(2026, 12, 30, 10, 30));
        lab.release("510003", "CREA", "CREATININE", makeDateTime(2026, 12, 31, 7), "Z10002T");
    }
    ~LaboratoryTab() override { closeViewers(); }

    // The visit to the tab is what loads it, so a test must make its changes to the data before
    // calling this, or use Refresh afterwards.
    frmFinal &open()
    {
        frmFinal &chart = f.openOnResults();
        f.visit(ResultsStrip::kLaboratory);
        return chart;
    }
    // Needs an open chart, and the cast trusts that the strip keeps this type at kLaboratory. Ask
    // for the tab again after opening another chart instead of keeping the reference.
    LaboratoryResultTab &tab() { return *static_cast<LaboratoryResultTab *>(f.strip().departmentTab(ResultsStrip::kLaboratory)); }
    // Row 0 is the heading, so the results start at row 1.
    void clickRow(int row) { testui::clickCell(*tab().mshflexLab, row, 2); }
    // Not the opposite of viewDisabled(): if the two buttons ever disagree, both helpers return
    // false, and a test expecting either one fails.
    bool viewEnabled() { return tab().cmdLabView[0]->isEnabled() && tab().cmdLabView[1]->isEnabled(); }
    bool viewDisabled() { return !tab().cmdLabView[0]->isEnabled() && !tab().cmdLabView[1]->isEnabled(); }

    ScriptedDialogs dialogs;
    ResultFixture f;
    // Must come after the fixture whose database it takes.
    LabResults lab{f.database()};
};

// ---- the list

TEST_F(LaboratoryTab, ListsOneResultARowInTheServicesOrderWithItsColumns)
{
    open();
    const FlexGrid &grid = *tab().mshflexLab;
    ASSERT_EQ(grid.cols(), 7);
    const char *const captions[] = {" ", "Request No.", "Result Date/Time  ", "Exam. Code  ", "Exam. Name               ",
                                    "Section Name             ", "Reference"};
    // Widths are relative to column 0, which is 1 wide: column 1 is 1 + 1000 = 1001 and column 4
    // is 4001.
    const int added[] = {0, 1000, 2000, 1000, 4000, 2000, 1000};
    EXPECT_EQ(grid.colWidth(0), 1);
    for (int c = 0; c < 7; ++c) {
        EXPECT_EQ(grid.textMatrix(0, c), QString::fromLatin1(captions[c])) << c;
        if (c > 0) {
            EXPECT_EQ(grid.colWidth(c), grid.colWidth(0) + added[c]) << c;
        }
    }
    ASSERT_EQ(grid.rows(), 4);
    // The newest release stands first. Row 1 is 510003 and row 3 is 510001, which the tests that
    // click a row rely on.
    EXPECT_EQ(column(grid, 1), QStringLiteral("510003|510002|510001"));
    EXPECT_EQ(column(grid, 3), QStringLiteral("CREA|CREA|CBC"));
    EXPECT_EQ(column(grid, 4), QStringLiteral("CREATININE|CREATININE|COMPLETE BLOOD COUNT"));
    EXPECT_EQ(column(grid, 5), QStringLiteral("BLOOD CHEMISTRY|BLOOD CHEMISTRY|HEMATOLOGY"));
    EXPECT_EQ(column(grid, 6), QStringLiteral("Z10002T|Z10001T|Z10001T"));
    // This is the release time, 10:00; the result itself was read at 09:00.
    EXPECT_EQ(grid.textMatrix(3, 2), QStringLiteral("12/30/2026 10:00:00 AM"));
    EXPECT_TRUE(grid.isEnabled());
    // The colouring walk ends on the last row's last column.
    EXPECT_EQ(grid.row(), 3);
    // The end position matters beyond the colours: View per exam sends the grid's current row, so
    // without a click it sends the last result.
    EXPECT_EQ(grid.col(), 6);
    EXPECT_FALSE(f.ws().ChartReloadFlags.ReloadLaboratory);
    EXPECT_FALSE(tab().findChild<QWidget *>(QStringLiteral("notAvailableNote")));
}

TEST_F(LaboratoryTab, ColoursARowsCellsByItsSectionsExactName)
{
    // Blanks round the name are ignored, but case and the rest of the name count: "  HEMATOLOGY "
    // is coloured, while "Hematology" and "HEMATOLOGY II" are not.
    const struct
    {
        const char *section;
        quint32 colour; // 0: the grid's own
    } cases[] = {
        {"BLOOD CHEMISTRY", 0x00C0C0FF}, {"HEMATOLOGY", 0x008080FF},      {"SEROLOGY", 0x000080FF},
        {"HISTOPATHOLOGY", 0x0080FFFF},  {"MICBIOLOGY", 0x0080FF80},      {"BLOOD BANK", 0x00FFFF80},
        {"VIROLOGY", 0x00FF8080},        {"CLINICAL MICROSCOPY", 0x00FF80FF}, {"  HEMATOLOGY ", 0x008080FF},
        {"MICROBIOLOGY", 0},             {"Hematology", 0},               {"HEMATOLOGY II", 0},
        {"", 0},
    };
    // The fixture's own releases would mix with the cases and break the match between case i and
    // row i + 1.
    f.db().execute(QStringLiteral("DELETE FROM STATION.tbCommMasterFile WHERE DeptCode = 'LB'"));
    int n = 0;
    for (const auto &c : cases) {
        const QString id = QStringLiteral("S%1").arg(n);
        f.database().insert(QStringLiteral("BUILD_FILE.tbCoLabSection"), {{"LabSectionID", Value(id)}, {"LabSection", Value(c.section)}});
        f.database().insert(QStringLiteral("BUILD_FILE.tbCoLabExam"),
                            {{"LabExamID", Value(QStringLiteral("E%1").arg(n))}, {"LabExam", Value("AN EXAM")}, {"LabSectionID", Value(id)}});
        // Each case is released a minute before the previous one, at 00:59, 00:58 and so on, so a
        // list with the newest first keeps the order of the cases. The temporary byte arrays live
        // until the call returns.
        lab.release(QStringLiteral("5200%1").arg(n, 2, 10, QChar(u'0')).toLatin1().constData(),
                    QStringLiteral("E%1").arg(n).toLatin1().constData(), "AN EXAM", makeDateTime(2026, 12, 31, 0, 59 - n));
        ++n;
    }
    open();
    const FlexGrid &grid = *tab().mshflexLab;
    ASSERT_EQ(grid.rows(), n + 1);
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(cases[i].section);
        const int row = i + 1;
        // The cell keeps the section's name as stored, blanks included; they are only ignored when
        // the colour is chosen.
        ASSERT_EQ(grid.textMatrix(row, 5), QString::fromLatin1(cases[i].section));
        for (int c = 1; c <= 6; ++c) {
            const QColor expected = cases[i].colour ? forms::bgrColor(cases[i].colour) : grid.backColor();
            EXPECT_EQ(grid.cellBackColor(row, c), expected) << c;
        }
        EXPECT_FALSE(cases[i].colour && grid.cellBackColor(row, 0) == forms::bgrColor(cases[i].colour)) << "column 0 stays";
        // Asks the rule directly, without the grid: a section without a colour gives an empty
        // optional, not a colour of 0.
        EXPECT_EQ(LaboratoryResultTab::sectionColour(QString::fromLatin1(cases[i].section)).has_value(), cases[i].colour != 0);
    }
}

TEST_F(LaboratoryTab, ARefreshGivesARowNoColourItsPreviousLoadLeftAndEmptiesNullCells)
{
    open();
    FlexGrid &grid = *tab().mshflexLab;
    ASSERT_EQ(grid.cellBackColor(3, 1), forms::bgrColor(0x008080FF)) << "the blood count is haematology";
    // Now the newest result is of a section without a colour, with no slip.
    f.database().insert(QStringLiteral("BUILD_FILE.tbCoLabExam"),
                        {{"LabExamID", Value("XYZ")}, {"LabExam", Value("SEND-OUT TEST")}, {"LabSectionID", Value("MB")}});
    // Row 3 is taken away and its place filled by 510009. Released on 12/29 at 08:00, that one is
    // older than the other two and lands on row 3, where the coloured cells were.
    f.db().execute(QStringLiteral("DELETE FROM STATION.tbCommMasterFile WHERE RequestNum = '510001'"));
    // Written directly and not through release(), which puts in a slip; leaving the column out
    // here gives the Null that must come out as an empty cell.
    f.database().insert(QStringLiteral("STATION.tbCommMasterFile"),
                        {{"RequestNum", Value("510009")}, {"DeptCode", Value("LB")}, {"StationID", Value("ZTK")},
                         {"IDNum", Value(LabResults::kIdNum)}, {"ExamID", Value("XYZ")}, {"ExamName", Value("SEND-OUT TEST")},
                         {"VerifiedDate", Value(makeDateTime(2026, 12, 29, 8))}});
    tab().cmdExitResultL[LaboratoryResultTab::kRefresh]->click();
    ASSERT_EQ(grid.rows(), 4);
    EXPECT_EQ(grid.textMatrix(3, 1), QStringLiteral("510009"));
    EXPECT_EQ(grid.textMatrix(3, 6), QString()) << "a Null slip";
    for (int c = 1; c <= 6; ++c)
        EXPECT_NE(grid.cellBackColor(3, c), forms::bgrColor(0x008080FF)) << c;
}

TEST_F(LaboratoryTab, APatientWithoutResultsGetsAnEmptyDisabledListAndNoWayToTheTable)
{
    // Both sources have to be emptied, since the list reads the releases and the table reads the
    // results.
    f.db().execute(QStringLiteral("DELETE FROM STATION.tbCommMasterFile WHERE DeptCode = 'LB'"));
    f.db().execute(QStringLiteral("DELETE FROM LABORATORY.tbLabResult"));
    open();
    const FlexGrid &grid = *tab().mshflexLab;
    // An empty list still has its heading and one blank row. It is disabled, so a click on that
    // blank row cannot turn the View buttons on.
    ASSERT_EQ(grid.rows(), 2);
    EXPECT_EQ(grid.textMatrix(1, 1), QString());
    EXPECT_FALSE(grid.isEnabled());
    EXPECT_TRUE(viewDisabled());
    EXPECT_FALSE(tab().cmdTabular->isEnabled());
    EXPECT_EQ(tab().mshflexLabTabular->rows(), 3);
}

// ---- the switch between the list and the table, and the View buttons

TEST_F(LaboratoryTab, TheToggleAndTheViewButtonsFollowTheirRules)
{
    enum Step { Click, Toggle, Refresh, EmptyRefresh };
    // View goes on with a click on a row or a return to the list, and off with a load, a refresh
    // or the change to the table. The toggle depends only on whether the table has results.
    const struct Case
    {
        const char *what;
        std::vector<Step> steps;
        bool view, tableShown, toggleEnabled;
        const char *caption;
    } cases[] = {
        {"after the load", {}, false, false, true, "View Tabular Format"},
        {"a row clicked", {Click}, true, false, true, "View Tabular Format"},
        {"to the table", {Click, Toggle}, false, true, true, "View Complete List"},
        {"and back without a click", {Toggle, Toggle}, true, false, true, "View Tabular Format"},
        {"a refresh on the list", {Click, Refresh}, false, false, true, "View Tabular Format"},
        {"a refresh on the table keeps it", {Toggle, Refresh}, false, true, true, "View Complete List"},
        {"a refresh that empties the table", {Toggle, EmptyRefresh}, false, true, false, "View Complete List"},
        {"a disabled toggle keeps the emptied table", {Toggle, EmptyRefresh, Toggle}, false, true, false, "View Complete List"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Every case gets a database and a chart of its own, so no step or deletion reaches the
        // next one.
        ResultFixture fixture;
        LabResults l(fixture.database());
        l.result("510001", "CREA", makeDateTime(2026, 12, 30, 9), {{"CREA", "CREATININE", 1.2, "mg/dL", "0.6 - 1.1"}});
        l.release("510001", "CREA", "CREATININE", makeDateTime(2026, 12, 30, 10));
        fixture.openOnResults();
        fixture.visit(ResultsStrip::kLaboratory);
        auto &t = *static_cast<LaboratoryResultTab *>(fixture.strip().departmentTab(ResultsStrip::kLaboratory));
        for (Step s : c.steps) {
            switch (s) {
            case Click:
                testui::clickCell(*t.mshflexLab, 1, 2);
                break;
            case Toggle:
                testui::click(*t.cmdTabular);
                break;
            // Removes the results but not the release, then refreshes like the step below it. The
            // list keeps its source while the table loses its own, and only the toggle is
            // disabled.
            case EmptyRefresh:
                fixture.db().execute(QStringLiteral("DELETE FROM LABORATORY.tbLabResult"));
                [[fallthrough]];
            case Refresh:
                t.cmdExitResultL[LaboratoryResultTab::kRefresh]->click();
                break;
            }
        }
        EXPECT_EQ(t.cmdLabView[0]->isEnabled(), c.view);
        EXPECT_EQ(t.cmdLabView[1]->isEnabled(), c.view);
        // isVisibleTo asks whether the grid would show if the tab did, so the answer does not
        // depend on the window being on screen.
        EXPECT_EQ(t.mshflexLabTabular->isVisibleTo(&t), c.tableShown);
        EXPECT_EQ(t.mshflexLab->isVisibleTo(&t), !c.tableShown);
        EXPECT_EQ(t.cmdTabular->isEnabled(), c.toggleEnabled);
        EXPECT_EQ(t.cmdTabular->text(), QString::fromLatin1(c.caption));
        // The chart is unloaded and pending events are run while this case's fixture still exists.
        fixture.ws().forms().unload<frmFinal>();
        QApplication::processEvents();
    }
}

TEST_F(LaboratoryTab, TheTableIsFilledByTheSameLoad)
{
    open();
    const FlexGrid &table = *tab().mshflexLabTabular;
    // The table is filled while hidden, so switching to it later needs no second load.
    EXPECT_FALSE(table.isVisibleTo(&tab()));
    QStringList rows;
    for (int r = 0; r < table.rows(); ++r)
        rows << table.textMatrix(r, 0) + u'|' + table.textMatrix(r, 1) + u'|' + table.textMatrix(r, 2) + u'|'
                    + table.textMatrix(r, 3);
    // Sections stand bare and exams start with a blank. Values drop a leading zero, so 0.85 reads
    // ".85". The blood count was read on 12/30 only, which leaves its cells for 12/31 empty.
    EXPECT_EQ(rows, (QStringList{"             EXAMINATION|NORMAL VALUES|12/30/26|12/31/26", "BLOOD CHEMISTRY|||",
                                 " CREATININE|0.6 - 1.1|1.45|.85", "HEMATOLOGY|||", " WHITE BLOOD CELLS|4.5 - 11|12.4|",
                                 " HEMOGLOBIN|12 - 15.5|10.8|"}));
    EXPECT_EQ(f.ws().LabTabular->AdmissionNumber(), f.chart()->txtId->text());
}

// ---- what View hands the viewer

TEST_F(LaboratoryTab, ViewHandsTheViewerItsFourteenPropertiesInOrder)
{
    frmFinal &chart = open();
    // Boxes with blanks round them, as a box may hold them.
    chart.txtRoom->setText(QStringLiteral(" 301 "));
    // The added blanks tell apart what is trimmed and what is not: the room arrives as "301",
    // while the name and the age arrive exactly as the boxes hold them.
    chart.txtPatient->setText(chart.txtPatient->text() + u' ');
    chart.txtAge->setText(QStringLiteral(" 46"));
    clickRow(3);
    ASSERT_EQ(tab().SelectedLabReference, QStringLiteral("Z10001T"));
    // Rows 3 and 2 share the slip Z10001T but not the request, so the request sent must be that of
    // the row clicked last, 510002.
    clickRow(2);
    ComponentFaults &faults = f.ws().componentFactory().faults();
    // Show_Results comes last because it acts on the properties as they stand. Comparing the whole
    // list also catches a property set twice or one too many.
    const QStringList properties = {"CSNumber", "REQUESTNUM", "AutoPrint", "ViewMode", "SQLConnection", "HospitalNumber",
                                    "IDNumber", "RoomNumber", "Patientname", "Age", "Sex", "Status", "UserID", "StationID",
                                    "Show_Results"};
    for (int button : {LaboratoryResultTab::kPerExam, LaboratoryResultTab::kPerChargeSlip}) {
        SCOPED_TRACE(button);
        // Forgets the calls made so far, so the list holds those of this one click.
        faults.clearCalls();
        tab().cmdLabView[button]->click();
        QStringList calls;
        for (const QString &call : faults.calls())
            if (call.startsWith(QStringLiteral("Pellusk.Labresultviewer.")))
                calls << call.mid(int(qstrlen("Pellusk.Labresultviewer.")));
        EXPECT_EQ(calls, properties);
        const Pellusk::Labresultviewer &v = f.ws().LabResultViewer();
        EXPECT_EQ(v.CSNumber(), QStringLiteral("Z10001T"));
        // Per charge slip the request must be emptied, because the viewer prefers a request to a
        // slip and would otherwise show a single exam.
        EXPECT_EQ(v.REQUESTNUM(), button == 0 ? QStringLiteral("510002") : QString());
        // AutoPrint is on for a single exam, but ViewMode 0 still opens a viewer instead of
        // printing.
        EXPECT_EQ(v.AutoPrint(), button == 0);
        EXPECT_EQ(v.ViewMode(), 0);
        EXPECT_EQ(v.SQLConnection(), &f.ws().CurrentUser().SQLConnection());
        EXPECT_EQ(v.HospitalNumber(), QStringLiteral("0100001"));
        EXPECT_EQ(v.IDNumber(), QStringLiteral("260400"));
        EXPECT_EQ(v.RoomNumber(), QStringLiteral("301"));
        EXPECT_EQ(v.Patientname(), chart.txtPatient->text()) << "untrimmed";
        EXPECT_EQ(v.Age(), QStringLiteral(" 46"));
        EXPECT_EQ(v.Sex(), chart.txtSex->text());
        EXPECT_EQ(v.Status(), QString());
        EXPECT_EQ(v.UserID(), QStringLiteral("3001"));
        EXPECT_EQ(v.StationID(), QStringLiteral("ER"));
        // What it showed: the exam, or the whole slip.
        ASSERT_EQ(openViewers().size(), 1);
        const QString doc = reportviewers::shownBy(*openViewers().first()).texts(0).join(u'\n');
        EXPECT_TRUE(doc.contains(u"CREATININE"));
        // Both exams are on Z10001T, so the blood count appears only when the whole slip is shown.
        EXPECT_EQ(doc.contains(u"COMPLETE BLOOD COUNT"), button == 1);
        EXPECT_TRUE(doc.contains(chart.txtPatient->text().trimmed()));
        closeViewers();
    }
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(LaboratoryTab, BackFromTheTableViewSendsTheLastReferenceAndTheListsCurrentRow)
{
    open();
    testui::click(*tab().cmdTabular);
    // Coming back to the list turns the View buttons on without a click, so no slip has been
    // stored and the current row is still row 3, where the load left it.
    testui::click(*tab().cmdTabular);
    ASSERT_TRUE(viewEnabled());
    // No row clicked in this chart: no slip; the current row is the last.
    tab().cmdLabView[LaboratoryResultTab::kPerExam]->click();
    EXPECT_EQ(f.ws().LabResultViewer().CSNumber(), QString());
    EXPECT_EQ(f.ws().LabResultViewer().REQUESTNUM(), QStringLiteral("510001"));
    closeViewers();

    // Per charge slip sends neither a request nor, here, a slip, so the viewer has nothing to
    // choose by and says so.
    dialogs.expectMessage(QStringLiteral("There is no released laboratory result to show for this charge slip."), kMessage,
                          Icon::Information);
    tab().cmdLabView[LaboratoryResultTab::kPerChargeSlip]->click();
    dialogs.verifyAllShown();

    // A refresh keeps the slip clicked.
    clickRow(1);
    tab().cmdExitResultL[LaboratoryResultTab::kRefresh]->click();
    EXPECT_EQ(tab().SelectedLabReference, QStringLiteral("Z10002T"));
}

TEST_F(LaboratoryTab, ExitIsTheChartsExitAndNoLeavesTheTabAsItWas)
{
    frmFinal &chart = open();
    clickRow(2);
    testui::click(*tab().cmdTabular);
    EXPECT_EQ(tab().cmdExitResultL[LaboratoryResultTab::kExit]->text(), QStringLiteral("Exit"));
    // Answering No must undo nothing: the table stays in view and the slip of the clicked row 2 is
    // kept.
    dialogs.expectMessage(QStringLiteral("Do you want to Exit?"), kMessage, Icon::Question, Dialogs::Answer::No);
    tab().cmdExitResultL[LaboratoryResultTab::kExit]->click();
    dialogs.verifyAllShown();
    EXPECT_TRUE(f.ws().forms().isLoaded<frmFinal>());
    EXPECT_TRUE(tab().mshflexLabTabular->isVisibleTo(&tab()));
    EXPECT_EQ(tab().SelectedLabReference, QStringLiteral("Z10001T"));
    dialogs.expectMessage(QStringLiteral("Do you want to Exit?"), kMessage, Icon::Question, Dialogs::Answer::Yes);
    tab().cmdExitResultL[LaboratoryResultTab::kExit]->click();
    dialogs.verifyAllShown();
    // The chart is gone from here on, so neither the reference to it nor tab() may be used any
    // more.
    EXPECT_FALSE(f.ws().forms().isLoaded<frmFinal>());
    (void)chart;
}

TEST_F(LaboratoryTab, AChartOpenedForAnotherPatientStartsFromTheDesign)
{
    open();
    clickRow(1);
    testui::click(*tab().cmdTabular);
    // The new chart opens on another tab, so its laboratory tab has not loaded. It must show
    // nothing of the previous patient, and the reload flag stays set for the first visit.
    f.openOutPatient(frmFinal::kSendRequests);
    EXPECT_EQ(tab().mshflexLab->rows(), 2);
    EXPECT_EQ(tab().mshflexLab->textMatrix(1, 1), QString());
    EXPECT_TRUE(tab().mshflexLab->isVisibleTo(&tab()));
    EXPECT_FALSE(tab().mshflexLabTabular->isVisibleTo(&tab()));
    EXPECT_EQ(tab().mshflexLabTabular->textMatrix(1, 0), QString());
    EXPECT_FALSE(tab().cmdTabular->isEnabled());
    EXPECT_EQ(tab().cmdTabular->text(), QStringLiteral("View Tabular Format"));
    EXPECT_TRUE(tab().SelectedLabReference.isEmpty());
    EXPECT_TRUE(f.ws().ChartReloadFlags.ReloadLaboratory);
}

TEST_F(LaboratoryTab, AFailingLoadIsToldAndTheTabTriedAgainAtTheNextVisit)
{
    f.openOnResults();
    // Only the table's procedure fails, and it runs after the list is filled. The list therefore
    // has its rows, but the load does not count as done and the flag stays set.
    f.db().faults().failOnCall(QStringLiteral("STATION..sp_Nurse_GetPatient_LabResult_NormalValues"),
                               QStringLiteral("The laboratory server did not answer."));
    dialogs.expectMessage(QStringLiteral("Error While Loading Results  The laboratory server did not answer."), QString(),
                          Icon::None);
    f.visit(ResultsStrip::kLaboratory);
    dialogs.verifyAllShown();
    EXPECT_TRUE(f.ws().ChartReloadFlags.ReloadLaboratory);
    EXPECT_EQ(tab().mshflexLab->rows(), 4) << "the list came before the table";
    // Goes to another tab and back, so that the laboratory tab is visited afresh. The fault hit
    // one call only, and this load succeeds.
    f.visit(ResultsStrip::kXray);
    f.visit(ResultsStrip::kLaboratory);
    EXPECT_FALSE(f.ws().ChartReloadFlags.ReloadLaboratory);
    EXPECT_TRUE(tab().cmdTabular->isEnabled());
}

// ---- the graph

TEST_F(LaboratoryTab, AClickOnAnExamRowWithNormalValuesOffersItsGraph)
{
    // Haemoglobin's rows, but a heading and an exam without normal values too.
    lab.result("510004", "HGB", makeDateTime(2026, 12, 31, 8), {{"HGB", "HEMOGLOBIN", 11.6, "g/dL", "12 - 15.5", 12.0, 15.5},
                                                                 {"HCT", "HEMATOCRIT", 35.1, "%"}});
    open();
    testui::click(*tab().cmdTabular);
    FlexGrid &table = *tab().mshflexLabTabular;
    // Looks for the exact cell text, so an exam needs its leading blank: " HEMOGLOBIN" is the exam
    // and "HEMATOLOGY" the section. The -1 for a name not found is caught by the ASSERT_GT checks
    // before any click.
    auto rowOf = [&](const QString &name) {
        for (int r = 1; r < table.rows(); ++r)
            if (table.textMatrix(r, 0) == name)
                return r;
        return -1;
    };
    const int heading = rowOf(QStringLiteral("HEMATOLOGY"));
    const int hematocrit = rowOf(QStringLiteral(" HEMATOCRIT"));
    const int hemoglobin = rowOf(QStringLiteral(" HEMOGLOBIN"));
    ASSERT_GT(heading, 0);
    ASSERT_GT(hematocrit, 0);
    ASSERT_GT(hemoglobin, 0);

    // Nothing for a heading or an exam without normal values; No shows nothing.
    testui::clickCell(table, heading, 0);
    testui::clickCell(table, hematocrit, 2);
    // Scripted after the clicks on the heading and on the exam without normal values, which must
    // ask nothing. The first question belongs to the haemoglobin row.
    dialogs.expectMessage(QStringLiteral("View Graph?"), kMessage, Icon::None, Dialogs::Answer::No);
    testui::clickCell(table, hemoglobin, 0);
    dialogs.verifyAllShown();
    EXPECT_TRUE(openViewers().isEmpty());

    // Yes: the graph report for this admission and the exam's code.
    dialogs.expect({QStringLiteral("View Graph?"), kMessage, Icon::None, Dialogs::Answer::Yes, Dialogs::Buttons::YesNo});
    // A click in a day's column asks the same question as one on the name.
    testui::clickCell(table, hemoglobin, 3);
    dialogs.verifyAllShown();
    ASSERT_EQ(openViewers().size(), 1);
    frmReportViewer &viewer = *openViewers().first();
    EXPECT_EQ(viewer.windowTitle(), QString());
    EXPECT_FALSE(viewer.CRViewer1->isGroupTreeShown());
    const ReportDocument &doc = reportviewers::shownBy(viewer);
    EXPECT_EQ(doc.fileName, QStringLiteral("LaboratoryResult_InTabularFormat_Graph.rpt"));
    ASSERT_EQ(doc.charts.size(), 1u);
    const ReportChartData &chart = doc.charts[0];
    // The points are placed by when the result was read, not by when it was released, oldest
    // first.
    EXPECT_EQ(chart.categories, (QStringList{"12/30/2026 09:00:00 AM", "12/31/2026 08:00:00 AM"}));
    ASSERT_EQ(chart.series.size(), 1);
    EXPECT_EQ(chart.series[0].name, QStringLiteral("HEMOGLOBIN"));
    // x is the position among the categories: 0 for 12/30 with 10.8, and 1 for 12/31 with 11.6.
    EXPECT_EQ(chart.series[0].points, (QList<QPointF>{{0, 10.8}, {1, 11.6}}));
    EXPECT_TRUE(chart.hasRange);
    // The shaded limits are the exam's own, 12 to 15.5, and both points lie below them.
    EXPECT_EQ(chart.rangeLow, 12.0);
    EXPECT_EQ(chart.rangeHigh, 15.5);
    const QString text = doc.texts(0).join(u'\n');
    EXPECT_TRUE(text.contains(u"HEMOGLOBIN")) << text.toStdString();
    // The listing below the graph flags by the same limits: 10.8 is under 12, hence L. The request
    // number ends the line.
    EXPECT_TRUE(text.contains(u"10.8\nL\ng/dL\n12 - 15.5\n510001")) << text.toStdString();
    EXPECT_TRUE(text.contains(f.chart()->txtPno->text()));
    EXPECT_FALSE(text.contains(u"CREATININE"));
    viewer.showNormal();
    // A fixed size keeps the saved picture independent of the size the window opened with.
    viewer.resize(900, 1000);
    testui::saveScreenshot(viewer, QStringLiteral("lab-graph-viewer"));
}

} // namespace
