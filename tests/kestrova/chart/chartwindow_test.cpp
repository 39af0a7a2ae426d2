// The chart's shell: the opening order, the load, each tab's right and lazy
// flag, the keys, re-opening for another patient, the unsent-requests prompt
// and Close_Chart.
#include "chartfixture.h"

#include "components/icdcodelist.h"
#include "kestrova/chart/frmmessage.h"
#include "kestrova/chart/requeststatustab.h"
#include "kestrova/shell/frmsearch.h"
#include "kestrova/common/frmtransaction_uservalidation.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/label.h"
#include "platform/forms/tabstrip.h"
#include "platform/forms/textbox.h"
#include "platform/forms/timer.h"
#include "platform/values/datetimes.h"
#include "support/forms/controls.h"
#include "support/forms/scripteddialogs.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

using Icon = Dialogs::Icon;
using Answer = Dialogs::Answer;

const QString kMessage = QStringLiteral("Message");
const QString kExit = QStringLiteral("Do you want to Exit?");

// Sending runs the order save, which the nurse gives up at its sign-in: the
// lines are discarded.
void expectSendingGivenUp(ScriptedDialogs &dialogs)
{
    // The script must be set up before the action that opens the windows, and after the prompt's
    // own expectation, since the sign-in follows the YES. Escape leaves the sign-in without a
    // user.
    dialogs.expectModal<frmTransaction_UserValidation>([](frmTransaction_UserValidation &w) {
        testui::showActive(w);
        testui::press(*w.txtUserID, Qt::Key_Escape);
    });
    dialogs.expectMessage(QStringLiteral("Entered request(s) will not be save! \nDo you want to save and send the request(s)?"),
                          kMessage, Icon::Information, Dialogs::Answer::No);
}

// Adds a line as the grid itself would hold it. A fresh grid has two rows, the headings and one
// empty line, so the first call fills row 1. On the second call row 1 has a department, so row
// becomes 2 and the grid grows to three rows.
void addOrderLine(frmFinal &chart, const char *dept)
{
    FlexGrid &grid = *chart.mshflexOrders;
    const int row = grid.textMatrix(1, 1).isEmpty() && grid.rows() == 2 ? 1 : grid.rows();
    if (row == grid.rows())
        grid.setRows(row + 1);
    // Column 1 holds the department and column 2 the item. The department is what makes the row
    // count as an unsent request when the chart closes or changes patient.
    grid.setTextMatrix(row, 1, QString::fromLatin1(dept));
    grid.setTextMatrix(row, 2, QStringLiteral("CBC"));
}

TEST(ChartOpening, RunsTheChosenTabsLogicBeforeTheHeaderLoad)
{
    // Right 10 opens the results tab. Passing false to the opener leaves the header's timer
    // waiting, so the test can look at the chart between the two stages and then run the second
    // one itself.
    ScriptedDialogs dialogs;
    ChartFixture f;
    f.setRights(QStringLiteral("|10"));
    frmFinal &chart = f.openInPatient(frmFinal::kResults, false);
    // The results tab has loaded for the numbers the opener wrote; the
    // header waits for the timer.
    EXPECT_EQ(chart.tabSSTab1->currentIndex(), int(frmFinal::kResults));
    // The lowered flag is the sign that the results were loaded, even though the patient's name is
    // still the single space that stands in the box before the header load.
    EXPECT_FALSE(f.ws().ChartReloadFlags.ReloadXray);
    EXPECT_EQ(chart.txtId->text(), QStringLiteral("260400"));
    EXPECT_EQ(chart.txtPatient->text(), QStringLiteral(" "));
    EXPECT_TRUE(chart.Timer1->isEnabled());
    // One tick loads the header and also stops the timer, so the load is not repeated until
    // something starts the timer again.
    chart.Timer1->tick();
    EXPECT_FALSE(chart.Timer1->isEnabled());
    EXPECT_EQ(chart.txtPatient->text(), QStringLiteral("BAUTISTA ,CARMELITA LOPEZ"));
    EXPECT_EQ(chart.tabSSTab2->currentIndex(), 0);
    EXPECT_FALSE(chart.tabSSTab2->isTabVisible(8));
}

