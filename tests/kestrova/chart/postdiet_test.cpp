// "Post New Diet": what it opens with, which diet code Save posts (only a
// looked-up one, never a name typed), the seven arguments in order, the
// chart's diet box after a committed save, and a failed save rolled back
// with its message and nothing changed.
#include "recordsfixture.h"

#include "components/codesearchlisting.h"
#include "kestrova/chart/frmpostdiet.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/textbox.h"
#include "platform/values/datetimes.h"
#include "support/forms/controls.h"
#include "support/forms/looks.h"
#include "support/forms/scripteddialogs.h"

#include <QCheckBox>
#include <QLineEdit>
#include "platform/forms/textarea.h"
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using namespace chartrecords;

// The four cases vary only the admission's row in tbPatient2, yet the old diet reads REGULAR DIET
// in each, even where the row holds SD: that name comes from the chart's header box, while the
// code and the remarks come from the row.
TEST(frmPostDiet, OpensWithTheChartsDietAndTheAdmissionsCodeAndRemarks)
{
    const struct
    {
        const char *what;
        // A default Value() is stored as Null, and a Null column has to show as an empty box.
        Value dietId, remarks;
        // False leaves the admission without a row, which is a different path from a row whose
        // columns are Null but has to end in the same empty boxes.
        bool row;
        const char *code, *remarksShown;
    } cases[] = {
        {"a diet and remarks", Value("SD"), Value("No salt"), true, "SD", "No salt"},
        {"a Null diet", Value(), Value("No salt"), true, "", "No salt"},
        {"Null remarks", Value("LD"), Value(), true, "LD", ""},
        {"no row of the admission", Value(), Value(), false, "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDialogs dialogs;
        Records r;
        // The fixture has already inserted a row with RD for this admission, so it goes first;
        // otherwise the last case would still find it and the others would have two rows.
        r.db().execute(QStringLiteral("DELETE FROM PATIENT_DATA.tbPatient2"));
        if (c.row)
            r.t.database().insert(QStringLiteral("PATIENT_DATA.tbPatient2"),
                                  {{"IDNum", Value("260411")}, {"DietID", c.dietId}, {"DietRemarks", c.remarks}});
        frmPostDiet diet(r.ws(), r.boxes);
        EXPECT_EQ(diet.windowTitle(), QStringLiteral("Post New Diet"));
        EXPECT_EQ(diet.txtOldDiet->text(), QStringLiteral("REGULAR DIET"));
        EXPECT_TRUE(diet.txtOldDiet->isReadOnly());
        EXPECT_TRUE(diet.txtNewDiet->text().isEmpty());
        EXPECT_EQ(diet.txtDietCode->text(), QString::fromLatin1(c.code));
        // The window is never shown in this test, so isVisible() would be false for every child
        // and prove nothing; isVisibleTo() tells whether the box would appear once the window
        // does.
        EXPECT_FALSE(diet.txtDietCode->isVisibleTo(&diet));
        EXPECT_EQ(diet.txtRemarks->toPlainText(), QString::fromLatin1(c.remarksShown));
        EXPECT_FALSE(diet.chkExtraMeal->isChecked());
        EXPECT_FALSE(diet.windowFlags() & Qt::WindowCloseButtonHint) << "no control box";
    }
}

// The posting of one diet, by each way of picking it.
TEST(frmPostDiet, SavePostsTheSevenArgumentsInOrderAndPutsTheNameIntoTheChart)
{
    ScriptedDialogs dialogs;
    Records r;
    frmPostDiet diet(r.ws(), r.boxes);
    testui::showActive(diet);
    r.ws().ServerNow = QDateTime(); // Save reads the server's time anew
    // The fixture left the workstation at 2026-12-31 14:05:09. Moving the clock makes a stale time
    // differ from a fresh one in the fourth argument.
    r.t.database().clock().setFixed(QDateTime(QDate(2027, 1, 2), QTime(7, 3, 4)));

    diet.txtNewDiet->setFocus();
    testui::type(*diet.txtNewDiet, QStringLiteral("soft"));
    EXPECT_EQ(diet.txtNewDiet->text(), QStringLiteral("SOFT")) << "typed in capitals";
    // The list is modal and opens inside the key press below, so what to do with it has to be
    // scripted beforehand.
    dialogs.expectModal<Dalmoret::CodeSearchListing>([](Dalmoret::CodeSearchListing &list) {
        // Row 0 is the heading, so two rows mean one match for SOFT, and row 1 is the diet to
        // pick.
        ASSERT_EQ(list.grdList->rows(), 2);
        testui::doubleClickCell(*list.grdList, 1, 1);
    });
    testui::press(*diet.txtNewDiet, Qt::Key_Return);
    dialogs.verifyAllShown();
    EXPECT_EQ(diet.txtNewDiet->text(), QStringLiteral("SOFT DIET"));
    EXPECT_EQ(diet.txtDietCode->text(), QStringLiteral("SD"));
    EXPECT_EQ(diet.txtRemarks->toPlainText(), QStringLiteral("No fried food")) << "the diet's remarks replace the ward's";
    testui::click(*diet.chkExtraMeal); // leaving the box looks the name up once more
    // Set after the last lookup, because picking a diet replaces the remarks with the diet's own.
    // The text has three apostrophes and a line break, so the expected argument has three grave
    // accents and the same break.
    diet.txtRemarks->setPlainText(QStringLiteral("Patient's own 'bland'\nfood only"));
    testui::click(*diet.Command1[0]);

    const auto calls = r.callsOf("STATION..Nurse_AppendDiet");
    ASSERT_EQ(calls.size(), 1);
    // The order of this table is the order of the procedure's parameters: entry 0 is compared with
    // argument 0, and so on. An argument added or moved in the call has to be added or moved here
    // as well.
    const struct
    {
        const char *what;
        Value value;
    } arguments[] = {
        {"admission number, untrimmed", Value("260411 ")},
        {"hospital number", Value("0100234")},
        {"diet code", Value("SD")},
        {"server time just before the save", Value("01/02/2027 07:03:04 AM")},
        {"remarks, apostrophes as grave accents, line breaks kept", Value("Patient`s own `bland`\nfood only")},
        {"the employee's name", Value(r.ws().CurrentUser().EmployeeName())},
        {"extra meal", Value("Y")},
    };
    // Checked before the loop, so that a shorter call stops the test here instead of being read
    // past its end.
    ASSERT_EQ(calls[0].size(), int(std::size(arguments)));
    for (int i = 0; i < int(std::size(arguments)); ++i)
        EXPECT_EQ(calls[0][i], arguments[i].value) << "argument " << i + 1 << ": " << arguments[i].what;

    EXPECT_EQ(r.chart.text("txtAdiet"), QStringLiteral("SOFT DIET"));
    EXPECT_FALSE(diet.isVisible());
    // Where the chart and the dietary read it back.
    EXPECT_EQ(r.scalar("SELECT DietID || '|' || DietRemarks FROM PATIENT_DATA.tbPatient2 WHERE IDNum = '260411'"),
              Value("SD|Patient`s own `bland`\nfood only"));
    // The month comes first in the posted time: 01/02/2027 07:03:04 AM is stored as January 2. The
    // blank that ended the posted admission number is gone in the stored row.
    EXPECT_EQ(r.scalar("SELECT IDNum || '|' || DietID || '|' || DietDate || '|' || ExtraMeal FROM STATION.tbNurseDiet"),
              Value("260411|SD|2027-01-02 07:03:04.000|Y"));
    EXPECT_FALSE(r.db().inTransaction());
}

// Only the header boxes are blanked; the workstation's SelectedPatient still holds admission
// 260411. Save therefore has to judge by the boxes, and a box holding a single space has to count
// as no patient.
TEST(frmPostDiet, ASaveWithNoPatientInTheChartsHeaderWritesNothing)
{
    ScriptedDialogs dialogs;
    Records r;
    // The header as the chart clears it.
    for (const char *box : {"txtPatient", "txtId", "txtPno"})
        r.chart.box(box).setText(QStringLiteral(" "));
    frmPostDiet diet(r.ws(), r.boxes);
    testui::showActive(diet);
    // With a code present, the refusal cannot be mistaken for the other path that posts nothing,
    // where an empty code opens the list of diets.
    diet.txtDietCode->setText(QStringLiteral("SD"));
    dialogs.expectMessage(QStringLiteral("No patient is shown in the chart: nothing was saved."), QString(),
                          Dialogs::Icon::None);
    testui::click(*diet.Command1[0]);
    dialogs.verifyAllShown();
    EXPECT_EQ(r.scalar("SELECT COUNT(*) FROM STATION.tbNurseDiet"), Value(qint64(0)));
}

TEST(frmPostDiet, TheExtraMealFlagIsYOrEmptyNeverN)
{
    // Each pass builds its own Records, so the recorded calls start from none and exactly one is
    // expected both times.
    for (const bool ticked : {true, false}) {
        SCOPED_TRACE(ticked ? "ticked" : "unticked");
        ScriptedDialogs dialogs;
        Records r;
        frmPostDiet diet(r.ws(), r.boxes);
        testui::showActive(diet);
        diet.chkExtraMeal->setChecked(ticked);
        testui::click(*diet.Command1[0]);
        const auto calls = r.callsOf("STATION..Nurse_AppendDiet");
        ASSERT_EQ(calls.size(), 1);
        EXPECT_EQ(calls[0][6], Value(ticked ? "Y" : ""));
    }
}

TEST(frmPostDiet, SaveRightAfterOpeningPostsTheCurrentDietAndTheEmptyNewName)
{
    ScriptedDialogs dialogs;
    Records r;
    frmPostDiet diet(r.ws(), r.boxes);
    testui::showActive(diet);
    testui::click(*diet.Command1[0]);
    const auto calls = r.callsOf("STATION..Nurse_AppendDiet");
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0][2], Value("RD"));
    // The remarks come straight from the admission's row, where they read "Ward's"; the apostrophe
    // is replaced on saving even if nobody edited the text.
    EXPECT_EQ(calls[0][4], Value("Ward`s own remarks"));
    // The header box takes the text of the new-diet box, which is empty here, so REGULAR DIET is
    // cleared. Qt compares a null QString equal to an empty one.
    EXPECT_EQ(r.chart.text("txtAdiet"), QString()) << "the chart reads the name from the database after the close";
}

