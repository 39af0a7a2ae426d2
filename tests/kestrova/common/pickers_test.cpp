// The user picker and the requesting-doctor dialog: what each leaves for
// its caller, the doctor check at load, on Enter and when the focus leaves a
// box, the code "0" for a doctor who is not listed, and the capitals.
#include "printers.h"
#include "testworkstation.h"

#include "kestrova/common/frmrequestingdoctor.h"
#include "kestrova/common/frmuser.h"
#include "kestrova/common/workstation.h"

#include "components/codesearchlisting.h"
#include "platform/data/connection.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/textbox.h"
#include "support/forms/controls.h"
#include "support/forms/scripteddialogs.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QGroupBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

const QString kMessage = QStringLiteral("Message");
const QString kNoDoctor = QStringLiteral("Doctor Code Not Exist!!");
const QString kNoName = QStringLiteral("Please Enter the Name of the requesting Doctor!");

// ---------------------------------------------------------------- user picker

TEST(frmUser, ADoubleClickedUserGoesBackToTheCaller)
{
    // Scripts no dialogs, since neither the search nor the pick is expected to show one.
    ScriptedDialogs dialogs;
    TestWorkstation t;
    // An earlier pick is planted so that the check below can see the constructor empty it.
    t.ws().SelectedUserCode = QStringLiteral("2099");
    t.ws().SelectedUserName = QStringLiteral("EARLIER");
    frmUser picker(t.ws());
    EXPECT_TRUE(t.ws().SelectedUserCode.isEmpty() && t.ws().SelectedUserName.isEmpty()) << "emptied at load";
    EXPECT_EQ(picker.lblHeading->text(), QStringLiteral("List Of Users"));
    EXPECT_TRUE(picker.fmeUsers->isVisible() || picker.isHidden());
    testui::showActive(picker);
    picker.txtEmployeeID->setFocus();
    // Part of a code is enough: "201" finds the ten users 2010 to 2019. With the heading row,
    // which is row 0, the grid holds eleven rows.
    testui::type(*picker.txtEmployeeID, QStringLiteral("201"));
    testui::press(*picker.txtEmployeeID, Qt::Key_Return);
    FlexGrid &grid = *picker.grdUsers;
    // A search started with Enter moves the focus on to the grid, so the next Enter goes there.
    EXPECT_EQ(QApplication::focusWidget(), &grid);
    EXPECT_EQ(grid.textMatrix(0, 2), QStringLiteral(" Employee Name "));
    ASSERT_EQ(grid.rows(), 1 + 10) << "2010 to 2019";
    testui::saveScreenshot(picker, QStringLiteral("frmUser"));

    testui::press(grid, Qt::Key_Return);
    EXPECT_TRUE(picker.isVisible()) << "Enter in the grid does nothing here";
    EXPECT_TRUE(t.ws().SelectedUserCode.isEmpty());

    // Read before the double click, so the results are compared with what the row showed. Column 1
    // holds the code and column 2 the name.
    const QString code = grid.textMatrix(3, 1), name = grid.textMatrix(3, 2);
    testui::doubleClickCell(grid, 3, 2);
    EXPECT_FALSE(picker.isVisible());
    EXPECT_EQ(t.ws().SelectedUserCode, code);
    EXPECT_EQ(t.ws().SelectedUserName, name);
    // The pick also goes into the picker's own boxes, replacing the "201" that was typed.
    EXPECT_EQ(picker.txtEmployeeID->text(), code);
    EXPECT_EQ(picker.txtEmployee->text(), name);
}