TEST(ChartOpening, LoadsTheWindowAsTheOpenerLeftTheProgramsState)
{
    ScriptedDialogs dialogs;
    ChartFixture f;
    f.ws().ServerNow = values::makeDateTime(2026, 12, 31, 10, 0);
    const struct
    {
        bool print;
    } cases[] = {{true}, {false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.print);
        // The print setting is read while the window loads, so it is set before the chart opens.
        // The reload flags are reset as well, which keeps what one round left in them out of the
        // next.
        f.ws().HospitalSettings.StationPrintFlag = c.print;
        f.ws().ChartReloadFlags = {};
        frmFinal &chart = f.openInPatient(0, false);
        for (int tab = 5; tab <= 8; ++tab)
            EXPECT_FALSE(chart.tabSSTab2->isTabVisible(tab)) << tab;
        EXPECT_TRUE(chart.tabSSTab2->isTabVisible(4));
        EXPECT_EQ(chart.MonthView1->selectedDate(), QDate(2026, 12, 31));
        // isVisibleTo() asks whether the button would show if its parent did. The buttons sit on
        // tabs that are not in front, where isVisible() would say no whatever the print setting.
        for (QPushButton *print : {chart.cmdResultX[2], chart.cmdResultU[2], chart.cmdCTExit[2]})
            EXPECT_EQ(print->isVisibleTo(print->parentWidget()), c.print) << print->objectName().toStdString();
        // Two rows are an order grid without requests: the headings in row 0 and one empty line
        // below.
        EXPECT_EQ(chart.mshflexOrders->rows(), 2);
        EXPECT_EQ(chart.mshflexOrders->textMatrix(0, 1), QStringLiteral("DEPT"));
        EXPECT_TRUE(f.ws().ChartReloadFlags.ReloadClinicalSummary);
        // The chart must be unloaded between rounds, since opening it again while loaded would
        // reuse the same window and not run the load with the other setting.
        f.ws().forms().unload<frmFinal>();
        QApplication::processEvents();
    }
}

TEST(ChartOpening, EnablesTheInPatientControlsOnlyForAnInPatient)
{
    ScriptedDialogs dialogs;
    // Each round has a fixture of its own, so the out-patient's chart is a newly loaded one and
    // takes over nothing from the in-patient's.
    for (bool inPatient : {true, false}) {
        SCOPED_TRACE(inPatient);
        ChartFixture f;
        frmFinal &chart = inPatient ? f.openInPatient() : f.openOutPatient();
        for (QWidget *w : std::initializer_list<QWidget *>{chart.cmdSaveNotes, chart.cmdSaveVitalSign, chart.cmdNextPatient[3],
                                                           chart.cmdNextPatient[4], chart.cmdNextPatient[6]})
            EXPECT_EQ(w->isEnabled(), inPatient) << w->objectName().toStdString();
        // Button 6 is hidden as well as disabled for an out-patient. Buttons 0 and 5 do not depend
        // on the kind of patient: the first stays off and the other on in both rounds.
        EXPECT_EQ(chart.cmdNextPatient[6]->isVisibleTo(&chart), inPatient);
        EXPECT_FALSE(chart.cmdNextPatient[0]->isEnabled());
        EXPECT_TRUE(chart.cmdNextPatient[5]->isEnabled());
    }
}