// The name and the code live in separate boxes, and only a lookup changes the code. Typing LIQ
// therefore leaves RD, read when the window opened, as the code to post.
TEST(frmPostDiet, ANameTypedAndNotLookedUpIsNeverPosted)
{
    ScriptedDialogs dialogs;
    Records r;
    frmPostDiet diet(r.ws(), r.boxes);
    testui::showActive(diet);
    diet.txtNewDiet->setFocus();
    testui::type(*diet.txtNewDiet, QStringLiteral("LIQ"));
    testui::click(*diet.Command1[0]); // no validation, so no lookup
    const auto calls = r.callsOf("STATION..Nurse_AppendDiet");
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0][2], Value("RD")) << "the code held before";
    EXPECT_EQ(r.chart.text("txtAdiet"), QStringLiteral("LIQ"));
}

TEST(frmPostDiet, LeavingTheNewDietBoxLooksItUpExceptForSaveAndCancel)
{
    ScriptedDialogs dialogs;
    Records r;
    frmPostDiet diet(r.ws(), r.boxes);
    testui::showActive(diet);
    diet.txtNewDiet->setFocus();
    testui::type(*diet.txtNewDiet, QStringLiteral("liquid diet"));
    // The click moves the focus and so starts the lookup. LIQUID DIET matches one diet's whole
    // name, so no list is scripted here, and the code goes from RD to LD.
    testui::click(*diet.txtRemarks); // a whole name is picked without the list
    EXPECT_EQ(diet.txtDietCode->text(), QStringLiteral("LD"));
    EXPECT_EQ(diet.txtNewDiet->text(), QStringLiteral("LIQUID DIET"));
    EXPECT_TRUE(diet.txtRemarks->hasFocus()) << "leaving is never refused";

    // A name typed, then "...": its lookup first, then the whole list.
    diet.txtNewDiet->setFocus();
    diet.txtNewDiet->clear();
    testui::type(*diet.txtNewDiet, QStringLiteral("L"));
    // One click on the button opens two lists, so both are scripted before it, in the order they
    // appear: first the lookup caused by leaving the box, then the button's own.
    dialogs.expectModal<Dalmoret::CodeSearchListing>([](Dalmoret::CodeSearchListing &list) {
        EXPECT_EQ(list.grdList->rows(), 3) << "the two diets beginning with L";
        testui::click(*list.cmdCancel);
    });
    dialogs.expectModal<Dalmoret::CodeSearchListing>([](Dalmoret::CodeSearchListing &list) {
        // Four diets and the heading row; the L typed in the box must not narrow this list.
        EXPECT_EQ(list.grdList->rows(), 5) << "every diet";
        testui::click(*list.cmdCancel);
    });
    testui::click(*diet.cmdSearchDiet);
    dialogs.verifyAllShown();
    EXPECT_EQ(diet.txtDietCode->text(), QStringLiteral("LD")) << "nothing picked, nothing changed";

    diet.txtNewDiet->setFocus();
    // The box has the focus again and no list is scripted, so Cancel has to close the window
    // without a lookup on the way out.
    testui::click(*diet.Command1[1]);
    EXPECT_FALSE(diet.isVisible());
    EXPECT_TRUE(r.callsOf("STATION..Nurse_AppendDiet").isEmpty()) << "Cancel writes nothing";
}