// Both ways out run on one workstation. The old pick is planted again on each turn, because the
// previous turn has just emptied it.
TEST(frmUser, ClosingWithoutAPickLeavesNothingEvenAfterAnEarlierPick)
{
    ScriptedDialogs dialogs;
    TestWorkstation t;
    for (const bool byCloseBox : {false, true}) {
        SCOPED_TRACE(byCloseBox ? "close box" : "Close button");
        t.ws().SelectedUserCode = QStringLiteral("2004");
        t.ws().SelectedUserName = QStringLiteral("SOMEONE");
        frmUser picker(t.ws());
        testui::showActive(picker);
        // A search that finds nobody leaves the grid disabled, so there is no row that could be
        // picked by mistake.
        picker.txtEmployeeID->setText(QStringLiteral("nobody"));
        testui::click(*picker.cmdSearch);
        EXPECT_FALSE(picker.grdUsers->isEnabled()) << "no rows, no message";
        if (byCloseBox)
            picker.close();
        else
            testui::click(*picker.cmdClose);
        EXPECT_FALSE(picker.isVisible());
        EXPECT_TRUE(t.ws().SelectedUserCode.isEmpty());
        EXPECT_TRUE(t.ws().SelectedUserName.isEmpty());
    }
}

// ---------------------------------------------------------------- requesting doctor

struct Doctors
{
    // Declared before the workstation, so the scripted dialogs are in place while it is made and
    // until it is gone.
    ScriptedDialogs dialogs;
    TestWorkstation t{TestDatabase::Contents::Empty};

    Doctors()
    {
        const char *const rows[][4] = {
            {"1005", "SANTOS", "MARIA", "A"}, {"1006", "SANTIAGO", "JOSE", "A"},
            {"a12", "REYES", "ANA", "A"},     {"1007", "CRUZ", "PEDRO", "I"},
        };
        for (const auto &r : rows)
            t.database().insert(QStringLiteral("BUILD_FILE.tbCoDoctor"), {{"DoctorID", Value(r[0])},
                                                                         {"LastName", Value(QStringLiteral(" %1 ").arg(r[1]))},
                                                                         {"FirstName", Value(r[2])},
                                                                         {"Status", Value(r[3])}});
        // Recording begins after the inserts, which would otherwise count as reads of the doctor
        // table.
        t.db().faults().setRecording(true);
    }
    Workstation &ws() { return t.ws(); }
    // The code box of a dialog; name() gives its neighbour. Both live in one control array and are
    // told apart by the dialog's own index constants.
    TextBox &code(frmRequestingDoctor &w) { return *w.txtRequestingDoctor[frmRequestingDoctor::kCode]; }
    TextBox &name(frmRequestingDoctor &w) { return *w.txtRequestingDoctor[frmRequestingDoctor::kName]; }
    // Counts the recorded calls whose text mentions the doctor table, so a test can show that no
    // lookup took place.
    int doctorReads()
    {
        int n = 0;
        for (const CallRecord &r : t.database().db().faults().recorded())
            n += r.text.contains(QStringLiteral("tbCoDoctor")) ? 1 : 0;
        return n;
    }
};

