// Save on Post Charges: the blank refusal, the sign-in loop, the requesting
// doctor, one slip number for the save, the values every posting call
// gets, the grid afterwards and the slip shown; a failure at any statement
// of the posting leaving every database as it was; two workstations.
#include "chargefixture.h"

#include "kestrova/charges/chargeslip.h"
#include "kestrova/charges/frmmarkup.h"
#include "kestrova/orders/keyscript.h"
#include "kestrova/common/frmrequestingdoctor.h"
#include "kestrova/common/frmtransaction_uservalidation.h"
#include "platform/data/databaseerror.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/textbox.h"
#include "platform/reports/reportdocument.h"
#include "support/forms/controls.h"

#include <QMdiSubWindow>
#include <QPushButton>
#include <gtest/gtest.h>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

using Icon = Dialogs::Icon;
using Answer = Dialogs::Answer;

const QString kBlank = QStringLiteral("Can't Save a Blank Charge!! Enter a Charge first.....");
const QString kNotSaved = QStringLiteral("Selected charge(s) will not be saved! \nAre you sure you want to save this Charge(s)?");

QString counter(ChargeFixture &f)
{
    return f.database().scalar(QStringLiteral("SELECT ChargeSlip FROM STATION.tbZTKChargeSlip")).toString();
}

int charges(ChargeFixture &f)
{
    return int(f.database().scalar(QStringLiteral("SELECT COUNT(*) FROM BILLING.tbBillCharge")).toInteger());
}

TEST(ChargeSave, PostsEveryCompleteLineUnderOneSlipAndPrintsIt)
{
    ScriptedDialogs dialogs;
    ChargeFixture f(dialogs);
    f.open();
    f.typeLine("LB", "CBC", "2");
    f.typeLine("ZTK", "ZTK-NCR");
    typeKeys(QStringLiteral("XR{Enter}")); // an open row is not posted
    f.expectSignIn("2001");
    f.expectDoctor();
    f.db().faults().clearRecorded();
    f.save();
    dialogs.verifyAllShown();

    const QList<ValueList> calls = f.callsOf(QStringLiteral("STATION..Nurse_AppendCharging"));
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(texts(calls[0]), (QStringList{"H0101", "260400", "CBC", "700", "2", "03/14/2026 03:04:05 PM", "LB", "X",
                                            "2001", "COMPLETE BLOOD COUNT", "I", "D", "305", "ZTK", "1005", "Z10050T",
                                            "AR-LB-1", "SANTOS ,MARIA"}));
    EXPECT_EQ(texts(calls[1]).mid(2, 2), (QStringList{"ZTK-NCR", "300"}));
    EXPECT_EQ(counter(f), QStringLiteral("10051")) << "one number for the save";
    const Recordset account = f.db().execute(QStringLiteral(
        "SELECT RevenueID, ItemID, Quantity, Amount, TransType, ChargeSlip, StationID, UserID, ARCode, RequestDoctorCode"
        "  FROM BILLING.tbBillCharge ORDER BY ChargeID"));
    ASSERT_EQ(account.recordCount(), 2);
    EXPECT_EQ(account.value(0, 3), Value(700.0));
    EXPECT_EQ(account.value(1, 5), Value("Z10050T"));
    EXPECT_EQ(account.value(1, 6), Value("ZTK"));

    // A fresh grid for the next slip, and the slip in the viewer.
    EXPECT_EQ(f.entry().dataRows(), 1);
    EXPECT_EQ(f.row(1), QStringLiteral("|||||||||"));
    EXPECT_FALSE(f.ws().SlipNumberTaken);
    EXPECT_TRUE(f.window->Command1[frmCharge::kSave]->isEnabled());
    ASSERT_EQ(f.area.subWindowList().size(), 1);
    EXPECT_EQ(f.area.subWindowList().last()->windowTitle(), QStringLiteral("Print ChargeSlip"));
    EXPECT_EQ(f.slipValues(), (QStringList{"Z10050T", "VILLANUEVA, ROSA", "H0101", "54 / F", "NON-MEMBER", "PERSONAL",
                                           "305", "260400", "03/14/2026 03:04:05 PM", "03/14/2026 03:04:05 PM",
                                           "SANTOS ,MARIA", "REGULAR", "DELA CRUZ, ANA REYES", "(2001) DELA CRUZ, ANA REYES",
                                           "DELA CRUZ, ANA REYES", "ORIGINAL COPY"}));
    const QStringList shown = f.shownSlip().texts(0);
    for (const char *text : {"Z10050T", "COMPLETE BLOOD COUNT", "NURSING CARE, 24 HOURS", "1,000.00", "ORIGINAL COPY"})
        EXPECT_TRUE(shown.join(u'\n').contains(QString::fromLatin1(text))) << text;

    // The next save takes the next number.
    testui::showActive(*f.window);
    f.window->txtEntry->setFocus();
    f.typeLine("XR", "CXPA");
    f.expectSignIn("2001");
    f.save();
    dialogs.verifyAllShown();
    EXPECT_EQ(texts(f.callsOf(QStringLiteral("STATION..Nurse_AppendCharging")).last()).at(15), QStringLiteral("Z10051T"));
}

