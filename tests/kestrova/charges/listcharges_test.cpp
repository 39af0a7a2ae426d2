// The unit charge list: what it lists for the patient-list selection, the
// cancel of a line under a supervisor (a respiratory-therapy supply back to
// its stockroom, any other line on the account only), the refusals and
// answers that change nothing, and a cancel that fails half-way.
#include "chargefixture.h"

#include "kestrova/charges/frmlistcharges.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/formsregistry.h"
#include "platform/forms/textbox.h"
#include "platform/forms/timer.h"
#include "platform/values/datetimes.h"
#include "platform/values/numbers.h"
#include "support/forms/controls.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

// GoogleTest finds PrintTo through the namespace of its argument, so the overload must stand where
// QString is declared, which is Qt's own namespace if Qt was built with one. Inside the unnamed
// namespace below it would not be found, and failures would not show the text in quotes.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

using Icon = Dialogs::Icon;
using Answer = Dialogs::Answer;
using values::makeDateTime;

const QString kSure = QStringLiteral("Are you sure you want to Cancel this Charge?");
const QString kZero = QStringLiteral("Can't Cancel this Charges. The Total Amount is already Zero!");

// One charge line as the tests seed it and later expect it back. The amount is for the whole line
// and not per unit: cancelling the three cannulas returns -3 and -255. A null location is stored
// as a database NULL.
struct Charged
{
    const char *department, *item, *description;
    double quantity, amount;
    const char *location = nullptr;
};

// The two kinds of line a cancel must tell apart: a laboratory service without a stockroom, and an
// RS supply that came from stockroom 10 and has to go back there.
const Charged kLab{"LB", "CBC", "COMPLETE BLOOD COUNT", 2, 700};
const Charged kCannula{"RS", "R101", "NASAL CANNULA, ADULT", 3, 255, "10"};

// Writes the line straight into the billing table, so the list is tested without the charge form.
// The patient type follows from the ID: "260400B" ends in B and is stored as O, "260400" as I.
// Each line of a test that seeds several gets its own slip, so the lines can be told apart.
void charge(ChargeFixture &f, const Charged &c, const char *idNum = "260400", const char *slip = "Z10040T")
{
    f.database().insert(QStringLiteral("BILLING.tbBillCharge"),
                        {{"HospNum", Value("H0101")}, {"IDNum", Value(idNum)},
                         {"PatientType", Value(QString::fromLatin1(idNum).endsWith(u'B') ? "O" : "I")},
                         {"ChargeDate", Value(makeDateTime(2026, 3, 14, 8, 15, 0))}, {"RevenueID", Value(c.department)},
                         {"ItemID", Value(c.item)}, {"Description", Value(c.description)}, {"Quantity", Value(c.quantity)},
                         {"Amount", Value(c.amount)}, {"TransType", Value("D")}, {"ChargeSlip", Value(slip)},
                         {"StationID", Value("ZTK")}, {"UserID", Value("2001")},
                         {"LocationID", c.location ? Value(c.location) : Value()}});
}

// The charge list of the patient-list selection, as a nurse meets it.
frmListCharges &openList(ChargeFixture &f, const char *idNum = "260400")
{
    // The same rule as in charge(), so the selection and the seeded line agree on the patient
    // type.
    const bool out = QString::fromLatin1(idNum).endsWith(u'B');
    // All four fields are set before the form is fetched, since the list is read for the
    // selection. The returned reference ends with the form: after Exit or Esc it must not be used.
    SelectedPatientRecord &p = f.ws().SelectedPatient;
    p.SelectedHospNum = QStringLiteral("H0101");
    p.SelectedIDNum = QString::fromLatin1(idNum);
    p.PatientType = out ? QStringLiteral("O") : QStringLiteral("I");
    p.PatientRoomID = out ? QStringLiteral("OPD") : QStringLiteral("305");
    frmListCharges &w = f.ws().forms().get<frmListCharges>(f.ws());
    testui::showActive(w);
    return w;
}