// The attending doctor is only a suggestion. The dialog shows and checks the code at load, but the
// workstation's results are emptied then and filled by OK alone.
TEST(frmRequestingDoctor, OpensOnTheAttendingDoctorCheckedAtOnce)
{
    Doctors d;
    // Set before the dialog is made, because the constructor reads it.
    d.ws().ChartPatientExtras.AttendingDoctorCode = QStringLiteral("1005");
    d.ws().RequestingDoctorCode = QStringLiteral("earlier");
    frmRequestingDoctor w(d.ws());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Enter Requesting Doctor"));
    EXPECT_FALSE(w.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(w.lblRequestingDoctor->text(), QStringLiteral("Requesting Doctor :"));
    EXPECT_EQ(d.code(w).text(), QStringLiteral("1005"));
    // The name is put together as last name, blank, comma, first name. The box is disabled for a
    // listed doctor, so the name cannot be edited away from its code.
    EXPECT_EQ(d.name(w).text(), QStringLiteral("SANTOS ,MARIA"));
    EXPECT_FALSE(d.name(w).isEnabled());
    EXPECT_TRUE(d.ws().RequestingDoctorCode.isEmpty() && d.ws().RequestingDoctorName.isEmpty());
    testui::showActive(w);
    testui::saveScreenshot(w, QStringLiteral("frmRequestingDoctor"));

    testui::click(*w.cmdOption);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(d.ws().RequestingDoctorCode, QStringLiteral("1005"));
    EXPECT_EQ(d.ws().RequestingDoctorName, QStringLiteral("SANTOS ,MARIA"));
}

TEST(frmRequestingDoctor, NoAttendingDoctorMeansNoLookupAndAnUnknownOneIsToldAtOnce)
{
    {
        Doctors d;
        // A code of blanks counts as none: the doctor table is not read and no message appears.
        d.ws().ChartPatientExtras.AttendingDoctorCode = QStringLiteral("  ");
        frmRequestingDoctor w(d.ws());
        EXPECT_EQ(d.doctorReads(), 0);
        EXPECT_EQ(d.dialogs.shown(), QStringList());
    }
    {
        Doctors d;
        d.ws().ChartPatientExtras.AttendingDoctorCode = QStringLiteral("9999");
        // Scripted before the dialog exists, since the lookup and its message come from within the
        // constructor.
        d.dialogs.expectMessage(kNoDoctor, QString(), Dialogs::Icon::None);
        frmRequestingDoctor w(d.ws());
        d.dialogs.verifyAllShown();
        EXPECT_EQ(d.code(w).text(), QStringLiteral("9999")) << "kept for correction";
        EXPECT_TRUE(d.name(w).text().isEmpty());
    }
}

// Code "0" is not looked up when Enter is pressed. It asks for a name instead, opens the name box
// and moves the focus there; OK then hands back "0" with the name as typed, in capitals.
TEST(frmRequestingDoctor, CodeZeroNamesADoctorWhoIsNotListedAsTyped)
{
    Doctors d;
    frmRequestingDoctor w(d.ws());
    testui::showActive(w);
    d.code(w).setFocus();
    testui::type(d.code(w), QStringLiteral("0"));
    d.dialogs.expectMessage(kNoName, kMessage, Dialogs::Icon::Exclamation);
    testui::press(d.code(w), Qt::Key_Return);
    d.dialogs.verifyAllShown();
    EXPECT_TRUE(d.name(w).isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), &d.name(w));
    testui::type(d.name(w), QStringLiteral("dr. lim, ma-an"));
    EXPECT_EQ(d.name(w).text(), QStringLiteral("DR. LIM, MA-AN")) << "typed letters arrive as capitals";
    testui::click(*w.cmdOption);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(d.ws().RequestingDoctorCode, QStringLiteral("0"));
    EXPECT_EQ(d.ws().RequestingDoctorName, QStringLiteral("DR. LIM, MA-AN"));
}

// Typing turns the code into capitals, yet the search ignores case and puts the stored spelling
// back: a12 shows as A12 until Enter and as a12 afterwards. The caller thus gets the code that the
// doctor table holds.
TEST(frmRequestingDoctor, TheCodeSearchGivesBackTheCodeAsTheFileHoldsIt)
{
    Doctors d;
    frmRequestingDoctor w(d.ws());
    testui::showActive(w);
    d.code(w).setFocus();
    testui::type(d.code(w), QStringLiteral("a12"));
    EXPECT_EQ(d.code(w).text(), QStringLiteral("A12"));
    testui::press(d.code(w), Qt::Key_Return);
    EXPECT_EQ(d.code(w).text(), QStringLiteral("a12"));
    EXPECT_EQ(d.name(w).text(), QStringLiteral("REYES ,ANA")) << "both names trimmed";
}

