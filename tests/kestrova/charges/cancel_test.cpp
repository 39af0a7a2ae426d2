// The posted-charges list of Post Charges: the list, Reprint, and Cancel
// under a supervisor with the values the cancellation calls get; Ignore,
// Delete and Exit on the entry grid.
#include "chargefixture.h"

#include "kestrova/orders/keyscript.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/textbox.h"
#include "platform/reports/reportdocument.h"
#include "platform/values/datetimes.h"
#include "support/forms/controls.h"

#include <QGroupBox>
#include <QMdiSubWindow>
#include <QPushButton>
#include <gtest/gtest.h>

// gtest finds PrintTo by argument-dependent lookup, so it has to stand in the namespace QString is
// declared in. With it, a failed comparison shows the quoted text instead of a list of characters.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

using Icon = Dialogs::Icon;
using Answer = Dialogs::Answer;
using values::makeDateTime;

const QString kSure = QStringLiteral("Are you sure you want to Cancel this Charge?");

// A service the unit posted this morning under slip Z10040T.
void postedService(ChargeFixture &f, const char *item = "CBC", double quantity = 2, double amount = 700)
{
    // The row goes straight into the table, past the entry window. The cancellation test expects
    // the supervisor's id and AR-LB-2 in the call, so the 2001 and AR-LB-1 stored here also show
    // that those two values are not copied from the row.
    f.database().insert(QStringLiteral("BILLING.tbBillCharge"),
                        {{"HospNum", Value("H0101")}, {"IDNum", Value("260400")}, {"PatientType", Value("I")},
                         {"ChargeDate", Value(makeDateTime(2026, 3, 14, 8, 15, 0))}, {"RevenueID", Value("LB")},
                         {"ItemID", Value(item)}, {"Description", Value("COMPLETE BLOOD COUNT")},
                         {"Quantity", Value(quantity)}, {"Amount", Value(amount)}, {"TransType", Value("D")},
                         {"ChargeSlip", Value("Z10040T")}, {"StationID", Value("ZTK")}, {"UserID", Value("2001")},
                         {"ARCode", Value("AR-LB-1")}});
}

QString listRow(ChargeFixture &f, int row)
{
    // Joins columns 1 to 7 and leaves out column 0. An empty cell still gives its separator, so
    // callers can pick cells by position with section().
    QStringList cells;
    for (int c = 1; c <= 7; ++c)
        cells << f.window->mshflexList->textMatrix(row, c);
    return cells.join(u'|');
}

TEST(PostedCharges, ListsWhatWasPostedAndSaysWhenThereIsNothing)
{
    ScriptedDialogs dialogs;
    ChargeFixture f(dialogs);
    frmCharge &w = f.open();
    EXPECT_FALSE(w.mshflexList->isEnabled()) << "until the list is asked for";
    EXPECT_FALSE(w.cmdOption[frmCharge::kReprint]->isEnabled());
    // The table has no charge to show at this point, so asking for the list brings up the message
    // in place of the Cancel button and leaves the grid disabled.
    testui::click(*w.Command1[frmCharge::kList]);
    EXPECT_TRUE(w.txtMessage->isVisible());
    EXPECT_EQ(w.txtMessage->text(), QStringLiteral("No Charges Entered........"));
    EXPECT_FALSE(w.cmdOption[frmCharge::kCancel]->isVisible());
    EXPECT_FALSE(w.mshflexList->isEnabled());

    postedService(f);
    // The row was added while the window was open, so this passes only if each click on the button
    // reads the table again.
    testui::click(*w.Command1[frmCharge::kList]);
    EXPECT_FALSE(w.txtMessage->isVisible());
    EXPECT_TRUE(w.cmdOption[frmCharge::kCancel]->isVisible());
    EXPECT_TRUE(w.mshflexList->isEnabled());
    EXPECT_EQ(listRow(f, 1), QStringLiteral("LB|CBC|COMPLETE BLOOD COUNT|2|700|Z10040T|03/14/2026 08:15:00 AM"));
    EXPECT_FALSE(w.cmdOption[frmCharge::kCancel]->isEnabled()) << "a click on the list enables the buttons";
    testui::clickCell(*w.mshflexList, 1, 2);
    EXPECT_TRUE(w.cmdOption[frmCharge::kCancel]->isEnabled());
    EXPECT_TRUE(w.cmdOption[frmCharge::kReprint]->isEnabled());
    // Enter on the list cancels nothing.
    testui::press(*w.mshflexList, Qt::Key_Return);
    dialogs.verifyAllShown();
    testui::saveScreenshot(w, QStringLiteral("charges_list"));
}

