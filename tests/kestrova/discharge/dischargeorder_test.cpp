// "Discharge Order": what each state of the order offers, the dates and
// their limits at the opening and while editing, the send with its
// thirteen values in one transaction, re-sending, the preliminary save,
// revoking, and a failure at each write.
#include "dischargefixture.h"

#include "kestrova/discharge/frmhbps.h"
#include "platform/forms/statusbar.h"
#include "platform/forms/textarea.h"
#include "platform/forms/timer.h"
#include "platform/values/datetimes.h"
#include "support/forms/controls.h"
#include "support/forms/scripteddialogs.h"

#include <QDateEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>
#include <gtest/gtest.h>

namespace {

using namespace dischargetest;
using Icon = Dialogs::Icon;
using values::makeDateTime;

// The notice time of the fixture's stored order as status panel 6 prints it: month first,
// twelve-hour clock with seconds and AM or PM.
const QString kNoticeShown = QStringLiteral("12/31/2026 08:30:15 AM");

// Each row stores an order in one state, opens the window on it and then fires the timer once by
// hand. Beyond the button states, this pins down which states show a notice date and which one
// makes the window close itself.
TEST(frmHBPS, EachStateOfTheOrderSetsTheButtonsAndTheNoticeDate)
{
    const struct
    {
        const char *state; // nullptr: no order yet
        // Expected enabled states of Command1[1], cmdRevoke and Command1[0], in that order. The
        // row for "Q", a state with no rule of its own here, expects all three enabled, the same
        // as "S".
        bool send, revoke, preliminary;
        bool noticeShown;
        bool closes; // about a second after the opening
    } cases[] = {
        {nullptr, true, false, false, false, false},
        {"S", true, true, true, false, false},
        {"F", true, true, false, true, false},
        {"P", false, false, false, true, false},
        {"R", false, false, true, false, false},
        {"Y", true, true, true, false, true},
        {"Q", true, true, true, false, false},
        {"F ", true, true, false, true, false}, // compared trimmed
    };
    // Dialogs, fixture and window are built anew for each row, so neither a stored order nor a
    // pending dialog carries over into the next state.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.state ? c.state : "no order");
        ScriptedDialogs dialogs;
        DischargeFixture f;
        // A null state stores nothing, so the window opens on a patient without an order; further
        // down the same null stands for an empty OrderStatus().
        if (c.state)
            f.order(c.state);
        frmHBPS order(f.ws(), f.chart);
        ASSERT_TRUE(order.isLoaded());
        testui::showActive(order);
        EXPECT_EQ(order.windowTitle(), QStringLiteral("Discharge Order"));
        EXPECT_FALSE(order.windowFlags() & Qt::WindowCloseButtonHint) << "no control box";
        EXPECT_EQ(order.Command1[1]->isEnabled(), c.send);
        EXPECT_EQ(order.cmdRevoke->isEnabled(), c.revoke);
        // Enabled and visible are checked apart: the button follows the state of the order even
        // though it stays hidden.
        EXPECT_EQ(order.Command1[0]->isEnabled(), c.preliminary);
        EXPECT_FALSE(order.Command1[0]->isVisible()) << "the preliminary save is never offered";
        EXPECT_TRUE(order.Command1[2]->isEnabled());
        EXPECT_EQ(order.StatusBar1->panelText(6), c.noticeShown ? kNoticeShown : QString());
        // The state is handed back as stored. For "F " the blank is still expected here, while the
        // buttons and the notice date treat that row like "F", so trimming belongs to the
        // comparison and not to the value.
        EXPECT_EQ(order.OrderStatus(), c.state ? QString::fromLatin1(c.state) : QString());
        // Panels 1, 2, 3 and 5 carry fixed texts and the employee code; the dates themselves sit
        // in panels 4 and 6, next to their captions.
        const QStringList captions = {order.StatusBar1->panelText(1), order.StatusBar1->panelText(2),
                                      order.StatusBar1->panelText(3), order.StatusBar1->panelText(5)};
        EXPECT_EQ(captions, (QStringList{"USERID", "2001", "BILLING DATE", "NOTICE DATE"}));
        EXPECT_TRUE(order.Timer1->isActive());
        EXPECT_EQ(order.Timer1->interval(), 1000);

        // The message has to be announced before the tick, because the handler shows it during the
        // tick. In the other rows nothing is announced.
        if (c.closes)
            dialogs.expectMessage(QStringLiteral("The Patient`s Processing Sheet Has Been Forwarded To Billing..."), QString(),
                                  Icon::None);
        // Calling tick() runs the timer's work at once, so the test does not wait out the real
        // second.
        order.Timer1->tick();
        dialogs.verifyAllShown();
        EXPECT_EQ(order.isVisible(), !c.closes);
        // The timer stops together with the window. In states that keep the window open it goes on
        // running after the tick.
        EXPECT_EQ(order.Timer1->isActive(), !c.closes);
    }
}