TEST(ChargeSave, AsksTheRequestingDoctorOnlyForTheUnitsOwnLines)
{
    ScriptedDialogs dialogs;
    ChargeFixture f(dialogs);
    f.open();
    // Left by an earlier save of another screen: never sent with this one.
    f.ws().RequestingDoctorCode = QStringLiteral("1099");
    f.ws().RequestingDoctorName = QStringLiteral("REYES ,JOSE");
    f.typeLine("LB", "CBC");
    f.expectSignIn("2001");
    f.save();
    dialogs.verifyAllShown();
    const QStringList sent = texts(f.callsOf(QStringLiteral("STATION..Nurse_AppendCharging")).value(0));
    ASSERT_EQ(sent.size(), 18);
    EXPECT_EQ(sent.at(14), QString());
    EXPECT_EQ(sent.at(17), QString());
}

TEST(ChargeSave, RefusesASlipWithoutACompleteLine)
{
    struct Case
    {
        const char *what;
        const char *keys;
    };
    for (const Case &c : {Case{"one empty row", ""}, Case{"an open row only", "LB{Enter}"}}) {
        SCOPED_TRACE(c.what);
        ScriptedDialogs dialogs;
        ChargeFixture f(dialogs);
        f.open();
        typeKeys(QString::fromLatin1(c.keys));
        dialogs.expectMessage(kBlank, QString(), Icon::Exclamation);
        f.save();
        dialogs.verifyAllShown();
        EXPECT_EQ(counter(f), QStringLiteral("10050"));
        EXPECT_EQ(charges(f), 0);
    }
}

TEST(ChargeSave, ARefusedSignInPostsNothingUnlessSignedAgain)
{
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        SCOPED_TRACE(answer == Answer::No ? "No" : "Yes");
        ScriptedDialogs dialogs;
        ChargeFixture f(dialogs);
        f.open();
        f.typeLine("LB", "CBC");
        f.expectSignIn("2001", "wrong");
        dialogs.expectMessageStartingWith(QStringLiteral("Unauthorized User for this department"), QStringLiteral("Message"),
                                          Icon::Information);
        dialogs.expectMessage(kNotSaved, QStringLiteral("Message"), Icon::Information, answer);
        if (answer == Answer::Yes)
            f.expectSignIn("2001");
        f.save();
        dialogs.verifyAllShown();
        const bool posted = answer == Answer::Yes;
        EXPECT_EQ(charges(f), posted ? 1 : 0);
        EXPECT_EQ(counter(f), posted ? QStringLiteral("10051") : QStringLiteral("10050")) << "no number for a refused sign-in";
        EXPECT_EQ(f.cell(1, 2), posted ? QString() : QStringLiteral("CBC")) << "the grid is kept";
    }
}