TEST(PostedCharges, CancelsAServiceUnderASupervisor)
{
    // One kind of patient, with the admission number and the room that the cancellation call must
    // carry for it.
    struct Case
    {
        const char *what;
        ChargeFixture::Patient patient;
        const char *idNum, *room;
    };
    // Each case builds its own dialogs and fixture, so the count of one cancellation call below is
    // not carried over from the case before.
    for (const Case &c : {Case{"in-patient", ChargeFixture::Patient::In, "260400", "305"},
                          Case{"out-patient", ChargeFixture::Patient::Out, "260400B", "OPD/ER"}}) {
        SCOPED_TRACE(c.what);
        ScriptedDialogs dialogs;
        ChargeFixture f(dialogs);
        postedService(f);
        // postedService writes an in-patient row, so it is turned into an out-patient one before
        // the window lists it. The UPDATE has no WHERE and changes every row of the table.
        if (c.patient == ChargeFixture::Patient::Out)
            f.db().execute(QStringLiteral("UPDATE BILLING.tbBillCharge SET IDNum = '260400B', PatientType = 'O'"));
        frmCharge &w = f.open(c.patient);
        testui::click(*w.Command1[frmCharge::kList]);
        // Both answers are scripted before the double click, because the question and the
        // supervisor's window are run from inside that click.
        dialogs.expectMessage(kSure, QString(), Icon::Question, Answer::Yes);
        f.expectSupervisor("2002", "wrong patient\ncharged");
        testui::doubleClickCell(*w.mshflexList, 1, 2);
        dialogs.verifyAllShown();

        const QList<ValueList> calls = f.callsOf(QStringLiteral("STATION..Nurse_UpdateCharging"));
        // An ASSERT, since calls[0] below would be out of range if no call had been made.
        ASSERT_EQ(calls.size(), 1);
        // The time is that of the cancellation, not the 08:15:00 AM of the posting, and the type
        // is C where the row has D. Both user fields hold the supervisor 2002. The line break in
        // the reason is dropped without a space, so "wrong patient\ncharged" arrives as "wrong
        // patientcharged".
        EXPECT_EQ(texts(calls[0]), (QStringList{"H0101", QString::fromLatin1(c.idNum), "CBC", "700", "2",
                                                "03/14/2026 03:04:05 PM", "LB", "2002", c.patient == ChargeFixture::Patient::In ? "I" : "O",
                                                "C", QString::fromLatin1(c.room), "Z10040T", "AR-LB-2", "2002",
                                                "wrong patientcharged"}));
        EXPECT_EQ(f.ws().ValidatedUserID, QStringLiteral("2002")) << "the supervisor acts";
        // Fields 3 and 4 of the joined row are grid columns 4 and 5, the quantity and the amount,
        // which went from 2 and 700 to 0 and 0.
        EXPECT_EQ(listRow(f, 1).section(u'|', 3, 4), QStringLiteral("0|0")) << "the list is read again";

        // Cancelled to nothing: refused before any question.
        dialogs.expectMessage(QStringLiteral("Can't Cancel this Charges. The Total Amount is already Zero!"),
                              QStringLiteral("Message"), Icon::Critical);
        // No cell is clicked after the list was read again, so the button must still be enabled
        // and act on the same row.
        testui::click(*w.cmdOption[frmCharge::kCancel]);
        dialogs.verifyAllShown();
        EXPECT_EQ(f.callsOf(QStringLiteral("STATION..Nurse_UpdateCharging")).size(), 1);
    }
}

TEST(PostedCharges, ARefusedSupervisorCancelsNothing)
{
    const QString notCancelled =
        QStringLiteral("Selected charge(s) will not be cancelled! \nAre you sure you want to Cancel this Charge(s)?");
    // The answers to the first question and to the one that follows a refused supervisor; "again"
    // is used only when "sure" is Yes.
    struct Case
    {
        const char *what;
        Answer sure, again;
    };
    for (const Case &c : {Case{"not sure", Answer::No, Answer::No}, Case{"supervisor refused, given up", Answer::Yes, Answer::No}}) {
        SCOPED_TRACE(c.what);
        ScriptedDialogs dialogs;
        ChargeFixture f(dialogs);
        postedService(f);
        frmCharge &w = f.open();
        testui::click(*w.Command1[frmCharge::kList]);
        // Taken after the list is read, so that a difference at the end can come only from the
        // attempt to cancel.
        const QString before = f.snapshot();
        dialogs.expectMessage(kSure, QString(), Icon::Question, c.sure);
        if (c.sure == Answer::Yes) {
            // Closing the supervisor's window without entering anything counts as a refusal. The
            // question that follows is answered No, which ends the attempt instead of asking for a
            // supervisor again.
            dialogs.expectModal(QStringLiteral("frmSupervisorAccessCode"), [](QWidget &s) { s.close(); });
            dialogs.expectMessage(notCancelled, QStringLiteral("Message"), Icon::Information, c.again);
        }
        // The click on the row comes first because the Cancel button is disabled until a row of
        // the list is clicked.
        testui::clickCell(*w.mshflexList, 1, 2);
        testui::click(*w.cmdOption[frmCharge::kCancel]);
        dialogs.verifyAllShown();
        EXPECT_EQ(f.snapshot(), before);
    }
}