// Joins columns 1 to 6 with bars, in the order department, item, description, quantity, amount,
// slip. Column 0 is left out. One comparison then covers the whole line.
QString listRow(const frmListCharges &w, int row)
{
    QStringList cells;
    for (int c = 1; c <= 6; ++c)
        cells << w.mshflexList->textMatrix(row, c);
    return cells.join(u'|');
}

TEST(UnitChargeList, ListsTheSelectionsChargesOrSaysThereAreNone)
{
    ScriptedDialogs dialogs;
    ChargeFixture f(dialogs);
    charge(f, kLab);
    charge(f, kCannula, "260400", "Z10041T");
    // Same hospital number but another admission. It must not appear, which is why three rows are
    // expected below: the headings and the two lines of 260400.
    charge(f, kLab, "260400B", "Z10042T");
    frmListCharges &w = openList(f);
    EXPECT_EQ(texts(f.callsOf(QStringLiteral("STATION..List_All_ZTKCharges")).value(0)),
              (QStringList{"H0101", "260400", "IC"}));
    EXPECT_TRUE(w.windowTitle().isEmpty());
    EXPECT_EQ(w.lblHeading->text(), QStringLiteral("List of Charges Entered"));
    EXPECT_EQ(w.mshflexList->textMatrix(0, 1), QStringLiteral("Dept."));
    EXPECT_EQ(w.mshflexList->rows(), 3);
    EXPECT_EQ(listRow(w, 1), QStringLiteral("RS|R101|NASAL CANNULA, ADULT|3|255|Z10041T"));
    EXPECT_EQ(listRow(w, 2), QStringLiteral("LB|CBC|COMPLETE BLOOD COUNT|2|700|Z10040T"));
    // A data row is current as soon as the list opens, so Enter or Cancel has a line to act on
    // without a click first.
    EXPECT_EQ(w.mshflexList->row(), 1);
    EXPECT_FALSE(w.txtMessage->isVisible());
    EXPECT_TRUE(w.cmdCancel[frmListCharges::kCancel]->isEnabled());
    EXPECT_FALSE(w.tmrTimer->isEnabled());
    testui::saveScreenshot(w, QStringLiteral("unit_charge_list"));
    // Esc leaves by Exit; it never cancels a charge.
    QPointer<frmListCharges> left(&w);
    testui::press(*w.mshflexList, Qt::Key_Escape);
    // The form is deleted later and not at once, and no event loop runs here, so the pending
    // deletion is delivered by hand. Without this line the pointer would still be set.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(left.isNull());
    // No call to the verifying procedure means that Esc did not even begin a cancel.
    EXPECT_TRUE(f.callsOf(QStringLiteral("STATION..sp_VerifyZTK_Charges")).isEmpty());

    // Another patient without charges: nothing to choose; Exit still leaves.
    f.db().execute(QStringLiteral("DELETE FROM BILLING.tbBillCharge"));
    // The earlier form is gone, so this fetch builds a new one, which reads the emptied table.
    frmListCharges &empty = openList(f);
    EXPECT_TRUE(empty.txtMessage->isVisible());
    EXPECT_EQ(empty.txtMessage->text(), QStringLiteral("No Charges Entered........"));
    EXPECT_FALSE(empty.mshflexList->isEnabled());
    EXPECT_FALSE(empty.cmdCancel[frmListCharges::kCancel]->isEnabled());
    testui::saveScreenshot(empty, QStringLiteral("unit_charge_list_empty"));
    QPointer<frmListCharges> gone(&empty);
    testui::click(*empty.cmdCancel[frmListCharges::kExit]);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull());
    dialogs.verifyAllShown();
}