TEST(frmPostDiet, WithoutADietCodeSaveShowsTheWholeListAndPostsOnlyOnTheNextSave)
{
    ScriptedDialogs dialogs;
    Records r;
    // Without the admission's row the window opens with no diet code, which is what sends Save to
    // the list.
    r.db().execute(QStringLiteral("DELETE FROM PATIENT_DATA.tbPatient2"));
    frmPostDiet diet(r.ws(), r.boxes);
    testui::showActive(diet);
    ASSERT_TRUE(diet.txtDietCode->text().isEmpty());
    dialogs.expectModal<Dalmoret::CodeSearchListing>([](Dalmoret::CodeSearchListing &list) {
        EXPECT_EQ(list.grdList->rows(), 5) << "every diet";
        // By name the rows are LIQUID DIET 1, LOW SALT LOW FAT DIET 2, REGULAR DIET 3 and SOFT
        // DIET 4.
        testui::doubleClickCell(*list.grdList, 4, 1); // the list is by name: SOFT DIET last
    });
    testui::click(*diet.Command1[0]);
    dialogs.verifyAllShown();
    // Picking from the list only fills in the code; the user sees the choice and has to press Save
    // again to post it.
    EXPECT_TRUE(r.callsOf("STATION..Nurse_AppendDiet").isEmpty());
    EXPECT_TRUE(diet.isVisible());
    EXPECT_EQ(diet.txtDietCode->text(), QStringLiteral("SD"));

    testui::click(*diet.Command1[0]);
    const auto calls = r.callsOf("STATION..Nurse_AppendDiet");
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0][2], Value("SD"));
    // The row was deleted at the start, so finding SD here shows that the save creates the row
    // when there is none to update.
    EXPECT_EQ(r.scalar("SELECT DietID FROM PATIENT_DATA.tbPatient2 WHERE IDNum = '260411'"), Value("SD"));
}