TEST(PostedCharges, ReprintsASlipAsAReprintedCopy)
{
    ScriptedDialogs dialogs;
    ChargeFixture f(dialogs);
    postedService(f);
    frmCharge &w = f.open();
    testui::click(*w.Command1[frmCharge::kList]);
    testui::clickCell(*w.mshflexList, 1, 2);
    testui::click(*w.cmdOption[frmCharge::kReprint]);
    // The slip number of the clicked row is the only argument, and comparing the whole list also
    // proves that there was just one call.
    EXPECT_EQ(f.callsOf(QStringLiteral("STATION..sp_ZTK_ReprintChargeSlip")), (QList<ValueList>{{Value("Z10040T")}}));
    ASSERT_EQ(f.area.subWindowList().size(), 1);
    EXPECT_EQ(f.area.subWindowList().last()->windowTitle(), QStringLiteral("RE-Print ChargeSlip"));
    // The values are checked by position: 0 is the slip number, 8 the time of the original posting
    // rather than of the reprint, 12 and 13 the user, and 15 the mark that tells a copy from the
    // first print.
    const QStringList values = f.slipValues();
    EXPECT_EQ(values.at(0), QStringLiteral("Z10040T"));
    EXPECT_EQ(values.at(8), QStringLiteral("03/14/2026 08:15:00 AM"));
    // The user logged in, not a signer.
    EXPECT_EQ(values.at(12), QStringLiteral("ANA R. DELA CRUZ"));
    EXPECT_EQ(values.at(13), QStringLiteral("(2001) ANA R. DELA CRUZ"));
    EXPECT_EQ(values.at(15), QStringLiteral("REPRINTED COPY"));
    EXPECT_TRUE(f.shownSlip().texts(0).join(u'\n').contains(QStringLiteral("COMPLETE BLOOD COUNT")));
}

TEST(ChargeEntryRows, IgnoreAndDeleteTakeRowsAway)
{
    ScriptedDialogs dialogs;
    ChargeFixture f(dialogs);
    frmCharge &w = f.open();
    dialogs.expectMessage(QStringLiteral("Row cannot be deleted because there are no entries yet."), QStringLiteral("MESSAGE"),
                          Icon::Information);
    testui::click(*w.Command1[frmCharge::kDelete]);
    w.txtEntry->setFocus(); // the focus stayed on the button
    f.typeLine("LB", "CBC");
    f.typeLine("XR", "CXPA");
    f.typeLine("ZTK", "ZTK-NCR");
    // Three typed lines and the blank row that waits for the next one.
    ASSERT_EQ(f.entry().dataRows(), 4);
    // The middle line goes; the others are numbered 1 and 2.
    testui::clickCell(*w.mshflexEntry, 2, 1);
    dialogs.expectMessage(QStringLiteral("Are you sure to delete the request?"), QStringLiteral("MESSAGE"), Icon::Question,
                          Answer::No);
    testui::click(*w.Command1[frmCharge::kDelete]);
    EXPECT_EQ(f.entry().dataRows(), 4);
    // The row is clicked again after the No, so that the second Delete surely acts on the middle
    // line.
    testui::clickCell(*w.mshflexEntry, 2, 1);
    dialogs.expectMessage(QStringLiteral("Are you sure to delete the request?"), QStringLiteral("MESSAGE"), Icon::Question,
                          Answer::Yes);
    testui::click(*w.Command1[frmCharge::kDelete]);
    dialogs.verifyAllShown();
    // Row 3 has moved up to row 2 and its number in column 0 follows. The row counter has to match
    // the rows left, or the next line typed would get a wrong number.
    EXPECT_EQ(f.cell(1, 2), QStringLiteral("CBC"));
    EXPECT_EQ(f.cell(2, 2), QStringLiteral("ZTK-NCR"));
    EXPECT_EQ(w.mshflexEntry->textMatrix(2, 0), QStringLiteral("2"));
    EXPECT_EQ(f.entry().rowCounter(), f.entry().dataRows());
    EXPECT_TRUE(w.fraStat->isEnabled()) << "the row now current is complete";

    // Ignore is expected to ask nothing, as no dialog is scripted for it. It clears the lines but
    // keeps one blank row numbered 1, so the grid can take entries again.
    testui::click(*w.Command1[frmCharge::kIgnore]);
    EXPECT_EQ(f.entry().dataRows(), 1);
    EXPECT_EQ(f.row(1), QStringLiteral("|||||||||"));
    EXPECT_EQ(w.mshflexEntry->textMatrix(1, 0).trimmed(), QStringLiteral("1"));

    // The window is still read after Exit, so Exit may hide or close it but must not delete it at
    // once.
    testui::click(*w.Command1[frmCharge::kExit]);
    EXPECT_FALSE(w.isVisible());
}

} // namespace