TEST(frmHBPS, TheBillingDateIsShownOnlyBesideAnOrder)
{
    // The patient has a billing date in both passes, so the presence of an order is the one thing
    // that differs between them.
    for (bool withOrder : {true, false}) {
        SCOPED_TRACE(withOrder ? "an order" : "no order");
        ScriptedDialogs dialogs;
        DischargeFixture f;
        // Written before the window is built, since the panel is filled while the window opens.
        f.db().execute(QStringLiteral("UPDATE PATIENT_DATA.tbPatient SET BillingDate = ?"), {Value(makeDateTime(2026, 12, 31, 9, 5, 7))});
        if (withOrder)
            f.order("F");
        frmHBPS order(f.ws(), f.chart);
        EXPECT_EQ(order.StatusBar1->panelText(4), withOrder ? QStringLiteral("12/31/2026 09:05:07 AM") : QString());
    }
}

// Follows the limits of the pickers through their two stages: narrow at the opening, with today as
// the minimum, and widened to the stay once a date or an option is touched. Today is 12/31/2026 by
// the fixture's clock.
TEST(frmHBPS, WithoutAnOrderEveryDateStartsAtTheServersTodayUntilTheNurseChangesIt)
{
    ScriptedDialogs dialogs;
    DischargeFixture f;
    // With the stored time cleared, the dates checked below can't come from a value left in the
    // workspace.
    f.ws().ServerNow = QDateTime(); // the opening reads the server's time itself
    frmHBPS order(f.ws(), f.chart);
    const QDate today = kNow.date();
    for (QDateEdit *picker : {order.dtpOrder, order.dtpBill, order.dtpOperation}) {
        SCOPED_TRACE(picker->objectName().toStdString());
        EXPECT_EQ(picker->date(), today);
        EXPECT_EQ(picker->minimumDate(), today);
    }
    EXPECT_EQ(order.dtpOperation->maximumDate(), today);
    EXPECT_EQ(order.dtpOrderTime->time(), kNow.time());
    EXPECT_EQ(order.dtpOperTime->time(), kNow.time());
    // Index 1 is No and index 0 is Yes. An order not yet written starts at No, with the three
    // operation fields closed.
    EXPECT_TRUE(order.optWithOperation[1]->isChecked());
    for (QWidget *w : std::initializer_list<QWidget *>{order.dtpOperation, order.dtpOperTime, order.txtOperation})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_EQ(order.txtMedDiagnosis->toPlainText(), QStringLiteral("DENGUE FEVER WITHOUT WARNING SIGNS"));
    // The procedure is filled in from the chart although its field is disabled, so choosing Yes
    // later offers it straight away.
    EXPECT_EQ(order.txtOperation->toPlainText(), QStringLiteral("BLOOD TRANSFUSION"));
    EXPECT_TRUE(order.txtMedicalFees->toPlainText().isEmpty());

    // A change of a date, or leaving it, widens it to the stay.
    order.dtpOrder->setDate(today.addDays(1));
    // Tomorrow was set just before. The reaction to that change moves the minimum back to the
    // admission and the maximum to today, and the new maximum pulls the date from 1/1/2027 back to
    // 12/31/2026.
    EXPECT_EQ(order.dtpOrder->minimumDate(), kAdmitted.date());
    EXPECT_EQ(order.dtpOrder->maximumDate(), today);
    EXPECT_EQ(order.dtpOrder->date(), today) << "no later than today";
    // An earlier day is accepted from here on because the minimum has moved; with the opening
    // minimum the picker would have held it at today.
    order.dtpOrder->setDate(kAdmitted.date());
    EXPECT_EQ(order.dtpOrder->date(), kAdmitted.date());
    order.dtpBill->setDate(today.addDays(3));
    EXPECT_EQ(order.dtpBill->minimumDate(), kAdmitted.date());
    EXPECT_EQ(order.dtpBill->date(), today.addDays(3)) << "billed up to a day to come";
    // Widening works per picker: the changes to the order and billing dates leave the operation
    // date with its opening limit.
    EXPECT_EQ(order.dtpOperation->minimumDate(), today) << "untouched so far";

    // Either option widens the operation date; Yes opens its fields, No
    // closes them again and keeps what they hold.
    order.optWithOperation[0]->click();
    EXPECT_EQ(order.dtpOperation->minimumDate(), kAdmitted.date());
    EXPECT_EQ(order.dtpOperation->maximumDate(), today);
    for (QWidget *w : std::initializer_list<QWidget *>{order.dtpOperation, order.dtpOperTime, order.txtOperation})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    // Going back to No disables the fields without clearing them, so a wrong click costs the nurse
    // no text.
    order.optWithOperation[1]->click();
    EXPECT_FALSE(order.txtOperation->isEnabled());
    EXPECT_EQ(order.txtOperation->toPlainText(), QStringLiteral("BLOOD TRANSFUSION"));
}