// Several matches open a list. A pick fills both boxes; cancelling counts as no doctor found, so
// the message follows and the partial code stays for another try.
TEST(frmRequestingDoctor, APartialCodeIsChosenFromTheCodeSearchsList)
{
    for (const bool picks : {true, false}) {
        SCOPED_TRACE(picks ? "a doctor picked" : "the list cancelled");
        Doctors d;
        frmRequestingDoctor w(d.ws());
        testui::showActive(w);
        d.code(w).setFocus();
        testui::type(d.code(w), QStringLiteral("10"));
        d.dialogs.expectModal<Dalmoret::CodeSearchListing>([picks](Dalmoret::CodeSearchListing &list) {
            // One heading row and two doctors: 1007 also begins with 10 but is not active.
            EXPECT_EQ(list.grdList->rows(), 1 + 2) << "the active doctors whose code begins with 10";
            // SANTIAGO sorts before SANTOS, so 1006 stands in row 1 and 1005 in row 2, the row
            // double-clicked below.
            EXPECT_EQ(list.grdList->textMatrix(1, 0), QStringLiteral("1006")) << "by name";
            if (picks) {
                testui::showActive(list);
                testui::doubleClickCell(*list.grdList, 2, 1);
            } else {
                list.cmdCancel->click();
            }
        });
        // Added after the list, because the message comes once the list has been cancelled.
        if (!picks)
            d.dialogs.expectMessage(kNoDoctor, QString(), Dialogs::Icon::None);
        testui::press(d.code(w), Qt::Key_Return);
        d.dialogs.verifyAllShown();
        EXPECT_EQ(d.code(w).text(), picks ? QStringLiteral("1005") : QStringLiteral("10"));
        EXPECT_EQ(d.name(w).text(), picks ? QStringLiteral("SANTOS ,MARIA") : QString());
    }
}

// Clicking OK takes the focus from the code box while its code is still unchecked. The check
// fails, the focus goes back to the box, the dialog stays open and the results stay empty.
TEST(frmRequestingDoctor, AWrongCodeKeepsTheFocusAndOkDoesNotAct)
{
    Doctors d;
    frmRequestingDoctor w(d.ws());
    testui::showActive(w);
    d.code(w).setFocus();
    testui::type(d.code(w), QStringLiteral("1007")); // no longer active
    // A doctor who is no longer active is reported in the same words as a code that does not
    // exist.
    d.dialogs.expectMessage(kNoDoctor, QString(), Dialogs::Icon::None);
    testui::click(*w.cmdOption);
    d.dialogs.verifyAllShown();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), &d.code(w));
    EXPECT_TRUE(d.ws().RequestingDoctorCode.isEmpty());
    EXPECT_TRUE(d.ws().RequestingDoctorName.isEmpty());
}

// The dialog has no way out without a doctor: OK does nothing while both boxes are empty, and
// close() is refused, so code that must put it away has to hide it.
TEST(frmRequestingDoctor, OnlyOkWithACodeAndANameCloses)
{
    Doctors d;
    frmRequestingDoctor w(d.ws());
    testui::showActive(w);
    // Calls the handler directly, so that OK's own check is tested apart from the check that a
    // change of focus would start.
    w.cmdOption_Click();
    EXPECT_TRUE(w.isVisible()) << "no code, no name";
    w.close();
    EXPECT_TRUE(w.isVisible()) << "no way out without a doctor";
    EXPECT_TRUE(d.ws().RequestingDoctorCode.isEmpty());
}

// The lookup button treats "0" as an ordinary code. It therefore reports that the doctor does not
// exist, where Enter in the code box would have asked for a name.
TEST(frmRequestingDoctor, TheLookupButtonSearchesWithoutTheCodeBoxsCheck)
{
    Doctors d;
    frmRequestingDoctor w(d.ws());
    testui::showActive(w);
    d.code(w).setFocus();
    testui::type(d.code(w), QStringLiteral("0"));
    // One message, the lookup's own: leaving the code box for the lookup
    // button checks nothing.
    d.dialogs.expectMessage(kNoDoctor, QString(), Dialogs::Icon::None);
    testui::click(*w.cmdReqDoc);
    d.dialogs.verifyAllShown();

    // Replaces the "0" without typing. The button reads the box as it stands when clicked, and
    // 1006 fills the name at once.
    d.code(w).setText(QStringLiteral("1006"));
    testui::click(*w.cmdReqDoc);
    EXPECT_EQ(d.name(w).text(), QStringLiteral("SANTIAGO ,JOSE"));
}