// Under a supervisor a line is cancelled on the account; a respiratory-therapy
// supply also goes back to its stockroom. A second try finds nothing left.
TEST(UnitChargeList, CancelsALineUnderASupervisorReturningOnlyRespiratorySupplies)
{
    // One cancel to try: the line, the patient, the room the account call must carry, whether a
    // stock card is expected, and the gesture that starts it. The three gestures must all lead to
    // the same sequence of dialogs.
    struct Case
    {
        const char *what;
        Charged charged;
        const char *idNum, *room;
        bool returned;
        std::function<void(frmListCharges &)> ask;
    };
    // For the out-patient the account call is expected with room OPD/ER although the selection
    // says OPD; the stock card further down keeps OPD.
    const Case cases[] = {
        {"a service by double-click", kLab, "260400", "305", false,
         [](frmListCharges &w) { testui::doubleClickCell(*w.mshflexList, 1, 2); }},
        {"a respiratory supply by Enter", kCannula, "260400", "305", true,
         [](frmListCharges &w) { testui::press(*w.mshflexList, Qt::Key_Return); }},
        {"an out-patient's supply by Cancel", kCannula, "260400B", "OPD/ER", true,
         [](frmListCharges &w) { testui::click(*w.cmdCancel[frmListCharges::kCancel]); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDialogs dialogs;
        // Each case gets a new fixture, so the counts of calls and stock cards below start from
        // zero.
        ChargeFixture f(dialogs);
        charge(f, c.charged, c.idNum);
        // The patient list's switch says out-patient: the charge's own patient decides.
        f.ws().PatientSearch().ValidateAdmission(QStringLiteral("260400"));
        frmListCharges &w = openList(f, c.idNum);
        // The clock is set after the list has opened. The 04:20 PM in the call can therefore come
        // just from the moment of the cancel, not from the opening and not from the charge's own
        // 8:15.
        f.database().clock().setFixed(makeDateTime(2026, 3, 14, 16, 20, 0));
        dialogs.expectMessage(kSure, QString(), Icon::Question, Answer::Yes);
        f.expectSupervisor("2002", "wrong patient");
        c.ask(w);
        dialogs.verifyAllShown();

        const bool out = QString::fromLatin1(c.idNum).endsWith(u'B');
        const QString quantity = values::decimalText(c.charged.quantity), amount = values::decimalText(c.charged.amount);
        const QList<ValueList> updates = f.callsOf(QStringLiteral("STATION..Nurse_UpdateCharging"));
        // Asserted before updates[0] is read, and exactly one: a single gesture must not cancel
        // twice.
        ASSERT_EQ(updates.size(), 1);
        EXPECT_EQ(texts(updates[0]),
                  (QStringList{"H0101", QString::fromLatin1(c.idNum), QString::fromLatin1(c.charged.item), amount, quantity,
                               "03/14/2026 04:20:00 PM", QString::fromLatin1(c.charged.department), "2002", out ? "O" : "I", "C",
                               QString::fromLatin1(c.room), "Z10040T"}))
            << "twelve values, the time read when cancelled, the supervisor acting";
        const Recordset card = f.db().execute(QStringLiteral(
            "SELECT Quantity, Amount, LocationID, StockType, ReferenceSlip, UserID, RoomID FROM INVENTORY.tbInvStockCard"));
        if (c.returned) {
            ASSERT_EQ(card.recordCount(), 1);
            // The card takes the line back with both signs turned, so 3 for 255 becomes -3 and
            // -255. It names the slip of the original charge and the supervisor, not the nurse.
            EXPECT_EQ(texts({card.value(0, 0), card.value(0, 1), card.value(0, 2), card.value(0, 3), card.value(0, 4),
                             card.value(0, 5), card.value(0, 6)}),
                      (QStringList{"-3", "-255", "10", "CC", "Z10040T", "2002", out ? "OPD" : "305"}));
        } else {
            EXPECT_TRUE(card.isEmpty());
        }
        // The account takes the line off once.
        EXPECT_EQ(f.database().scalar(QStringLiteral("SELECT SUM(CASE TransType WHEN 'C' THEN -Amount ELSE Amount END)"
                                                     "  FROM BILLING.tbBillCharge")),
                  Value(0.0));
        // Sections count from zero, so 3 and 4 are the quantity and the amount of the joined row.
        EXPECT_EQ(listRow(w, 1).section(u'|', 3, 4), QStringLiteral("0|0")) << "the list is read again";
        EXPECT_TRUE(w.tmrTimer->isEnabled());
        EXPECT_FALSE(w.tmrTimer->isActive()) << "no interval: it never ticks";

        // On a line already at zero the refusal comes at once: neither the question nor the
        // supervisor is queued, so either one appearing would be unexpected. The update count must
        // stay at one.
        dialogs.expectMessage(kZero, QStringLiteral("Message"), Icon::Critical);
        testui::press(*w.mshflexList, Qt::Key_Return);
        dialogs.verifyAllShown();
        EXPECT_EQ(f.callsOf(QStringLiteral("STATION..Nurse_UpdateCharging")).size(), 1);
        EXPECT_FALSE(w.tmrTimer->isEnabled()) << "a refusal leaves the timer off";
    }
}

TEST(UnitChargeList, NoOrNoSupervisorChangesNothing)
{
    // Asked when the supervisor's window closes without a signature. Yes opens that window again
    // and No gives up, so the nurse can go round more than once.
    const QString notCancelled =
        QStringLiteral("Selected charge(s) will not be cancelled! \nAre you sure you want to Cancel this Charge(s)?");
    for (Answer sure : {Answer::No, Answer::Yes}) {
        SCOPED_TRACE(sure == Answer::No ? "not sure" : "no supervisor signs");
        ScriptedDialogs dialogs;
        ChargeFixture f(dialogs);
        charge(f, kCannula);
        frmListCharges &w = openList(f);
        // Taken after the list has opened, so that whatever opening it does to the data is not
        // counted as a change.
        const QString before = f.snapshot();
        dialogs.expectMessage(kSure, QString(), Icon::Question, sure);
        if (sure == Answer::Yes) {
            dialogs.expectModal(QStringLiteral("frmSupervisorAccessCode"), [](QWidget &s) { s.close(); });
            // Asked again, closed again, and given up.
            dialogs.expectMessage(notCancelled, QStringLiteral("Message"), Icon::Information, Answer::Yes);
            dialogs.expectModal(QStringLiteral("frmSupervisorAccessCode"), [](QWidget &s) { s.close(); });
            dialogs.expectMessage(notCancelled, QStringLiteral("Message"), Icon::Information, Answer::No);
        }
        // One double-click drives the whole chain: with Yes it runs through the question, two
        // closed supervisor windows and their two follow-ups before it returns.
        testui::doubleClickCell(*w.mshflexList, 1, 2);
        dialogs.verifyAllShown();
        EXPECT_EQ(f.snapshot(), before);
        EXPECT_EQ(w.mshflexList->rows(), 2) << "the list keeps its row";
        // Giving up turns the timer on again, unlike the refusal of a zero line, which leaves it
        // off.
        EXPECT_TRUE(w.tmrTimer->isEnabled());
    }
}

// The account's cancellation fails after the supply went back: both are
// taken back, the nurse is told, and the window stays.
TEST(UnitChargeList, ACancelThatFailsHalfWayLeavesNothingAndKeepsTheWindow)
{
    ScriptedDialogs dialogs;
    ChargeFixture f(dialogs);
    charge(f, kCannula);
    frmListCharges &w = openList(f);
    const QString before = f.snapshot();
    // The fault strikes the account's call, the second of the two writes. By then the stock card
    // has been written, so an unchanged snapshot shows that the first write was undone as well.
    // The text given here must reappear at the end of the message to the nurse.
    f.db().faults().failOnCall(QStringLiteral("STATION..Nurse_UpdateCharging"), QStringLiteral("The line is locked."));
    dialogs.expectMessage(kSure, QString(), Icon::Question, Answer::Yes);
    f.expectSupervisor("2002", "wrong item");
    dialogs.expectMessage(QStringLiteral("Error While Cancelling Charges  The line is locked."), QString(), Icon::None);
    testui::press(*w.mshflexList, Qt::Key_Return);
    dialogs.verifyAllShown();
    EXPECT_EQ(f.snapshot(), before);
    EXPECT_TRUE(w.isVisible());
    // The line still shows 3 and 255, so the cancel can be tried again from the same window.
    EXPECT_EQ(listRow(w, 1), QStringLiteral("RS|R101|NASAL CANNULA, ADULT|3|255|Z10040T"));
}

} // namespace
