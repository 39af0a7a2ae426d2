// Charge entry of medicines and supplies: the drug component's lookup at
// the department's store, the supply pick list for letters, the price in or
// out, the refusals; a save of four departments with the stock card's and
// the charging procedure's values by position; the cancellation of a
// posted stock line with its negated stock card and bill adjustment.
#include "chargefixture.h"

#include "components/druglisting.h"
#include "kestrova/orders/keyscript.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/textbox.h"
#include "platform/reports/reportdocument.h"
#include "support/forms/controls.h"

#include <QPushButton>
#include <gtest/gtest.h>

// GoogleTest finds PrintTo by argument-dependent lookup, so the overload must sit in QString's own
// namespace. The macros open that namespace when Qt is built with one and expand to nothing
// otherwise. Failures then show readable text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

using Icon = Dialogs::Icon;
using Answer = Dialogs::Answer;
using P = ChargeFixture::Patient;

// The same medicine costs 4.5 for an in-patient and 3.75 for an out-patient whose rate type is A.
// Type B pays the in-patient price, as the cannula at 95 shows.
TEST(StockEntry, PricesAnItemInOrOutAtTheDepartmentsStore)
{
    struct Case
    {
        const char *what;
        P patient;
        // Empty for in-patients; A is OPD cash and B is OPD charge.
        const char *opdRateType;
        const char *department, *code;
        // The grid row's cells joined with bars, counted from column 1: department, code,
        // description, quantity and so on. Empty cells still count, hence the double bar near the
        // end.
        const char *row;
    };
    const Case cases[] = {
        {"in-patient, medicine", P::In, "", "PH", "1001", "PH|1001|PARACETAMOL 500MG TAB|1|4.5|4.5|20|AR-PH-1||4.5"},
        {"in-patient, supply", P::In, "", "CS", "2001", "CS|2001|IV CANNULA G22|1|95|95|21|AR-CS-1||95"},
        {"out-patient on OPD charge", P::Out, "B", "CS", "2001", "CS|2001|IV CANNULA G22|1|95|95|21|AR-CS-1||95"},
        {"out-patient on OPD cash pays the price out", P::Out, "A", "PH", "1001",
         "PH|1001|PARACETAMOL 500MG TAB|1|3.75|3.75|20|AR-PH-1||3.75"},
    };
    ScriptedDialogs dialogs;
    ChargeFixture f(dialogs);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        f.setOPDRateType(QString::fromLatin1(c.opdRateType));
        // One fixture serves all the cases and each expects its line in row 1, so the entry has to
        // start afresh before anything is typed.
        f.open(c.patient).entry->Ignore_Click();
        f.typeLine(QString::fromLatin1(c.department), QString::fromLatin1(c.code));
        dialogs.verifyAllShown();
        EXPECT_EQ(f.row(1), QString::fromLatin1(c.row));
        // A line that was accepted moves the cursor on to the next row.
        EXPECT_EQ(f.entry().currentRow(), 2);
    }
}

// Text in the code column that is not a code is handed to the pick list as its search. A pick
// fills the line as if the code had been typed; closing the list leaves the department and an
// empty code cell.
TEST(StockEntry, LettersOpenTheSupplyListOfTheStore)
{
    ScriptedDialogs dialogs;
    ChargeFixture f(dialogs);
    f.open();
    // The list opens while the keys are still being typed, so its handler has to be in place
    // beforehand.
    dialogs.expectModal<DrugListing>([](DrugListing &list) {
        EXPECT_EQ(list.txtSearch->text(), QStringLiteral("IV"));
        // Item 2002 of the same store is inactive, as the refusals below show, and so is not
        // listed.
        EXPECT_EQ(list.listedCodes(), (QStringList{"2001"})) << "the store's active items";
        list.pick(QStringLiteral("2001"));
    });
    typeKeys(QStringLiteral("CS{Enter}IV{Enter}"));
    dialogs.verifyAllShown();
    EXPECT_EQ(f.cell(1, 2), QStringLiteral("2001"));
    EXPECT_EQ(f.cell(1, 6), QStringLiteral("95"));

    // A list closed without a pick ends the lookup without a word.
    dialogs.expectModal<DrugListing>([](DrugListing &list) { list.cmdCancel->click(); });
    // The leading Enter leaves the finished first line, so CS and IV go into row 2.
    typeKeys(QStringLiteral("{Enter}CS{Enter}IV{Enter}"));
    dialogs.verifyAllShown();
    EXPECT_EQ(f.row(2), QStringLiteral("CS|||||||||"));
    // The cursor waits in the code column, ready for another try.
    EXPECT_EQ(f.entry().currentColumn(), 2);
}