TEST(ChargeSave, AFailureAtAnyStatementOfThePostingLeavesEveryDatabaseAsItWas)
{
    // The statements of one save, counted from the click.
    int first = 0, last = 0;
    {
        ScriptedDialogs dialogs;
        ChargeFixture f(dialogs);
        f.open();
        f.typeLine("LB", "CBC");
        f.typeLine("ZTK", "ZTK-NCR");
        f.typeLine("XR", "CXPA");
        f.expectSignIn("2001");
        f.expectDoctor();
        f.db().faults().resetCount();
        f.db().faults().clearRecorded();
        f.save();
        dialogs.verifyAllShown();
        const QList<CallRecord> &made = f.db().faults().recorded();
        for (int i = 0; i < made.size(); ++i) {
            if (made[i].text.startsWith(QStringLiteral("UPDATE STATION..tbZTKChargeSlip")))
                first = i + 1;
            if (made[i].text == u"STATION..Nurse_AppendCharging")
                last = i + 1;
        }
        ASSERT_GT(first, 0);
        ASSERT_EQ(last - first, 4) << "the number, the staging rows of the number and three lines";
    }
    for (int nth = first; nth <= last; ++nth) {
        SCOPED_TRACE(nth);
        ScriptedDialogs dialogs;
        ChargeFixture f(dialogs);
        f.open();
        f.typeLine("LB", "CBC");
        f.typeLine("ZTK", "ZTK-NCR");
        f.typeLine("XR", "CXPA");
        const QString before = f.snapshot();
        f.expectSignIn("2001");
        f.expectDoctor();
        dialogs.expectMessage(QStringLiteral("Error While Saving Charges  Injected failure"), QString(), Icon::None);
        f.db().faults().resetCount();
        f.db().faults().failAt(nth);
        f.save();
        dialogs.verifyAllShown();
        f.db().faults().clear();
        EXPECT_EQ(f.snapshot(), before);
        EXPECT_EQ(f.entry().completeRows().size(), 3) << "the grid is kept";
        EXPECT_TRUE(f.area.subWindowList().isEmpty()) << "no slip";
        EXPECT_TRUE(f.window->Command1[frmCharge::kSave]->isEnabled()) << "Save can be pressed again";
    }
}

TEST(ChargeSave, RefusesToPostWithoutACounterRow)
{
    ScriptedDialogs dialogs;
    ChargeFixture f(dialogs);
    f.db().execute(QStringLiteral("DELETE FROM STATION.tbZTKChargeSlip"));
    f.open();
    f.typeLine("LB", "CBC");
    f.expectSignIn("2001");
    dialogs.expectMessageStartingWith(QStringLiteral("Error While Saving Charges  The charge slip counter"), QString(),
                                      Icon::None);
    f.save();
    dialogs.verifyAllShown();
    EXPECT_EQ(charges(f), 0);
    EXPECT_EQ(f.cell(1, 2), QStringLiteral("CBC"));
}

TEST(ChargeSave, LeavesTheSlipRowsOfAnotherWorkstation)
{
    ScriptedDialogs dialogs;
    ChargeFixture f(dialogs);
    std::unique_ptr<SqliteConnection> other = f.database().openAnother();
    {
        Transaction tx(*other);
        const QString slip = charges::Take_ChargeSlipNumber(*other);
        other->call(QStringLiteral("STATION..sp_ZTK_SaveChargePrint"),
                    {Value("CS-0201"), Value("95"), Value("1"), Value("CS"), Value("IV CANNULA G22"), Value(slip)});
        tx.commit();
    }
    f.open();
    f.typeLine("LB", "CBC");
    f.expectSignIn("2001");
    f.save();
    dialogs.verifyAllShown();
    EXPECT_EQ(f.database().scalar(QStringLiteral("SELECT COUNT(*) FROM STATION.tbZTKChargePrint")), Value(1));
    EXPECT_EQ(counter(f), QStringLiteral("10052"));
}

} // namespace