// OK must not trust a name found for an earlier code. It checks again when the code has changed,
// so the code and name handed back always belong together.
TEST(frmRequestingDoctor, OkChecksACodeChangedSinceItsCheck)
{
    Doctors d;
    d.ws().ChartPatientExtras.AttendingDoctorCode = QStringLiteral("1005");
    frmRequestingDoctor w(d.ws());
    testui::showActive(w);
    // With the focus on the lookup button, the change below happens outside the code box and no
    // leaving of the box can check it; only OK is left to do so.
    w.cmdReqDoc->setFocus();
    // Changed while the focus went by the lookup button, which checks nothing.
    d.code(w).setText(QStringLiteral("9999"));
    d.dialogs.expectMessage(kNoDoctor, QString(), Dialogs::Icon::None);
    w.cmdOption_Click();
    d.dialogs.verifyAllShown();
    EXPECT_TRUE(w.isVisible()) << "never 9999 with the name of 1005";
    EXPECT_TRUE(d.ws().RequestingDoctorCode.isEmpty());

    // The corrected code is checked by OK itself, which finds the name, fills the results and
    // closes in a single step.
    d.code(w).setText(QStringLiteral("1006"));
    w.cmdOption_Click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(d.ws().RequestingDoctorCode, QStringLiteral("1006"));
    EXPECT_EQ(d.ws().RequestingDoctorName, QStringLiteral("SANTIAGO ,JOSE"));
}

// ---------------------------------------------------------------- one workstation, one pick after another

// A pick never survives into a later opening: the user picker closed
// without a pick, and the requesting-doctor dialog opened again, leave
// nothing of the earlier pick on the same workstation.
TEST(PickerResults, ALaterOpeningStartsWithoutTheEarlierPick)
{
    {
        SCOPED_TRACE("frmUser");
        ScriptedDialogs dialogs;
        TestWorkstation t;
        {
            // The first picker has a scope of its own and is gone before the second opens. Only
            // the workstation lasts, so anything left over would have to be there.
            frmUser picker(t.ws());
            testui::showActive(picker);
            picker.txtEmployeeID->setText(QStringLiteral("2004"));
            testui::click(*picker.cmdSearch);
            testui::doubleClickCell(*picker.grdUsers, 1, 2);
            ASSERT_FALSE(picker.isVisible());
        }
        // Makes sure there was a pick to forget before the second opening is judged.
        ASSERT_EQ(t.ws().SelectedUserCode, QStringLiteral("2004"));
        ASSERT_FALSE(t.ws().SelectedUserName.isEmpty());
        frmUser again(t.ws());
        testui::showActive(again);
        // Closing adds nothing: the second picker emptied both results when it was made, and only
        // a pick would fill them again.
        testui::click(*again.cmdClose);
        EXPECT_TRUE(t.ws().SelectedUserCode.isEmpty());
        EXPECT_TRUE(t.ws().SelectedUserName.isEmpty());
    }
    {
        SCOPED_TRACE("frmRequestingDoctor");
        Doctors d;
        d.ws().ChartPatientExtras.AttendingDoctorCode = QStringLiteral("1005");
        {
            frmRequestingDoctor first(d.ws());
            testui::showActive(first);
            testui::click(*first.cmdOption);
        }
        ASSERT_EQ(d.ws().RequestingDoctorCode, QStringLiteral("1005"));
        // Without this the second dialog would load 1005 again as its suggestion, and its boxes
        // would be filled for a good reason.
        d.ws().ChartPatientExtras.AttendingDoctorCode.clear(); // the next patient has none
        frmRequestingDoctor second(d.ws());
        // Checked without showing or answering the second dialog: making it is enough to drop the
        // earlier doctor.
        EXPECT_TRUE(d.ws().RequestingDoctorCode.isEmpty());
        EXPECT_TRUE(d.ws().RequestingDoctorName.isEmpty());
        EXPECT_TRUE(d.code(second).text().isEmpty());
        EXPECT_TRUE(d.name(second).text().isEmpty());
    }
}

} // namespace