// A refused code is wiped while its department stays, and the cursor remains in the code column.
// Item 2001 exists at CS but is refused under PH, so the lookup goes by the department's store and
// not by the code alone.
TEST(StockEntry, RefusesWhatTheStoreCannotCharge)
{
    struct Case
    {
        const char *what;
        const char *keys;
        const char *message, *title;
        Icon icon;
        const char *row2;
    };
    const Case cases[] = {
        {"not at the store", "PH{Enter}2001{Enter}", "Code Not Exists!", nullptr, Icon::None, "PH|||||||||"},
        {"an unknown code", "CS{Enter}9999{Enter}", "Code Not Exists!", nullptr, Icon::None, "CS|||||||||"},
        {"inactive", "CS{Enter}2002{Enter}", "Record is inactive...please reenter...", "Message", Icon::Exclamation,
         "CS|||||||||"},
        {"already on the slip", "PH{Enter}1001{Enter}", "Can't charge the same Medicine/Supply !", nullptr, Icon::None,
         "PH|||||||||"},
    };
    ScriptedDialogs dialogs;
    ChargeFixture f(dialogs);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        f.open().entry->Ignore_Click();
        // Each case starts with an accepted PH 1001 in row 1. The duplicate case needs it to
        // collide with, and it puts the refused keys in row 2.
        f.typeLine("PH", "1001");
        // A null title stands for a message shown without one and becomes an empty QString.
        dialogs.expectMessage(QString::fromLatin1(c.message), c.title ? QString::fromLatin1(c.title) : QString(), c.icon);
        typeKeys(QString::fromLatin1(c.keys));
        dialogs.verifyAllShown();
        EXPECT_EQ(f.row(2), QString::fromLatin1(c.row2));
        EXPECT_EQ(f.entry().currentColumn(), 2);
    }
}

// The four departments' slip: the unit's service, a supply, a medicine and
// a laboratory exam.
void postFourDepartments(ChargeFixture &f)
{
    f.open();
    f.typeLine("ZTK", "ZTK-NCR");
    f.typeLine("CS", "2001");
    // Four tablets at 4.5 make 18, the one line here whose quantity is not 1, so quantity and
    // amount can be told apart in the calls.
    f.typeLine("PH", "1001", "4");
    f.typeLine("LB", "CBC");
    // Saving asks for the sign-in and the doctor, so both answers are lined up before the save
    // starts.
    f.expectSignIn("2001");
    f.expectDoctor();
    f.save();
    f.dialogs.verifyAllShown();
}

// The slip splits by kind of department: CS and PH go through the stock card procedure, ZTK and LB
// through the charging procedure. Both paths end in bill lines under the one slip number.
TEST(StockPosting, PostsFourDepartmentsWithTheValuesOfEachCall)
{
    ScriptedDialogs dialogs;
    ChargeFixture f(dialogs);
    postFourDepartments(f);

    const QList<ValueList> cards = f.callsOf(QStringLiteral("INVENTORY..sp_Inv_AppendStockCard"));
    ASSERT_EQ(cards.size(), 2);
    // The code 2001 appears twice with different meanings: third is the item, the cannula, and
    // ninth is the user who signed in. Quantity is sixth and amount eighth.
    EXPECT_EQ(texts(cards[0]), (QStringList{"H0101", "260400", "2001", "03/14/2026 03:04:05 PM", "Z10050T", "1", "0", "95",
                                            "2001", "", "", "21", "", "305", "1", "CS", "CS", "<null>", "<null>", "<null>",
                                            "<null>", "I", "<null>", "<null>", "<null>", "0"}));
    // The slice starts at zero-based index 2, so it runs from the item code to the user: quantity
    // 4, then amount 18.
    EXPECT_EQ(texts(cards[1]).mid(2, 7), (QStringList{"1001", "03/14/2026 03:04:05 PM", "Z10050T", "4", "0", "18", "2001"}));
    EXPECT_EQ(texts(cards[1]).mid(15, 2), (QStringList{"PH", "PH"}));
    // Here the amount comes before the quantity, the reverse of the stock card's order. The first
    // call carries the cannula although the ZTK service was typed first. value(0) yields an empty
    // list if no call was made, so the comparison fails without reading out of range.
    EXPECT_EQ(texts(f.callsOf(QStringLiteral("STATION..sp_ZTK_SaveChargePrint")).value(0)),
              (QStringList{"2001", "95", "1", "CS", "IV CANNULA G22", "Z10050T"}));
    const QList<ValueList> services = f.callsOf(QStringLiteral("STATION..Nurse_AppendCharging"));
    ASSERT_EQ(services.size(), 2);
    EXPECT_EQ(texts(services[0]), (QStringList{"H0101", "260400", "ZTK-NCR", "300", "1", "03/14/2026 03:04:05 PM", "ZTK",
                                               "X", "2001", "NURSING CARE, 24 HOURS", "I", "D", "305", "ZTK", "1005",
                                               "Z10050T", "AR-ZTK-1", "SANTOS ,MARIA"}));

    EXPECT_EQ(f.database().scalar(QStringLiteral("SELECT COUNT(*) FROM INVENTORY.tbInvStockCard WHERE ChargeSlip = 'Z10050T'")),
              Value(2));
    EXPECT_EQ(f.database().scalar(QStringLiteral("SELECT COUNT(*) FROM BILLING.tbBillCharge WHERE ChargeSlip = 'Z10050T'")),
              Value(4));
    // 300 for nursing care, 95 for the cannula, 18 for the tablets and 350 for the blood count
    // make 763.
    EXPECT_EQ(f.database().scalar(QStringLiteral("SELECT SUM(Amount) FROM BILLING.tbBillCharge")), Value(763.0));
    const QString slip = f.shownSlip().texts(0).join(u'\n');
    for (const char *shown : {"IV CANNULA G22", "PARACETAMOL 500MG TAB", "NURSING CARE, 24 HOURS", "COMPLETE BLOOD COUNT",
                              "763.00", "4 line(s)"})
        EXPECT_TRUE(slip.contains(QString::fromLatin1(shown))) << shown;

    // The patient's account lists them.
    testui::showActive(*f.window);
    testui::click(*f.window->Command1[frmCharge::kList]);
    // The heading row and the four charges.
    EXPECT_EQ(f.window->mshflexList->rows(), 5);
    testui::saveScreenshot(*f.window, QStringLiteral("charges_posted"));
}