TEST(frmPostDiet, AFailedSaveRollsBackShowsWhyAndKeepsEverything)
{
    // The three faults strike ever later: before the procedure is called, at the call itself, and
    // inside it once something has been written.
    enum class Fault { ServerDate, Procedure, ProcedureHalfway };
    const struct
    {
        const char *what;
        Fault fault;
        const char *description; // nullptr: the database's own words
    } cases[] = {
        {"the server's time cannot be read", Fault::ServerDate, "Injected failure"},
        {"the procedure fails", Fault::Procedure, "Injected failure"},
        {"the procedure fails after its first statement", Fault::ProcedureHalfway, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDialogs dialogs;
        Records r;
        frmPostDiet diet(r.ws(), r.boxes);
        testui::showActive(diet);
        // The boxes are filled directly instead of by typing, so no lookup is needed before the
        // save.
        diet.txtNewDiet->setText(QStringLiteral("LIQUID DIET"));
        diet.txtDietCode->setText(QStringLiteral("LD"));
        diet.txtRemarks->setPlainText(QStringLiteral("Small sips"));
        diet.chkExtraMeal->setChecked(true);
        switch (c.fault) {
        case Fault::ServerDate:
            // Fails the next database call. This relies on the server's time being the first thing
            // Save reads; a query put before it would take the fault instead.
            r.db().faults().failAt(1);
            break;
        case Fault::Procedure:
            r.db().faults().failOnCall(QStringLiteral("STATION..Nurse_AppendDiet"));
            break;
        case Fault::ProcedureHalfway:
            // With the table gone under its name, the procedure fails on reaching it, after its
            // first statement has run. Only a rollback can then leave tbNurseDiet with a count of
            // 0.
            r.db().execute(QStringLiteral("ALTER TABLE PATIENT_DATA.tbPatient2 RENAME TO tbPatient2Away"));
            break;
        }
        const QString head = QStringLiteral("Error While Saving New Diet  ");
        // When the database words the error itself, only the fixed head of the message is given,
        // since the rest is not this program's text.
        if (c.description)
            dialogs.expect({head + QString::fromLatin1(c.description), QString(), Dialogs::Icon::None, Dialogs::Answer::Ok,
                            Dialogs::Buttons::Ok});
        else
            dialogs.expect({head, QString(), Dialogs::Icon::None, Dialogs::Answer::Ok, Dialogs::Buttons::Ok, true});
        testui::click(*diet.Command1[0]);
        dialogs.verifyAllShown();
        EXPECT_FALSE(r.db().inTransaction());
        EXPECT_EQ(r.scalar("SELECT COUNT(*) FROM STATION.tbNurseDiet"), Value(qint64(0))) << "nothing half written";
        EXPECT_EQ(r.chart.text("txtAdiet"), QStringLiteral("REGULAR DIET"));
        EXPECT_EQ(diet.txtNewDiet->text(), QStringLiteral("LIQUID DIET"));
        EXPECT_EQ(diet.txtDietCode->text(), QStringLiteral("LD"));
        EXPECT_EQ(diet.txtRemarks->toPlainText(), QStringLiteral("Small sips"));
        EXPECT_TRUE(diet.chkExtraMeal->isChecked());
        EXPECT_TRUE(diet.isVisible()) << "the window stays open";
    }
}

TEST(frmPostDiet, LooksLikeAPostingWindow)
{
    ScriptedDialogs dialogs;
    Records r;
    frmPostDiet diet(r.ws(), r.boxes);
    // The longest diet name in the fixture, so the look is checked with the box at its fullest.
    diet.txtNewDiet->setText(QStringLiteral("LOW SALT LOW FAT DIET"));
    diet.txtRemarks->setPlainText(QStringLiteral("Salt below 2 g"));
    testui::showActive(diet);
    EXPECT_TRUE(testui::looksWhole(diet));
    testui::saveScreenshot(diet, QStringLiteral("frmPostDiet"));
}

} // namespace
