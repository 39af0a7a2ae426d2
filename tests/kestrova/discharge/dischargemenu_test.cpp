// "Discharges /Room Transfer": the opening and its tabs by right, the
// discharge's checks in their order with the confirmation and the
// component's discharge, the coupling of "Died" and "Autopsied", the new
// room checked on leaving and on Enter, the transfer time, and the
// transfer with what it writes into the chart; a failure at each write.
#include "dischargefixture.h"

#include "kestrova/discharge/frmdischargemenu.h"
#include "platform/forms/tabstrip.h"
#include "platform/forms/textbox.h"
#include "platform/values/datetimes.h"
#include "support/forms/controls.h"
#include "support/forms/scripteddialogs.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>
#include <gtest/gtest.h>

namespace {

using namespace dischargetest;
using Icon = Dialogs::Icon;
using Answer = Dialogs::Answer;
using values::makeDateTime;

const QString kMessage = QStringLiteral("Message");
const QString kWarning = QStringLiteral("The Patient is about to be discharged. Do you want to proceed?");

// Scripts the one question asked before a discharge. Call it before the click that raises it and
// in the order in which the dialogs appear; the answer decides whether the discharge goes on.
void expectWarning(ScriptedDialogs &dialogs, Answer answer)
{
    dialogs.expect({kWarning, QStringLiteral("WARNING"), Icon::Critical, answer, Dialogs::Buttons::YesNo});
}

TEST(frmDischargeMenu, OpensOnTheAdmissionTheChartsRoomAndTheServersNow)
{
    ScriptedDialogs dialogs;
    DischargeFixture f;
    f.ws().NewRoomRate = 9999; // an earlier opening's
    // Blanked so that the picker's kNow below has to come from the window reading the server's
    // time while it opens.
    f.ws().ServerNow = QDateTime();
    frmDischargeMenu menu(f.ws(), f.chart);
    ASSERT_TRUE(menu.isLoaded());
    EXPECT_EQ(menu.windowTitle(), QStringLiteral("Discharges /Room Transfer"));
    EXPECT_EQ(menu.txtADMDate->text(), QStringLiteral("12/28/2026"));
    EXPECT_EQ(menu.txtADMTime->text(), QStringLiteral("02:35:00 PM"));
    EXPECT_TRUE(menu.txtADMDate->isReadOnly());
    // The picker spans the stay so far, from the admission to the server's now, and starts at its
    // upper end.
    QDateTimeEdit &discharge = *menu.dtpDCR[0];
    EXPECT_EQ(discharge.dateTime(), kNow);
    EXPECT_EQ(discharge.minimumDateTime(), kAdmitted);
    EXPECT_EQ(discharge.maximumDateTime(), kNow);
    EXPECT_EQ(discharge.displayFormat(), QStringLiteral("MM/dd/yyyy hh:mm:ss AP"));
    EXPECT_EQ(menu.dtpTimeTransfer->time(), kNow.time());
    EXPECT_EQ(menu.txtOldRoom->text(), QStringLiteral("301"));
    EXPECT_EQ(menu.txtOldStation->text(), QStringLiteral("Lumeric Unit"));
    EXPECT_TRUE(menu.txtNewRoom->text().isEmpty());
    EXPECT_FALSE(menu.txtNewRoom->isReadOnly());
    EXPECT_TRUE(menu.txtNewStation->isReadOnly());
    EXPECT_EQ(f.ws().NewRoomRate, 0);
    // Nothing is chosen in advance, so a discharge may go out with neither code. The loop relies
    // on the indices from kDischarged to kHpr following one another without a gap.
    for (int i = frmDischargeMenu::kDischarged; i <= frmDischargeMenu::kHpr; ++i)
        EXPECT_FALSE(menu.optDisposition[i]->isChecked());
    for (int i = frmDischargeMenu::kRecovered; i <= frmDischargeMenu::kDiagnosisOnly; ++i)
        EXPECT_FALSE(menu.optResults[i]->isChecked());
}

// Right 4 opens the discharge tab and right 5 the transfer tab; with both, the discharge tab is in
// front. With one alone the window opens on the tab that can be used.
TEST(frmDischargeMenu, EachRightOffersItsOwnTab)
{
    const struct
    {
        const char *rights;
        bool discharge, transfer;
        int shown;
    } cases[] = {
        {"|4|5", true, true, frmDischargeMenu::kDischargeTab},
        {"|4", true, false, frmDischargeMenu::kDischargeTab},
        {"|5", false, true, frmDischargeMenu::kTransferTab},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.rights);
        ScriptedDialogs dialogs;
        DischargeFixture f;
        f.setRights(QString::fromLatin1(c.rights));
        frmDischargeMenu menu(f.ws(), f.chart);
        EXPECT_EQ(menu.SSTab1->isTabEnabled(frmDischargeMenu::kDischargeTab), c.discharge);
        EXPECT_EQ(menu.SSTab1->isTabEnabled(frmDischargeMenu::kTransferTab), c.transfer);
        EXPECT_EQ(menu.SSTab1->currentIndex(), c.shown);
    }
}