TEST(ChartOpening, CaptionsThePackageOfTheAdmission)
{
    ScriptedDialogs dialogs;
    // A null or blank package falls back to the plain caption. Trimming serves only to tell that
    // it is blank: the name " NORMAL DELIVERY " is put into the caption with its own spaces, which
    // gives two spaces after the colon and one at the end.
    const struct
    {
        Value package;
        QString caption;
    } cases[] = {
        {Value(), QStringLiteral("Clinical Procedure")},
        {Value("   "), QStringLiteral("Clinical Procedure")},
        {Value(" NORMAL DELIVERY "), QStringLiteral("Package Type :  NORMAL DELIVERY ")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        ChartFixture f;
        // The nursing record and the package table are joined by the ID P09. Both are filled
        // before the chart opens, because the caption is set on opening.
        f.setNursing("PackageID", Value("P09"));
        f.database().insert(QStringLiteral("BUILD_FILE.tbCoADmPackage"), {{"PackageID", Value("P09")}, {"Package", c.package}});
        EXPECT_EQ(f.openInPatient().windowTitle(), c.caption);
    }
}

TEST(ChartOpening, ReloadsTheWholeChartWhenOpenedForAnotherPatient)
{
    ScriptedDialogs dialogs;
    ChartFixture f;
    // The first opening runs the header load, so there is real data to be cleared. The second
    // stops before its load, which is the moment when values of the previous patient could still
    // be standing in the boxes.
    frmFinal &first = f.openInPatient();
    ASSERT_EQ(first.txtBloodType->text(), QStringLiteral("O+"));
    frmFinal &chart = f.openOutPatient(0, false);
    // The same window is reused, so references to the chart stay good across a change of patient,
    // while its contents do not.
    EXPECT_EQ(&chart, &first);
    // Nothing of the first patient is left while the new header loads.
    EXPECT_EQ(chart.txtPatient->text(), QStringLiteral(" "));
    EXPECT_EQ(chart.txtBloodType->text(), QString());
    EXPECT_EQ(chart.txtADMDiagnosis->text(), QString());
    EXPECT_TRUE(chart.Timer1->isEnabled());
    // The switches for an out-patient are already set before the header arrives; they do not wait
    // for the timer.
    EXPECT_FALSE(chart.cmdNextPatient[4]->isEnabled());
    EXPECT_EQ(chart.windowTitle(), QStringLiteral("Clinical Procedure"));
    chart.Timer1->tick();
    EXPECT_EQ(chart.txtPatient->text(), QStringLiteral("GARCIA ,ROMEO "));
    EXPECT_EQ(chart.txtId->text(), QStringLiteral("880001B"));
    EXPECT_EQ(chart.txtDiagnosis->text(), QStringLiteral(" "));
    EXPECT_FALSE(chart.isInPatient());
}

TEST(ChartOpening, OffersTheUnsentLinesOfThePatientShownBeforeOpeningAnother)
{
    for (bool send : {true, false}) {
        SCOPED_TRACE(send);
        ScriptedDialogs dialogs;
        ChartFixture f;
        frmFinal &chart = f.openInPatient();
        addOrderLine(chart, "LB");
        // Option 0 is YES and option 1 is NO. The prompt must be scripted before the other patient
        // is opened, because opening shows it and waits for the answer.
        dialogs.expectModal<frmMessage>([send](frmMessage &prompt) { prompt.cmdOption[send ? 0 : 1]->click(); });
        if (send)
            expectSendingGivenUp(dialogs);
        f.openOutPatient();
        dialogs.verifyAllShown();
        // Whichever way the prompt is answered, the grid is back to its headings and one empty
        // line, so a request of the first patient cannot be sent under the second.
        EXPECT_EQ(chart.mshflexOrders->rows(), 2);
        EXPECT_EQ(chart.mshflexOrders->textMatrix(1, 1), QString());
        EXPECT_EQ(chart.txtPatient->text(), QStringLiteral("GARCIA ,ROMEO "));
    }
}

TEST(ChartOpening, OpeningTheSamePatientAgainKeepsTheHeaderAndTheLines)
{
    ScriptedDialogs dialogs;
    ChartFixture f;
    frmFinal &chart = f.openInPatient();
    addOrderLine(chart, "XR");
    // With false the opener would leave a needed header load waiting in the timer. A timer that is
    // off therefore shows that no reload was asked for, and the line typed before is still in the
    // grid.
    f.openInPatient(0, false);
    EXPECT_FALSE(chart.Timer1->isEnabled());
    EXPECT_EQ(chart.txtPatient->text(), QStringLiteral("BAUTISTA ,CARMELITA LOPEZ"));
    EXPECT_EQ(chart.mshflexOrders->textMatrix(1, 1), QStringLiteral("XR"));
}

TEST(ChartTabs, GatesEachTabByItsRightAndLoadsTheLazyTabsOnce)
{
    // A null right marks a tab open to everyone, and such a row needs no refusal text. The other
    // three name the right they ask for and the message shown without it.
    const struct
    {
        int tab;
        const char *right;
        const char *refusal;
    } cases[] = {
        {frmFinal::kSendRequests, nullptr, nullptr},
        {frmFinal::kRequestStatus, nullptr, nullptr},
        {frmFinal::kResults, "10", "Sorry you don't have access right to View Results!"},
        {frmFinal::kVitalSigns, nullptr, nullptr},
        {frmFinal::kNursesNotes, nullptr, nullptr},
        {frmFinal::kPatientProfile, "11", "Sorry you don't have access right to Update Patient Profile!"},
        {frmFinal::kClinicalSummary, nullptr, nullptr},
        {frmFinal::kScheduleOperation, "12", "Sorry you don't have access right to Schedule Operation!"},
    };
    for (const auto &c : cases) {
        for (bool held : {true, false}) {
            SCOPED_TRACE(testing::Message() << "tab " << c.tab << (held ? " with" : " without") << " the right");
            ScriptedDialogs dialogs;
            ChartFixture f;
            // All the tab rights, or every right but them.
            f.setRights(held ? QStringLiteral("|1|10|11|12") : QStringLiteral("|1|2|3|4|5|6|9|13"));
            frmFinal &chart = f.openInPatient();
            // A refusal needs both a tab that asks for a right and a user without it. The vital
            // signs tab, for example, opens in both rounds, since it has no right to miss.
            const bool refused = !held && c.right;
            if (refused)
                dialogs.expectMessage(QString::fromLatin1(c.refusal), kMessage, Icon::Information);
            testui::clickTab(*chart.tabSSTab1, c.tab);
            dialogs.verifyAllShown();
            EXPECT_EQ(chart.tabSSTab1->currentIndex(), refused ? 0 : c.tab);
            // A reference, not a copy, so the checks after the return to the tab read the flags as
            // they are then.
            const ChartReloadFlagsRecord &flags = f.ws().ChartReloadFlags;
            // A raised flag means still to be loaded. With right 10 the results tab gives !(true
            // && true), so the flag is down; when the tab is refused it gives !(true && false),
            // and the flag stays up because nothing was loaded.
            EXPECT_EQ(flags.ReloadXray, !(c.tab == frmFinal::kResults && !refused));
            EXPECT_EQ(flags.ReloadClinicalSummary, c.tab != frmFinal::kClinicalSummary);
            // Leaving and coming back: a lazy flag stays down, F5 does not raise it.
            testui::clickTab(*chart.tabSSTab1, 0);
            // F5 only starts the timer, so starting and ticking it by hand goes through the same
            // header load without needing the keyboard focus.
            chart.Timer1->setEnabled(true);
            chart.Timer1->tick();
            EXPECT_EQ(flags.ReloadXray, !(c.tab == frmFinal::kResults && !refused));
            EXPECT_EQ(flags.ReloadClinicalSummary, c.tab != frmFinal::kClinicalSummary);
        }
    }
}

TEST(ChartTabs, ARefusedOpeningTabLandsOnTheFirstTabAndLoadsNoResults)
{
    ScriptedDialogs dialogs;
    ChartFixture f;
    // Right 10 is missing, so the refusal comes while the chart is still opening; its message must
    // be scripted before the opener is called. The results flag stays up, leaving the load for a
    // later visit to the tab.
    f.setRights(QStringLiteral("|1|11"));
    dialogs.expectMessage(QStringLiteral("Sorry you don't have access right to View Results!"), kMessage, Icon::Information);
    frmFinal &chart = f.openInPatient(frmFinal::kResults);
    EXPECT_EQ(chart.tabSSTab1->currentIndex(), 0);
    EXPECT_TRUE(f.ws().ChartReloadFlags.ReloadXray);
}

TEST(ChartKeys, ActsOnItsFiveKeysWhereverTheFocusIsAndLeavesTheOthersToTheControl)
{
    ScriptedDialogs dialogs;
    ChartFixture f;
    // The user holds right 10 but not right 1, which is why F6 and F7 further down end in a
    // refusal and go no further.
    f.setRights(QStringLiteral("|10"));
    frmFinal &chart = f.openInPatient();
    testui::showActive(chart);
    chart.txtStatus->setFocus();
    chart.txtStatus->setText(QStringLiteral("MARRIED"));
    chart.txtStatus->setCursorPosition(7);

    // Other keys reach the box: arrows, Delete, typing, F8 and F9.
    testui::pressInFocus(Qt::Key_Left);
    testui::pressInFocus(Qt::Key_Backspace);
    testui::pressInFocus(Qt::Key_F8);
    testui::pressInFocus(Qt::Key_F9);
    testui::type(*chart.txtStatus, QStringLiteral("x"));
    EXPECT_EQ(chart.txtStatus->text(), QStringLiteral("MARRIxD"));
    EXPECT_TRUE(dialogs.shown().isEmpty());

    // F5 loads the header again, which puts back the civil status.
    testui::pressInFocus(Qt::Key_F5);
    // The key itself loads nothing; the edited text is replaced when the timer ticks.
    EXPECT_TRUE(chart.Timer1->isEnabled());
    chart.Timer1->tick();
    EXPECT_EQ(chart.txtStatus->text(), QStringLiteral("MARRIED"));

    // F6 and F7 without right "1".
    dialogs.expectMessage(QStringLiteral("Sorry you don't have access right to Request Medicines!"), kMessage, Icon::Information);
    dialogs.expectMessage(QStringLiteral("Sorry you don't have access right to Request Central Supplies!"), kMessage,
                          Icon::Information);
    testui::pressInFocus(Qt::Key_F6);
    testui::pressInFocus(Qt::Key_F7);
    dialogs.verifyAllShown();

    // F10 shows the diagnosis codes, from the order grid as from a box.
    chart.mshflexOrders->setFocus();
    dialogs.expectModal<frmICDCodeList>([](frmICDCodeList &list) { list.cmdClose->click(); });
    testui::pressInFocus(Qt::Key_F10);
    dialogs.verifyAllShown();
}

TEST(ChartFailures, AFailingDatabaseIsToldAndTheChartGoesOn)
{
    ScriptedDialogs dialogs;
    ChartFixture f;
    // With right 1 held, F7 gets past the check of rights and reaches the procedure that is made
    // to fail below.
    f.setRights(QStringLiteral("|1"));
    frmFinal &chart = f.openInPatient(0, false);
    // The header load is still waiting, so the fault can be placed before it runs. The procedure
    // named here is called after the patient's name has been filled in, which is why the name is
    // there despite the failure. The message is the chart's own text, two spaces and then the
    // server's words.
    f.db().faults().failOnCall(QStringLiteral("Station..sp_Get_Patient_ADMTypeMembership"), QStringLiteral("The server went away."));
    dialogs.expectMessage(QStringLiteral("Error While Loading Patient Records  The server went away."), QString(), Icon::None);
    chart.Timer1->tick();
    dialogs.verifyAllShown();
    // What came before the failure is shown; the chart stays usable.
    EXPECT_EQ(chart.txtPatient->text(), QStringLiteral("BAUTISTA ,CARMELITA LOPEZ"));

    testui::showActive(chart);
    chart.txtPatient->setFocus();
    f.db().faults().failOnCall(QStringLiteral("STATION..sp_Nurse_Check_ClearedDepartment"), QStringLiteral("Deadlock."));
    dialogs.expectMessage(QStringLiteral("Error While Answering the Key  Deadlock."), QString(), Icon::None);
    testui::pressInFocus(Qt::Key_F7);
    dialogs.verifyAllShown();
    EXPECT_TRUE(f.ws().forms().isLoaded<frmFinal>());
}

TEST(ChartKeys, TheDiagnosisCodeListNarrowsAndPicks)
{
    ScriptedDialogs dialogs;
    ChartFixture f;
    for (const auto &[code, text] : {std::pair{"J18.9", "Pneumonia, unspecified"}, std::pair{"J45.9", "Asthma, unspecified"},
                                     std::pair{"I10", "Essential (primary) hypertension"}})
        f.database().insert(QStringLiteral("BUILD_FILE.tbCoICD10"), {{"ICDCode", Value(code)}, {"Description", Value(text)}});
    // The row counts include the heading: three codes make 4 rows, and one match makes 2. The
    // search ignores case and looks in the description as well as the code: pneum finds Pneumonia,
    // and j4 finds J45.9 but not J18.9. Select then takes the code without a click on its row.
    dialogs.expectModal<frmICDCodeList>([](frmICDCodeList &list) {
        EXPECT_EQ(list.grdCodes->rows(), 4);
        testui::type(*list.txtSearch, QStringLiteral("pneum"));
        EXPECT_EQ(list.grdCodes->rows(), 2);
        list.txtSearch->setText(QStringLiteral("j4"));
        EXPECT_EQ(list.grdCodes->textMatrix(1, 0), QStringLiteral("J45.9"));
        list.cmdSelect->click();
    });
    // The call opens the list and returns after it has closed, so the script above has to be in
    // place first. True means that a code was picked, and the code and its description are then
    // read from the same search object.
    EXPECT_TRUE(f.ws().IcdSearch().ValidateICDCode());
    EXPECT_EQ(f.ws().IcdSearch().ICDCode(), QStringLiteral("J45.9"));
    EXPECT_EQ(f.ws().IcdSearch().ICDDescription(), QStringLiteral("Asthma, unspecified"));
}

TEST(ChartClose, AsksOnlyWhetherToExitWhenTheOrderGridHoldsNoLine)
{
    const struct
    {
        const char *what;
        bool line;
        const char *dept;
    } grids[] = {{"the empty line only", false, nullptr}, {"a line without a department", true, ""}};
    for (const auto &g : grids) {
        for (Answer answer : {Answer::No, Answer::Yes}) {
            SCOPED_TRACE(testing::Message() << g.what << ", " << Dialogs::answerName(answer).toStdString());
            ScriptedDialogs dialogs;
            ChartFixture f;
            frmFinal &chart = f.openInPatient();
            // Only the item column is filled. A row without a department does not count as an
            // unsent request, so the prompt about unsent lines is not expected here.
            if (g.line)
                chart.mshflexOrders->setTextMatrix(1, 2, QStringLiteral("CBC"));
            // The question is scripted with its buttons too, so it must offer Yes and No. Only Yes
            // unloads the chart.
            dialogs.expect({kExit, kMessage, Icon::Question, answer, Dialogs::Buttons::YesNo});
            chart.cmdExit->click();
            dialogs.verifyAllShown();
            EXPECT_EQ(f.ws().forms().isLoaded<frmFinal>(), answer == Answer::No);
        }
    }
}

TEST(ChartClose, OffersTheUnsentLinesFirstAndAsksWhetherToExitWhateverTheAnswer)
{
    // The answer to the prompt and the answer to the exit question are varied separately: the
    // first decides what becomes of the lines, the second whether the chart stays loaded.
    const struct
    {
        const char *what;
        int lines;
        int option; // 0 YES, 1 NO, -1 the close box
        Answer exit;
        bool sendingShown;
    } cases[] = {
        {"NO then Yes", 1, 1, Answer::Yes, false},
        {"NO then No", 2, 1, Answer::No, false},
        {"close box then No", 1, -1, Answer::No, false},
        {"YES then No", 1, 0, Answer::No, true},
        {"YES then Yes", 2, 0, Answer::Yes, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDialogs dialogs;
        ChartFixture f;
        frmFinal &chart = f.openInPatient();
        for (int i = 0; i < c.lines; ++i)
            addOrderLine(chart, "LB");
        // The chart is put on another tab so that the move can be seen: YES brings the first tab,
        // with the orders, to the front, while NO and the close box leave the tab as it was.
        testui::clickTab(*chart.tabSSTab1, frmFinal::kRequestStatus);
        // The flag starts raised, so NO and the close box have to lower it themselves. Closing the
        // prompt by its box has the same effect as NO.
        f.ws().SendRequestsNow = true;
        dialogs.expectModal<frmMessage>([&](frmMessage &prompt) {
            EXPECT_EQ(prompt.windowTitle(), QStringLiteral("IMPORTANT MESSAGE"));
            EXPECT_EQ(prompt.lblMessage->text(), frmMessage::kMessageText);
            if (c.option < 0)
                prompt.close();
            else
                prompt.cmdOption[size_t(c.option)]->click();
        });
        if (c.sendingShown)
            expectSendingGivenUp(dialogs);
        // The expectations follow the order in which the windows come: the prompt, then after YES
        // the sign-in and its question, and last the question about leaving.
        dialogs.expect({kExit, kMessage, Icon::Question, c.exit, Dialogs::Buttons::YesNo});
        testui::control<QPushButton>(&chart, QStringLiteral("cmdView(1)")).click();
        dialogs.verifyAllShown();
        EXPECT_EQ(f.ws().SendRequestsNow, c.option == 0);
        EXPECT_EQ(f.ws().forms().isLoaded<frmFinal>(), c.exit == Answer::No);
        if (c.exit == Answer::No) {
            // Lines that were not sent stay in the grid under the heading, so two of them make 3
            // rows. After YES the lines are gone and the grid is back to 2 rows.
            EXPECT_EQ(chart.mshflexOrders->rows(), c.sendingShown ? 2 : c.lines + 1) << "sent lines are gone";
            EXPECT_EQ(chart.tabSSTab1->currentIndex(), c.option == 0 ? 0 : 1);
        }
    }
}

TEST(ChartClose, GivesThePatientListBackWithItsChartLinksOff)
{
    ScriptedDialogs dialogs;
    ChartFixture f;
    frmSearch &list = f.ws().forms().get<frmSearch>(f.ws());
    testui::showActive(list);
    // The list switched to its out-patients: the chart opens for one.
    list.optPatientType[1]->click();
    testui::clickCell(*list.mshflexList, 1, 1);
    // The row is checked before it is opened, since the rest of the test depends on this patient
    // being an out-patient. The click on the row has also enabled the links below the list, which
    // gives their later switching off something to show.
    ASSERT_EQ(list.mshflexList->textMatrix(1, 2), QStringLiteral("880001B"));
    ASSERT_TRUE(list.lblProcedures[0]->isEnabled());
    testui::doubleClickCell(*list.mshflexList, 1, 1);
    frmFinal *chart = f.chart();
    ASSERT_TRUE(chart);
    // Opened from the list, the chart still waits for its timer, so the header is loaded by hand
    // before the room is read.
    chart->Timer1->tick();
    EXPECT_FALSE(chart->isInPatient());
    EXPECT_EQ(chart->txtRoom->text(), QStringLiteral("ER/OPD"));
    // Switching the list back leaves the chart's patient an out-patient.
    list.optPatientType[0]->click();
    // The chart keeps the kind of patient it was opened with and does not look at the list's
    // present choice.
    EXPECT_FALSE(chart->isInPatient());

    dialogs.expect({kExit, kMessage, Icon::Question, Answer::Yes, Dialogs::Buttons::YesNo});
    chart->cmdExit->click();
    dialogs.verifyAllShown();
    EXPECT_FALSE(f.ws().forms().isLoaded<frmFinal>());
    // Closing the chart turns all the list's links off, though the row was chosen before, and puts
    // the focus on the grid.
    list.lblProcedures.forEach([](int i, Label *link) { EXPECT_FALSE(link->isEnabled()) << i; });
    EXPECT_EQ(QApplication::focusWidget(), list.mshflexList);
}

TEST(ChartClose, TheUnsentRequestsPromptTellsItsThreeSentences)
{
    // The closing test compares the prompt's label with this same constant, so the wording itself
    // is pinned only here. The runs of spaces are part of the text.
    EXPECT_EQ(frmMessage::kMessageText,
              QStringLiteral("  The request entered were not yet sent to the departments!                      "
                             "Press Yes Button to send the request now                                  "
                             "Press No Button to cancel the request."));
}

TEST(ChartReportLinks, TheLinkUnderThePointerTurnsYellowAndTheOthersStayBlue)
{
    ScriptedDialogs dialogs;
    ChartFixture f;
    frmFinal &chart = f.openInPatient();
    // The pointer passes over two links in turn, so the second call must also put link 2 back to
    // blue, not just colour link 4.
    chart.lblReports_MouseMove(2);
    chart.lblReports_MouseMove(4);
    chart.lblReports.forEach([](int i, Label *link) {
        EXPECT_EQ(link->palette().color(QPalette::WindowText),
                  i == 4 ? RequestStatusTab::hoverColor() : RequestStatusTab::linkColor())
            << i;
    });
    // The loop compares the links with whatever these two functions return; the colours themselves
    // are fixed here, pure yellow and a blue of strength 192.
    EXPECT_EQ(RequestStatusTab::hoverColor(), QColor(255, 255, 0));
    EXPECT_EQ(RequestStatusTab::linkColor(), QColor(0, 0, 0xC0));
}

} // namespace