// Cancelling deletes nothing from the stock card. A second card with the opposite quantity and
// amount is appended under the same slip number, and an adjustment records the reason, so the
// history stays while the sums return to zero.
TEST(StockPosting, ACancelledStockLineGoesBackNegatedWithItsBillAdjustment)
{
    ScriptedDialogs dialogs;
    ChargeFixture f(dialogs);
    postFourDepartments(f);
    testui::showActive(*f.window);
    testui::click(*f.window->Command1[frmCharge::kList]);
    FlexGrid &list = *f.window->mshflexList;
    // Row 0 holds the headings. If the medicine is not listed, the loop ends at rows(), and the
    // assertion below stops the test before it clicks a row that does not exist.
    int row = 1;
    while (row < list.rows() && list.textMatrix(row, 2) != u"1001")
        ++row;
    ASSERT_LT(row, list.rows());
    testui::clickCell(list, row, 2);
    dialogs.expectMessage(QStringLiteral("Are you sure you want to Cancel this Charge?"), QString(), Icon::Question,
                          Answer::Yes);
    // User 2002 approves a line that 2001 posted. The new card and the adjustment must carry 2002,
    // and the reason typed here becomes the adjustment's last value.
    f.expectSupervisor("2002", "returned unopened");
    testui::click(*f.window->cmdOption[frmCharge::kCancel]);
    dialogs.verifyAllShown();

    // The save made the first two calls, so the cancellation's card is at index 2.
    const QList<ValueList> cards = f.callsOf(QStringLiteral("INVENTORY..sp_Inv_AppendStockCard"));
    ASSERT_EQ(cards.size(), 3);
    // Posting 4 for 18 is answered by -4 for -18. The nineteenth value is D here, where the
    // cannula's posting card had null.
    EXPECT_EQ(texts(cards[2]), (QStringList{"H0101", "260400", "1001", "03/14/2026 03:04:05 PM", "Z10050T", "-4", "0", "-18",
                                            "2002", "", "", "20", "", "305", "1", "PH", "PH", "<null>", "D", "<null>",
                                            "<null>", "I", "<null>", "<null>", "<null>", "0"}));
    EXPECT_EQ(texts(f.callsOf(QStringLiteral("Station..sp_Nurse_Append_tbBillAdjustInfo")).value(0)),
              (QStringList{"260400", "PH", "1001", "-18", "2002", "-4", "Z10050T", "returned unopened"}));
    // The charging procedure's update belongs to the other path and must not run for a stock line.
    EXPECT_TRUE(f.callsOf(QStringLiteral("STATION..Nurse_UpdateCharging")).isEmpty());
    EXPECT_EQ(f.database().scalar(QStringLiteral("SELECT SUM(Quantity) FROM INVENTORY.tbInvStockCard WHERE ItemID = '1001'")),
              Value(0.0));
    // The row index found before the cancellation is used again, so the line has to keep its place
    // in the list.
    EXPECT_EQ(list.textMatrix(row, 5), QStringLiteral("0")) << "nothing left of the line";
}

} // namespace