TEST(frmDischargeMenu, SwitchingToTheTransferTabPutsTheFocusIntoTheNewRoom)
{
    ScriptedDialogs dialogs;
    DischargeFixture f;
    frmDischargeMenu menu(f.ws(), f.chart);
    // QApplication::focusWidget needs an active window, so the window is shown and activated
    // before the tab is clicked.
    testui::showActive(menu);
    testui::clickTab(*menu.SSTab1, frmDischargeMenu::kTransferTab);
    EXPECT_EQ(QApplication::focusWidget(), menu.txtNewRoom);
}

// Each check refuses with its message before the next one runs; only a
// printed order, a time within the stay and no pending request reach the
// confirmation, and only Yes there discharges.
TEST(frmDischargeMenu, TheDischargeChecksRunInTheirOrder)
{
    // Several rows hold a later check's failure as well, which is what proves the order. The row
    // with ServerNow one second back also has a pending request, yet the date's message is the one
    // expected.
    const struct
    {
        const char *what;
        const char *state; // of the order; nullptr: none
        bool pending;
        QDateTime serverNow; // as last read; invalid: the opening's
        const char *refusal;
        // Ok in the refused rows is a filler: those rows script a message and never read the
        // answer.
        Answer answer; // to the confirmation, when asked
        bool discharged;
    } cases[] = {
        {"no order", nullptr, true, {}, "You are not allowed to discharge this patient. Please process/send first the Discharge "
                                         "Order to Billing Dept.", Answer::Ok, false},
        {"an order sent", "F", true, {},
         "You are not allowed to discharge this patient. Wait for the Billing to print the Discharge Order.", Answer::Ok, false},
        {"an order saved", "S", false, {},
         "You are not allowed to discharge this patient. Wait for the Billing to print the Discharge Order.", Answer::Ok, false},
        {"forwarded is not printed", "Y", false, {},
         "You are not allowed to discharge this patient. Wait for the Billing to print the Discharge Order.", Answer::Ok, false},
        {"a time after the server's now", "P", true, kNow.addSecs(-1), "Invalid Discharged Date.....", Answer::Ok, false},
        {"a pending request", "P", true, {}, "Patient Has Pending Request(s)! Can't Discharge this Patient...", Answer::Ok, false},
        {"the nurse says No", "P", false, {}, nullptr, Answer::No, false},
        {"the nurse says Yes", "P", false, {}, nullptr, Answer::Yes, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDialogs dialogs;
        DischargeFixture f;
        if (c.state)
            f.order(c.state);
        if (c.pending)
            f.pendingRequest();
        frmDischargeMenu menu(f.ws(), f.chart);
        testui::showActive(menu);
        // Has to follow the opening, which reads the server's time itself and would overwrite it.
        // The picker stands at 10:15:30, so a ServerNow of 10:15:29 makes the chosen time lie in
        // the future.
        if (c.serverNow.isValid())
            f.ws().ServerNow = c.serverNow;
        if (c.refusal)
            dialogs.expectMessage(QString::fromLatin1(c.refusal), kMessage, Icon::Exclamation);
        else
            expectWarning(dialogs, c.answer);
        if (c.discharged)
            dialogs.expectMessage(QStringLiteral("Patient Successfully Discharged !"), QString(), Icon::None);
        menu.cmdOptions[0]->click();
        dialogs.verifyAllShown();
        // The window closes after a discharge and stays open after a refusal or a No.
        EXPECT_EQ(menu.isVisible(), !c.discharged);
        EXPECT_EQ(f.scalar("SELECT DischDate IS NOT NULL FROM PATIENT_DATA.tbPatient").toBool(), c.discharged);
    }
}

// Each row gives the buttons clicked and the codes expected in the database. Autopsied is clicked
// without a result and still yields result 4, because that disposition chooses Died by itself.
// With nothing clicked both columns stay null, and the window's own texts are empty.
TEST(frmDischargeMenu, TheDischargeWritesTheChosenCodesTheRoomAndTheAttendingDoctor)
{
    const struct
    {
        const char *what;
        int disposition, result; // -1: none chosen
        Value dispositionCode, resultCode;
    } cases[] = {
        {"discharged improved", frmDischargeMenu::kDischarged, frmDischargeMenu::kImproved, Value("1"), Value("2")},
        {"HPR recovered", frmDischargeMenu::kHpr, frmDischargeMenu::kRecovered, Value("6"), Value("1")},
        {"autopsied", frmDischargeMenu::kAutopsied, -1, Value("4"), Value("4")},
        {"nothing chosen", -1, -1, Value(), Value()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDialogs dialogs;
        DischargeFixture f;
        f.order("P");
        frmDischargeMenu menu(f.ws(), f.chart);
        testui::showActive(menu);
        // Half an hour before the server's now, so the stored 09:45:12 has to come from the picker
        // and not from the clock.
        menu.dtpDCR[0]->setDateTime(makeDateTime(2026, 12, 31, 9, 45, 12));
        if (c.disposition >= 0)
            menu.optDisposition[c.disposition]->click();
        if (c.result >= 0)
            menu.optResults[c.result]->click();
        expectWarning(dialogs, Answer::Yes);
        dialogs.expectMessage(QStringLiteral("Patient Successfully Discharged !"), QString(), Icon::None);
        menu.cmdOptions[0]->click();
        dialogs.verifyAllShown();
        EXPECT_EQ(menu.DischargeResult(), c.resultCode.toString());
        EXPECT_EQ(menu.DischargeDisposition(), c.dispositionCode.toString());
        EXPECT_EQ(f.scalar("SELECT DischDate FROM PATIENT_DATA.tbPatient").toDateTime(), makeDateTime(2026, 12, 31, 9, 45, 12));
        EXPECT_EQ(f.scalar("SELECT ResultID FROM PATIENT_DATA.tbPatient"), c.resultCode);
        EXPECT_EQ(f.scalar("SELECT DispositionID FROM PATIENT_DATA.tbPatient"), c.dispositionCode);
        EXPECT_EQ(f.scalar("SELECT DischargedBy || '|' || DischargeRoomID || '|' || DischargeDoctor FROM PATIENT_DATA.tbPatient"),
                  Value("2001|301|1001"));
    }
}

// Answered No once with "Died" chosen, then another disposition clears it:
// the discharge takes no result rather than the one of the earlier click.
TEST(frmDischargeMenu, AResultLetGoOfIsNotSentFromAnEarlierClick)
{
    ScriptedDialogs dialogs;
    DischargeFixture f;
    f.order("P");
    frmDischargeMenu menu(f.ws(), f.chart);
    testui::showActive(menu);
    menu.optDisposition[frmDischargeMenu::kAutopsied]->click();
    expectWarning(dialogs, Answer::No);
    menu.cmdOptions[0]->click();
    // The codes were worked out before the No, so the window still holds result 4 here; the next
    // click has to work them out anew.
    EXPECT_EQ(menu.DischargeResult(), QStringLiteral("4"));
    menu.optDisposition[frmDischargeMenu::kDischarged]->click();
    expectWarning(dialogs, Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Patient Successfully Discharged !"), QString(), Icon::None);
    menu.cmdOptions[0]->click();
    dialogs.verifyAllShown();
    // A null ResultID would make the joined text null, so IFNULL turns it into a word that can be
    // compared.
    EXPECT_EQ(f.scalar("SELECT IFNULL(ResultID, 'none') || '|' || DispositionID FROM PATIENT_DATA.tbPatient"), Value("none|1"));
}

// Autopsied chooses Died and holds it. With no disposition, a clicked result turns into Died too.
// A living disposition lets Died go but leaves another result alone.
TEST(frmDischargeMenu, DiedFollowsAutopsiedBothWays)
{
    using M = frmDischargeMenu;
    // Recovered is clicked twice in the row with Absconded: the first click has no disposition yet
    // and becomes Died, Absconded lets Died go, and the second click then stays.
    const struct
    {
        const char *what;
        std::vector<std::pair<bool, int>> clicks; // (disposition?, index) in order
        int result;                               // chosen afterwards; -1 none
    } cases[] = {
        {"autopsied chooses died", {{true, M::kAutopsied}}, M::kDied},
        {"transferred then improved keeps improved", {{true, M::kTransferred}, {false, M::kImproved}}, M::kImproved},
        {"died with a living disposition is let go", {{true, M::kDischarged}, {false, M::kDied}}, -1},
        {"autopsied then another result chooses died again", {{true, M::kAutopsied}, {false, M::kRecovered}}, M::kDied},
        {"no disposition makes any result died", {{false, M::kUnimproved}}, M::kDied},
        {"died then discharged lets died go", {{true, M::kAutopsied}, {true, M::kDischarged}}, -1},
        {"a living disposition leaves another result", {{false, M::kRecovered}, {true, M::kAbsconded}, {false, M::kRecovered}},
         M::kRecovered},
        {"DAMA/HAMA and HPR count as living", {{true, M::kDamaHama}, {false, M::kDiagnosisOnly}, {true, M::kHpr}},
         M::kDiagnosisOnly},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDialogs dialogs;
        DischargeFixture f;
        frmDischargeMenu menu(f.ws(), f.chart);
        testui::showActive(menu);
        for (const auto &[disposition, index] : c.clicks)
            (disposition ? menu.optDisposition : menu.optResults)[index]->click();
        for (int i = M::kRecovered; i <= M::kDiagnosisOnly; ++i)
            EXPECT_EQ(menu.optResults[i]->isChecked(), i == c.result) << "result " << i;
    }
}

// Both ends of the stay count as inside it, and milliseconds are cut off, not rounded: 400 ms
// before 14:35:00 becomes 14:34:59 and is refused, while 900 ms after 10:15:30 is still 10:15:30
// and passes. An invalid moment is refused.
TEST(frmDischargeMenu, CheckDcrTakesTheStayToTheSecond)
{
    ScriptedDialogs dialogs;
    DischargeFixture f;
    frmDischargeMenu menu(f.ws(), f.chart);
    const struct
    {
        QDateTime moment;
        bool valid;
    } cases[] = {
        {kAdmitted, true},
        {kAdmitted.addSecs(-1), false},
        {kAdmitted.addMSecs(400), true}, // within the admission's second
        {kAdmitted.addMSecs(-400), false},
        {kNow, true},
        {kNow.addMSecs(900), true},
        {kNow.addSecs(1), false},
        {QDateTime(), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(menu.Check_Dcr(c.moment), c.valid) << c.moment.toString(Qt::ISODateWithMs).toStdString();
}

// A failure can come before the question or after the Yes. In each case the message joins a fixed
// opening, which ends in two spaces, with the cause, and the window stays open.
TEST(frmDischargeMenu, AFailingDischargeIsToldAndKeepsTheWindow)
{
    const struct
    {
        const char *what;
        std::function<void(DischargeFixture &)> fault;
        bool confirmed; // the failure comes after the confirmation
        const char *description;
    } cases[] = {
        {"the order's check", [](DischargeFixture &f) { f.db().faults().failOnCall(QStringLiteral("STATION..Nurse_CheckDischargeNotice")); },
         false, "Injected failure"},
        {"the pending requests' list", [](DischargeFixture &f) { f.db().faults().failOnCall(QStringLiteral("STATION..List_PendingRequest")); },
         false, "Injected failure"},
        {"the patient was discharged elsewhere meanwhile",
         [](DischargeFixture &f) {
             // The order is still printed and no request is pending, so the checks pass and the
             // question comes; the discharge itself then finds the admission closed a minute ago.
             // The update needs no WHERE with one in-patient in the table.
             f.db().execute(QStringLiteral("UPDATE PATIENT_DATA.tbPatient SET DischDate = ?"), {Value(kNow.addSecs(-60))});
         },
         true, "Quorvant.clsPatientSearch.Admission.DischargePatient: the admission 260500 is already discharged."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDialogs dialogs;
        DischargeFixture f;
        f.order("P");
        frmDischargeMenu menu(f.ws(), f.chart);
        testui::showActive(menu);
        // The fault goes in after the opening, so that it strikes the click and not the window's
        // own reads.
        c.fault(f);
        if (c.confirmed)
            expectWarning(dialogs, Answer::Yes);
        dialogs.expectMessage(QStringLiteral("Error While Discharging Patient  ") + QString::fromLatin1(c.description), QString(),
                              Icon::None);
        menu.cmdOptions[0]->click();
        dialogs.verifyAllShown();
        EXPECT_TRUE(menu.isVisible());
    }
}

// A disabled tab is not the only guard: each handler asks for its right again. The row names the
// right the user does have, and the save tried is the other one.
TEST(frmDischargeMenu, EachSaveChecksItsRightItself)
{
    const struct
    {
        const char *rights;
        bool discharge; // else the transfer
    } cases[] = {{"|5", true}, {"|4", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.rights);
        ScriptedDialogs dialogs;
        DischargeFixture f;
        // With a printed order here and a known room in the box below, the missing right is what
        // has to refuse the save.
        f.order("P");
        f.setRights(QString::fromLatin1(c.rights));
        frmDischargeMenu menu(f.ws(), f.chart);
        menu.txtNewRoom->setText(QStringLiteral("305"));
        dialogs.expectMessage(QStringLiteral("Sorry you don't have access right to Discharge and Transfer Room of Patient!"),
                              kMessage, Icon::Information);
        // Called directly, because the missing right leaves its tab disabled.
        if (c.discharge)
            menu.cmdOptions_Click(0);
        else
            menu.cmdTransfer_Click(0);
        dialogs.verifyAllShown();
        // The refusal comes before the order is looked up and before a transfer is called.
        EXPECT_TRUE(f.callsOf("PATIENT_DATA..sp_Adm_RoomTransfer").isEmpty());
        EXPECT_TRUE(f.callsOf("STATION..Nurse_CheckDischargeNotice").isEmpty());
    }
}

// ---------------------------------------------------------------- the room transfer

struct TransferWindow
{
    // The order of these members matters: the window takes the fixture's workstation and chart
    // when it is built, so the fixture comes before it, and the window is destroyed first.
    ScriptedDialogs dialogs;
    DischargeFixture f;
    frmDischargeMenu menu{f.ws(), f.chart};

    TransferWindow()
    {
        // The default rights put the discharge tab in front, so the transfer tab is clicked, which
        // also moves the focus into the new room, where tests start typing.
        testui::showActive(menu);
        testui::clickTab(*menu.SSTab1, frmDischargeMenu::kTransferTab);
    }
};

TEST(frmDischargeMenu, TheNewRoomIsCheckedOnEnterAndOnLeavingAndKeepsTheFocusWhenUnknown)
{
    TransferWindow w;
    frmDischargeMenu &menu = w.menu;
    ASSERT_EQ(QApplication::focusWidget(), menu.txtNewRoom);
    // 412A lies in the other station, so the name and the rate that follow Enter must belong to
    // the typed room and not to the chart's own.
    testui::type(*menu.txtNewRoom, QStringLiteral("412a"));
    EXPECT_EQ(menu.txtNewRoom->text(), QStringLiteral("412A")) << "typed in capitals";
    testui::press(*menu.txtNewRoom, Qt::Key_Return);
    EXPECT_EQ(menu.acceptedRoom(), QStringLiteral("412A"));
    EXPECT_EQ(menu.txtNewStation->text(), QStringLiteral("Fourth Floor West"));
    EXPECT_EQ(w.f.ws().NewRoomRate, 4800.0);

    // An unknown room says nothing; leaving the box is refused.
    menu.txtNewRoom->selectAll();
    testui::type(*menu.txtNewRoom, QStringLiteral("999"));
    testui::press(*menu.txtNewRoom, Qt::Key_Return);
    // An unknown number also drops the room accepted before it, so 412A cannot be saved under a
    // box that reads 999.
    EXPECT_EQ(menu.acceptedRoom(), QString());
    testui::press(*menu.txtNewRoom, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), menu.txtNewRoom);
    w.dialogs.verifyAllShown();

    // A known one lets the focus go, as the room file writes it.
    menu.txtNewRoom->selectAll();
    testui::type(*menu.txtNewRoom, QStringLiteral("305"));
    // Leaving with Tab runs the same check as Enter, so room, station and rate become those of 305
    // without an Enter.
    testui::press(*menu.txtNewRoom, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), menu.txtNewRoom);
    EXPECT_EQ(menu.acceptedRoom(), QStringLiteral("305"));
    EXPECT_EQ(menu.txtNewStation->text(), QStringLiteral("Lumeric Unit"));
    EXPECT_EQ(w.f.ws().NewRoomRate, 2500.5);
}

TEST(frmDischargeMenu, TheTransferSavesTheAcceptedRoomThenWritesItIntoTheChartAndReloadsIt)
{
    TransferWindow w;
    frmDischargeMenu &menu = w.menu;
    testui::type(*menu.txtNewRoom, QStringLiteral("305"));
    testui::press(*menu.txtNewRoom, Qt::Key_Tab);
    // The picker holds a time without a date; the server's day completes it, giving 12/31/2026
    // 09:55:20 AM in the call.
    menu.dtpTimeTransfer->setTime(QTime(9, 55, 20));
    // The clock moves on after the opening, to 10:16:00; the row written below still carries the
    // picked time.
    w.f.database().clock().setFixed(kNow.addSecs(30));
    w.dialogs.expect({QStringLiteral("Are you sure you want to Transfer this patient  to Room 305"), QString(), Icon::Question,
                      Answer::Yes, Dialogs::Buttons::YesNo});
    w.dialogs.expectMessage(QStringLiteral("Patient Successfully Transfered to 305"), QString(), Icon::None);
    menu.cmdTransfer[0]->click();
    w.dialogs.verifyAllShown();

    const auto calls = w.f.callsOf("PATIENT_DATA..sp_Adm_RoomTransfer");
    ASSERT_EQ(calls.size(), 1);
    // The admission number goes out as the chart gives it, with its trailing space, while the row
    // written holds 260500. The rate 2500.5 is the one noted when room 305 was accepted.
    const ValueList expected = {Value("260500 "), Value("305"), Value("12/31/2026 09:55:20 AM"), Value("2001"), Value(2500.5),
                                Value("0")};
    EXPECT_EQ(calls[0], expected);
    // The room is written first and the header reloaded after it; comparing the lists checks the
    // order too.
    EXPECT_EQ(w.f.chart.done, (QStringList{"setRoom 305", "reloadHeader"}));
    EXPECT_FALSE(menu.isVisible());
    EXPECT_EQ(w.f.scalar("SELECT RoomID FROM PATIENT_DATA.tbPatient"), Value("305"));
    // FromRoomID is not among the parameters of the call, so the procedure finds 301 itself.
    EXPECT_EQ(w.f.scalar("SELECT IDNum || '|' || FromRoomID || '|' || ToRoomID || '|' || TransferDate || '|' || RoomRate || '|' ||"
                         " UserID || '|' || TransferFlag FROM PATIENT_DATA.tbRoomTransfer"),
              Value("260500|301|305|2026-12-31 09:55:20.000|2500.5|2001|0"));
}

// The save looks at the box again and does not rely on an earlier acceptance. With 305 accepted
// and 998 typed over it, neither is saved. 412a, not checked yet, is looked up at the save, and
// the question names it 412A.
TEST(frmDischargeMenu, ATransferSavesOnlyARoomThisWindowAccepted)
{
    const struct
    {
        const char *what;
        const char *typed;
        bool acceptFirst; // 305 accepted, then the box typed over without leaving it
        const char *message;
        const char *title;
        Icon icon;
    } cases[] = {
        {"a blank room", "   ", false, "Can't Save a Blank New Room", nullptr, Icon::None},
        {"an unknown room never left", "999", false, "Invalid New Room Number !", "Message", Icon::Exclamation},
        {"an unknown room typed over an accepted one", "998", true, "Invalid New Room Number !", "Message", Icon::Exclamation},
        {"a known room never left is checked first", "412a", false, nullptr, nullptr, Icon::None},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDialogs dialogs;
        DischargeFixture f;
        frmDischargeMenu menu(f.ws(), f.chart);
        if (c.acceptFirst) {
            menu.txtNewRoom->setText(QStringLiteral("305"));
            testui::press(*menu.txtNewRoom, Qt::Key_Return);
            ASSERT_EQ(menu.acceptedRoom(), QStringLiteral("305"));
        }
        // Sets the text without leaving the box, so neither Enter nor Tab has checked this entry
        // when the save starts.
        menu.txtNewRoom->setText(QString::fromLatin1(c.typed));
        // A row without a message is the known room: it gets as far as the question, and the No
        // keeps the database as it was for the checks below.
        if (c.message)
            dialogs.expectMessage(QString::fromLatin1(c.message), c.title ? QString::fromLatin1(c.title) : QString(), c.icon);
        else
            dialogs.expect({QStringLiteral("Are you sure you want to Transfer this patient  to Room 412A"), QString(), Icon::Question,
                            Answer::No, Dialogs::Buttons::YesNo});
        // Calling the handler moves no focus, so the check on leaving the box cannot run ahead of
        // it.
        menu.cmdTransfer_Click(0);
        dialogs.verifyAllShown();
        EXPECT_TRUE(f.callsOf("PATIENT_DATA..sp_Adm_RoomTransfer").isEmpty());
        EXPECT_TRUE(f.chart.done.isEmpty());
        EXPECT_EQ(f.scalar("SELECT RoomID FROM PATIENT_DATA.tbPatient"), Value("301"));
    }
}

TEST(frmDischargeMenu, ATransferAnsweredNoClosesTheWindowWithoutAMove)
{
    TransferWindow w;
    w.menu.txtNewRoom->setText(QStringLiteral("305"));
    testui::press(*w.menu.txtNewRoom, Qt::Key_Return);
    w.dialogs.expect({QStringLiteral("Are you sure you want to Transfer this patient  to Room 305"), QString(), Icon::Question,
                      Answer::No, Dialogs::Buttons::YesNo});
    w.menu.cmdTransfer[0]->click();
    w.dialogs.verifyAllShown();
    // No closes this window, whereas No to the discharge question keeps it open.
    EXPECT_FALSE(w.menu.isVisible());
    EXPECT_TRUE(w.f.callsOf("PATIENT_DATA..sp_Adm_RoomTransfer").isEmpty());
    EXPECT_TRUE(w.f.chart.done.isEmpty());
}

// The chart is written after the procedure has succeeded, so a failure leaves its list of done
// steps empty, and the window stays open.
TEST(frmDischargeMenu, AFailedTransferIsToldAndLeavesTheChartAsItWas)
{
    const struct
    {
        const char *what;
        std::function<void(DischargeFixture &)> fault;
        const char *description;
    } cases[] = {
        {"the statement fails", [](DischargeFixture &f) { f.db().faults().failOnCall(QStringLiteral("PATIENT_DATA..sp_Adm_RoomTransfer")); },
         "Injected failure"},
        {"the patient went home meanwhile",
         [](DischargeFixture &f) {
             f.db().execute(QStringLiteral("UPDATE PATIENT_DATA.tbPatient SET DischDate = ?"), {Value(kNow.addSecs(-60))});
         },
         "Procedure PATIENT_DATA..sp_Adm_RoomTransfer: The patient of admission 260500 has been discharged and cannot change "
         "rooms."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TransferWindow w;
        w.menu.txtNewRoom->setText(QStringLiteral("305"));
        testui::press(*w.menu.txtNewRoom, Qt::Key_Return);
        // Put in after 305 was accepted, so the room's check passes and the failure meets the save
        // after the Yes.
        c.fault(w.f);
        w.dialogs.expect({QStringLiteral("Are you sure you want to Transfer this patient  to Room 305"), QString(), Icon::Question,
                          Answer::Yes, Dialogs::Buttons::YesNo});
        w.dialogs.expectMessage(QStringLiteral("Error While Transferring Patient  ") + QString::fromLatin1(c.description), QString(),
                                Icon::None);
        w.menu.cmdTransfer[0]->click();
        w.dialogs.verifyAllShown();
        EXPECT_TRUE(w.menu.isVisible());
        EXPECT_TRUE(w.f.chart.done.isEmpty());
        EXPECT_EQ(w.f.scalar("SELECT COUNT(*) FROM PATIENT_DATA.tbRoomTransfer"), Value(qint64(0)));
    }
}

// The picked time is taken on the server's day and may not lie before the admission or after the
// server's now. With an admission at 08:00:00 that day, 08:00:00 passes and 07:59:59 does not;
// with one on December 28, 06:00 is fine.
TEST(frmDischargeMenu, ATransferTimeOutsideTheStayIsRefusedAndResetToTheServersTime)
{
    const struct
    {
        const char *what;
        QDateTime admitted;
        QTime picked;
        bool valid;
    } cases[] = {
        {"earlier this morning", kAdmitted, QTime(6, 0), true},
        {"now", kAdmitted, kNow.time(), true},
        {"later than the server's now", kAdmitted, kNow.time().addSecs(6), false},
        {"before an admission this morning", QDateTime(kNow.date(), QTime(8, 0)), QTime(7, 59, 59), false},
        {"at an admission this morning", QDateTime(kNow.date(), QTime(8, 0)), QTime(8, 0), true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDialogs dialogs;
        DischargeFixture f;
        // Changed before the window is built, because the window reads the admission while
        // opening.
        f.db().execute(QStringLiteral("UPDATE PATIENT_DATA.tbPatient SET AdmDate = ?"), {Value(c.admitted)});
        frmDischargeMenu menu(f.ws(), f.chart);
        testui::showActive(menu);
        testui::clickTab(*menu.SSTab1, frmDischargeMenu::kTransferTab);
        // The check runs when the picker loses the focus, so the picker must have it first.
        menu.dtpTimeTransfer->setFocus();
        menu.dtpTimeTransfer->setTime(c.picked);
        // Five seconds on, now is 10:15:35. A pick of 10:15:36 is too late, and the reset to
        // 10:15:35 instead of the opening's 10:15:30 proves the new reading.
        f.database().clock().setFixed(kNow.addSecs(5)); // the check reads the server's time anew
        if (!c.valid)
            dialogs.expectMessage(QStringLiteral("Invalid Transfer Time !"), kMessage, Icon::Critical);
        menu.txtNewRoom->setFocus(); // leaving the picker
        dialogs.verifyAllShown();
        // A refused time gets the focus back; a good one lets it go to the new room.
        EXPECT_EQ(QApplication::focusWidget() == menu.dtpTimeTransfer, !c.valid);
        EXPECT_EQ(menu.dtpTimeTransfer->time(), c.valid ? c.picked : kNow.time().addSecs(5));
    }
}

} // namespace