// For an out-patient the visit takes the place of the admission as the earliest day, and diagnosis
// and procedure start empty where an in-patient's come filled in.
TEST(frmHBPS, AnOutPatientsOrderStartsWithoutDiagnosisAndKeepsToTheVisit)
{
    ScriptedDialogs dialogs;
    DischargeFixture f;
    f.showOutPatient();
    frmHBPS order(f.ws(), f.chart);
    EXPECT_TRUE(order.txtMedDiagnosis->toPlainText().isEmpty());
    EXPECT_TRUE(order.txtOperation->toPlainText().isEmpty());
    // Two days before the visit is out of range, so the date comes to rest on the day of the
    // visit.
    order.dtpOrder->setDate(kVisit.date().addDays(-2));
    EXPECT_EQ(order.dtpOrder->minimumDate(), kVisit.date());
    EXPECT_EQ(order.dtpOrder->date(), kVisit.date());
}

// With an order on file the window shows the order's values in place of the opening defaults, and
// the wide date limits hold from the start, without a first change.
TEST(frmHBPS, AnOrderOnFileIsShownWithItsOperationAndDatesWithinTheStay)
{
    const struct
    {
        const char *what;
        // An empty Value() stands for a database null. The second row leaves all three null and
        // expects the option No.
        Value operation, procedures, fees;
        bool yes;
    } cases[] = {
        {"an operation", Value(makeDateTime(2026, 12, 29, 13, 45, 10)), Value("APPENDECTOMY"), Value("DR. REYES 20,000.00"), true},
        {"no operation, no fees", Value(), Value(), Value(), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDialogs dialogs;
        DischargeFixture f;
        // Replaces four columns of the fixture's order; the order date, the remarks and the
        // diagnosis checked below are the fixture's own.
        f.order("S", {{"OperationDate", c.operation}, {"Procedures", c.procedures}, {"MedicalFees", c.fees},
                      {"BillUpTo", Value(makeDateTime(2026, 12, 30, 17, 0))}});
        frmHBPS order(f.ws(), f.chart);
        EXPECT_EQ(order.dtpOrder->date(), QDate(2026, 12, 31));
        EXPECT_EQ(order.dtpOrderTime->time(), QTime(8, 20));
        EXPECT_EQ(order.dtpBill->date(), QDate(2026, 12, 30));
        EXPECT_EQ(order.optWithOperation[0]->isChecked(), c.yes);
        EXPECT_EQ(order.optWithOperation[1]->isChecked(), !c.yes);
        EXPECT_EQ(order.txtOperation->isEnabled(), c.yes);
        EXPECT_EQ(order.dtpOperTime->isEnabled(), c.yes);
        // Without an operation the contents of its fields are left unchecked; that they are closed
        // is covered above.
        if (c.yes) {
            EXPECT_EQ(order.dtpOperation->date(), QDate(2026, 12, 29));
            EXPECT_EQ(order.dtpOperTime->time(), QTime(13, 45, 10));
            EXPECT_EQ(order.txtOperation->toPlainText(), QStringLiteral("APPENDECTOMY"));
        }
        EXPECT_EQ(order.txtMedicalFees->toPlainText(), c.fees.toString());
        EXPECT_EQ(order.txtRemarks->toPlainText(), QStringLiteral("FOR HOME MEDICATION"));
        EXPECT_EQ(order.txtMedDiagnosis->toPlainText(), QStringLiteral("DENGUE FEVER, RECOVERING")) << "the order's own";
        for (QDateEdit *picker : {order.dtpOrder, order.dtpBill, order.dtpOperation})
            EXPECT_EQ(picker->minimumDate(), kAdmitted.date()) << picker->objectName().toStdString();
        EXPECT_EQ(order.dtpOrder->maximumDate(), kNow.date());
        EXPECT_EQ(order.dtpOperation->maximumDate(), kNow.date());
        EXPECT_GT(order.dtpBill->maximumDate(), kNow.date()) << "billed up to any day";
    }
}

// The thirteen values as the send passes them, with and without an operation.
TEST(frmHBPS, SendPassesTheThirteenValuesInOneTransactionAndCloses)
{
    for (bool operation : {false, true}) {
        SCOPED_TRACE(operation ? "with operation" : "without operation");
        ScriptedDialogs dialogs;
        DischargeFixture f;
        frmHBPS order(f.ws(), f.chart);
        testui::showActive(order);
        // The first change lets the date go back to the admission.
        order.dtpOrder->setDate(QDate(2027, 1, 1));
        // Works only after the change before it: 1/1/2027 triggers the widening, after which
        // 12/30/2026 lies within the range. Set first, it would be held at the opening minimum of
        // 12/31/2026.
        order.dtpOrder->setDate(QDate(2026, 12, 30));
        order.dtpOrderTime->setTime(QTime(16, 5, 0));
        // The picker holds a day without a time, so the value goes out as midnight, "01/02/2027
        // 12:00:00 AM".
        order.dtpBill->setDate(QDate(2027, 1, 2));
        if (operation) {
            order.optWithOperation[0]->click();
            // Accepted because the click on Yes has just moved the minimum back to the admission.
            order.dtpOperation->setDate(QDate(2026, 12, 29));
            order.dtpOperTime->setTime(QTime(9, 30, 45));
        }
        order.txtMedicalFees->setPlainText(QStringLiteral("DR. DELA CRUZ   8,000.00"));
        order.txtRemarks->setPlainText(QStringLiteral("MAY GO HOME"));
        // The clock goes from 10:15:30 to 10:17:35. The notice must carry the later time, while an
        // operation date left alone still carries the opening time, so the two sources can be told
        // apart.
        f.database().clock().setFixed(kNow.addSecs(125)); // the send reads the server's time anew
        order.Command1[1]->click();

        const auto calls = f.callsOf("STATION..Nurse_SendDcrNotice");
        // An ASSERT, because calls[0] is read below and would not exist if no call was made.
        ASSERT_EQ(calls.size(), 1);
        // The order of the rows is the order of the procedure's parameters, as the comparison goes
        // by position. Dates are expected as text in the form the window sends, not as date
        // values.
        const struct
        {
            const char *what;
            Value value;
        } arguments[] = {
            {"admission number, untrimmed", Value("260500 ")},
            {"employee code", Value("2001")},
            {"time of the notice", Value("12/31/2026 10:17:35 AM")},
            {"ordered date and time", Value("12/30/2026 04:05:00 PM")},
            {"bill up to", Value("01/02/2027 12:00:00 AM")},
            {"operation date and time, sent either way", Value(operation ? "12/29/2026 09:30:45 AM" : "12/31/2026 10:15:30 AM")},
            {"medical diagnosis", Value("DENGUE FEVER WITHOUT WARNING SIGNS")},
            {"operation procedure", Value(operation ? "BLOOD TRANSFUSION" : "")},
            {"medical fees", Value("DR. DELA CRUZ   8,000.00")},
            {"remarks", Value("MAY GO HOME")},
            {"order state", Value("F")},
            {"patient name, trimmed", Value("AQUINO ,TERESA MAGSAYSAY")},
            {"patient type", Value("I")},
        };
        // Compares the counts before the loop indexes both lists, so a missing argument ends the
        // test here instead of reading past the end.
        ASSERT_EQ(calls[0].size(), int(std::size(arguments)));
        for (int i = 0; i < int(std::size(arguments)); ++i)
            EXPECT_EQ(calls[0][i], arguments[i].value) << "argument " << i + 1 << ": " << arguments[i].what;
        EXPECT_FALSE(order.isVisible());
        EXPECT_FALSE(f.db().inTransaction());
        // Reads back what the procedure stored. Without an operation both columns stay null,
        // though a date was passed as argument six. IFNULL is needed because one null would turn
        // the whole joined text into null.
        EXPECT_EQ(f.scalar("SELECT IDNum || '|' || HospNum || '|' || RecordStatus || '|' || Noticedate || '|' || DischargeNurse"
                           " || '|' || IFNULL(OperationDate, 'none') || '|' || IFNULL(Procedures, 'none')"
                           " FROM STATION.tbNurseDcrNotice"),
                  Value(operation ? "260500|0100500|F|2026-12-31 10:17:35.000|2001|2026-12-29 09:30:45.000|BLOOD TRANSFUSION"
                                  : "260500|0100500|F|2026-12-31 10:17:35.000|2001|none|none"));
        dialogs.verifyAllShown();
    }
}

// Sends twice through Show_Window, the way the window is opened in use, and expects one row
// holding the second set of remarks.
TEST(frmHBPS, ASecondSendReplacesTheOrderAndAnOutPatientsGoesAsTypeO)
{
    ScriptedDialogs dialogs;
    DischargeFixture f;
    f.showOutPatient();
    // The script is queued before Show_Window, which shows the window modally; the click on send
    // closes it and lets the call return.
    dialogs.expectModal<frmHBPS>([](frmHBPS &order) { order.Command1[1]->click(); });
    frmHBPS::Show_Window(f.ws(), f.chart);
    dialogs.expectModal<frmHBPS>([](frmHBPS &order) {
        EXPECT_EQ(order.OrderStatus(), QStringLiteral("F")) << "re-opened, the order shows as sent";
        EXPECT_EQ(order.StatusBar1->panelText(6), QStringLiteral("12/31/2026 10:15:30 AM"));
        order.txtRemarks->setPlainText(QStringLiteral("FOLLOW UP IN ONE WEEK"));
        order.Command1[1]->click();
    });
    frmHBPS::Show_Window(f.ws(), f.chart);
    dialogs.verifyAllShown();
    // MAX merely lets the columns stand beside COUNT(*); with a count of 1 they are the values of
    // that single row.
    EXPECT_EQ(f.scalar("SELECT COUNT(*) || '|' || MAX(IDNum) || '|' || MAX(Remarks) || '|' || MAX(PatientType) || '|' || MAX(HospNum)"
                       " FROM STATION.tbNurseDcrNotice"),
              Value("1|880010B|FOLLOW UP IN ONE WEEK|O|0100510"));
    const auto calls = f.callsOf("STATION..Nurse_SendDcrNotice");
    ASSERT_EQ(calls.size(), 2);
    // Index 12 is the thirteenth argument, the patient type.
    EXPECT_EQ(calls[1][12], Value("O"));
}

TEST(frmHBPS, TheFourTextsTakeAnApostropheAsABackQuoteAndLettersInCapitals)
{
    ScriptedDialogs dialogs;
    DischargeFixture f;
    frmHBPS order(f.ws(), f.chart);
    testui::showActive(order);
    // Choosing Yes opens txtOperation, which would otherwise be disabled and take no typing.
    order.optWithOperation[0]->click();
    for (TextArea *text : {order.txtMedDiagnosis, order.txtMedicalFees, order.txtOperation, order.txtRemarks}) {
        SCOPED_TRACE(text->objectName().toStdString());
        // Some of these fields open with text from the chart, which would otherwise stand beside
        // what is typed.
        text->clear();
        text->setFocus();
        testui::type(*text, QStringLiteral("dr. o'neil's fee 1,200"));
        EXPECT_EQ(text->toPlainText(), QStringLiteral("DR. O`NEIL`S FEE 1,200"));
    }
}

TEST(frmHBPS, TheSavedOrderIsReadAgainInTheOpenWindow)
{
    ScriptedDialogs dialogs;
    DischargeFixture f;
    frmHBPS order(f.ws(), f.chart);
    testui::showActive(order);
    // Calls the handler directly, since the button for the preliminary save is hidden and can't be
    // clicked by a user.
    order.Command1_Click(0);
    EXPECT_TRUE(order.isVisible());
    // The window opened without an order, so the state "S" and the enabled revoke button show that
    // it loaded the saved row without being reopened.
    EXPECT_EQ(order.OrderStatus(), QStringLiteral("S"));
    EXPECT_TRUE(order.cmdRevoke->isEnabled());
    EXPECT_EQ(f.scalar("SELECT RecordStatus || '|' || IFNULL(Noticedate, 'not a notice') FROM STATION.tbNurseDcrNotice"),
              Value("S|not a notice"));
}

// Breaks the send at three points: reading the time, calling the procedure, and inside the
// procedure when the state has changed. In each case the stored row must stay as it was and the
// window must keep the typed remarks.
TEST(frmHBPS, AFailedSendLeavesNoOrderAndKeepsTheEntries)
{
    const struct
    {
        const char *what;
        // Applied after the window has loaded, so the fault hits the send and not the opening. In
        // the last row the window still believes the state is "F" while the table already says
        // "P".
        std::function<void(DischargeFixture &)> fault;
        const char *description;
    } cases[] = {
        {"the server's time", [](DischargeFixture &f) { f.db().faults().failAt(1, QStringLiteral("Server gone")); },
         "Server gone"},
        {"the order's statement",
         [](DischargeFixture &f) { f.db().faults().failOnCall(QStringLiteral("STATION..Nurse_SendDcrNotice")); },
         "Injected failure"},
        {"Billing printed the order meanwhile",
         [](DischargeFixture &f) { f.db().execute(QStringLiteral("UPDATE STATION.tbNurseDcrNotice SET RecordStatus = 'P'")); },
         "Procedure STATION..Nurse_SendDcrNotice: The discharge order of 260500 has been printed by Billing and cannot be sent "
         "again."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDialogs dialogs;
        DischargeFixture f;
        f.order("F");
        frmHBPS order(f.ws(), f.chart);
        testui::showActive(order);
        order.txtRemarks->setPlainText(QStringLiteral("CHANGED"));
        c.fault(f);
        // The description follows the fixed text after two blanks, so the user sees the cause
        // reported by the server or the procedure.
        dialogs.expect({QStringLiteral("Error While Saving Discharged Notice  ") + QString::fromLatin1(c.description), QString(),
                        Icon::None, Dialogs::Answer::Ok, Dialogs::Buttons::Ok, true});
        order.Command1[1]->click();
        dialogs.verifyAllShown();
        EXPECT_TRUE(order.isVisible());
        EXPECT_EQ(order.txtRemarks->toPlainText(), QStringLiteral("CHANGED"));
        EXPECT_FALSE(f.db().inTransaction());
        // The fixture's remarks are still in place and no second row was added, so nothing of
        // "CHANGED" reached the table.
        EXPECT_EQ(f.scalar("SELECT COUNT(*) || '|' || MAX(Remarks) FROM STATION.tbNurseDcrNotice"), Value("1|FOR HOME MEDICATION"));
    }
}

// The three rows cover a refusal, a success and a failure after consent; the window closes on
// success alone.
TEST(frmHBPS, RevokeAsksFirstThenHasBillingTakeTheOrderBack)
{
    const struct
    {
        const char *what;
        Dialogs::Answer answer;
        bool fails;
        const char *stateAfter;
        bool closes;
    } cases[] = {
        {"answered No", Dialogs::Answer::No, false, "F", false},
        {"answered Yes", Dialogs::Answer::Yes, false, "R", true},
        {"Billing's procedure fails", Dialogs::Answer::Yes, true, "F", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDialogs dialogs;
        DischargeFixture f;
        f.order("F");
        frmHBPS order(f.ws(), f.chart);
        testui::showActive(order);
        if (c.fails)
            f.db().faults().failOnCall(QStringLiteral("Billing..sp_Billing_RevokeHBPS"));
        // The question is queued first and the outcome message after it, in the order the click
        // brings them up. After No, no second dialog is expected.
        dialogs.expect({QStringLiteral("Are you sure you want to Revoke the Discharge Order?"), QStringLiteral("Message"),
                        Icon::Question, c.answer, Dialogs::Buttons::YesNo});
        if (c.fails)
            dialogs.expectMessage(QStringLiteral("Error While Revoking Discharge Order  Injected failure"), QString(), Icon::None);
        else if (c.closes)
            dialogs.expectMessage(QStringLiteral("Discharge Order Successfully Revoked!"), QString(), Icon::Exclamation);
        order.cmdRevoke->click();
        dialogs.verifyAllShown();
        EXPECT_EQ(order.isVisible(), !c.closes);
        // A failing call is recorded too, so the count is 1 for both rows answered Yes and 0 after
        // No.
        EXPECT_EQ(f.callsOf("Billing..sp_Billing_RevokeHBPS").size(), c.answer == Dialogs::Answer::Yes ? 1 : 0);
        EXPECT_EQ(f.scalar("SELECT RecordStatus FROM STATION.tbNurseDcrNotice"), Value(c.stateAfter));
        if (c.closes) {
            // Revoking passes the admission number trimmed, whereas the send passes it with its
            // trailing blank, "260500 ".
            EXPECT_EQ(f.callsOf("Billing..sp_Billing_RevokeHBPS")[0], ValueList{Value("260500")}) << "trimmed";
            EXPECT_EQ(f.scalar("SELECT RevokeDate FROM STATION.tbNurseDcrNotice").toDateTime(), kNow);
        }
    }
}

// A failure while reading the order must end in one message and no window.
TEST(frmHBPS, AnOrderThatCannotBeReadIsNotOpened)
{
    ScriptedDialogs dialogs;
    DischargeFixture f;
    f.db().faults().failOnCall(QStringLiteral("STATION..Nurse_CheckDcrNotice"));
    dialogs.expectMessage(QStringLiteral("Error While Loading Discharge Order  Injected failure"), QString(), Icon::None);
    // No modal script is queued, so the error message is the one dialog this call is expected to
    // bring up.
    frmHBPS::Show_Window(f.ws(), f.chart); // no modal display follows
    dialogs.verifyAllShown();
}

} // namespace
