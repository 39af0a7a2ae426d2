// Central-supply request entry typed from the keyboard: the window as it
// opens, the keys with every refusal of the lookup at central supply's
// location, and the save of supply lines without a requesting doctor.
#include "pharmacydesk.h"

#include "kestrova/common/frmtransaction_uservalidation.h"
#include "kestrova/orders/keyscript.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/textbox.h"
#include "platform/forms/twips.h"
#include "support/forms/controls.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

// Placed in Qt's namespace, where Google Test looks for it by the argument's type, so that a
// failed comparison shows the row text in quotes.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

using Icon = Dialogs::Icon;
using Answer = Dialogs::Answer;
using Listing = PharmacyDesk::Listing;

const char *const kQuantityPrompt = "Type Quantity to request then Press <Enter>....";
const char *const kRemarksPrompt = "Type Addition Remarks and then Press <Enter>....";
// Seven cells make six separators: code, description, dosage, quantity, amount, remarks and the
// unit price in the last, uncaptioned column. The row number in column 0 is not part of the text.
const QString kEmptyRow = QStringLiteral("||||||");
// Shows the amount and the unit price side by side: 1 x 85 = 85. For two gauze pads they differ,
// with an amount of 25 and a unit price of 12.5.
const QString kCannula = QStringLiteral("20001|IV CANNULA G18||1|85||85");

void runKeyCases(std::initializer_list<KeyCase> cases)
{
    // The lambda states its return type on purpose. Without it the window would be returned by
    // value, which a widget does not allow, instead of as a reference to the base the shared
    // runner works with.
    runEntryKeys(Listing::ByBrand, [](PharmacyDesk &d) -> StoreRequestEntry & { return d.openSupply(); }, cases);
}

TEST(SupplyEntry, OpensWithOneRowAndTheEditorOnItsCode)
{
    PharmacyDesk desk;
    frmCSREntry &w = desk.openSupply();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Central Supply Request Entry"));
    FlexGrid &grid = *w.mshflexEntry;
    EXPECT_EQ(grid.cols(), 8);
    QStringList captions;
    for (int c = 0; c < grid.cols(); ++c)
        captions << grid.textMatrix(0, c);
    EXPECT_EQ(captions, (QStringList{"# ", "Code ", "Item Description    ", "Dosage ", "Quantity", "Amount ", "Remarks ", ""}));
    // Whole-number division: 8235 / 11 gives 748, and the remarks column comes to 4 x 748 - 200 =
    // 2792. Using the same division here keeps the rounding the same as in the grid.
    const int quantity = 8235 / 11;
    EXPECT_EQ(grid.colWidth(5), quantity);
    EXPECT_EQ(grid.colWidth(6), 4 * quantity - 200);
    // Dosage and the uncaptioned price column are one unit wide, practically out of sight. Their
    // cells still count, so code and tests address the columns after them by the same numbers.
    EXPECT_EQ(grid.colWidth(3), 1);
    EXPECT_EQ(grid.colWidth(7), 1);
    EXPECT_EQ(rowNumbers(w), QStringList{" 1"});
    EXPECT_EQ(w.lblMessage->text(), QStringLiteral("Type Item Code or first 4 letters of Item Name then Press <Enter>...."));
    EXPECT_EQ(forms::leftTwips(w.lblMessage), 120);
    EXPECT_EQ(forms::leftTwips(w.cmdMedOption[frmCSREntry::kSave]), 6120);
    EXPECT_TRUE(w.txtEntry->hasFocus());
    testui::saveScreenshot(w, QStringLiteral("supply_entry_empty"));
}

TEST(SupplyEntry, TheKeysOfASupplyRow)
{
    // A case gives the keys and what they leave: rows 1 and 2 as text, the current row and column,
    // the text in the editor and the row numbers. A null second row means that it does not exist
    // yet, while the empty-row text means that it was opened. In the last case the code is
    // replaced in a row with quantity 2, and the amount shows 85, not 170, until the quantity is
    // entered again.
    runKeyCases({
        {"a code fills the row priced, waiting for its quantity", {}, "20001{Enter}", {},
         QStringLiteral("20001|IV CANNULA G18|||85||85"), QString(), 1, 4, "", {" 1"}, kQuantityPrompt},
        {"the quantity prices it at its shortest and opens the next row", {}, "20006{Enter}2{Enter}", {},
         QStringLiteral("20006|STERILE GAUZE PAD 4X4||2|25||12.5"), kEmptyRow, 1, 6, "", {" 1", " 2"}, kRemarksPrompt},
        {"remarks, and on to the next row", {}, "20001{Enter}1{Enter}one for the left arm{Enter}", {},
         QStringLiteral("20001|IV CANNULA G18||1|85|ONE FOR THE LEFT ARM|85"), kEmptyRow, 2, 1, "", {" 1", " 2"}, nullptr},
        {"no quantity is refused", {}, "20001{Enter}{Enter}", {shown(QStringLiteral("Quantity should be greater than zero!"))},
         QStringLiteral("20001|IV CANNULA G18|||85||85"), QString(), 1, 4, "", {" 1"}, nullptr},
        {"\".\" is no quantity either", {}, "20001{Enter}.{Enter}",
         {shown(QStringLiteral("Quantity should be greater than zero!"))}, QStringLiteral("20001|IV CANNULA G18|||85||85"),
         QString(), 1, 4, ".", {" 1"}, nullptr},
        {"first letters open central supply's list",
         [](PharmacyDesk &d) { expectList(d.dialogs, QStringLiteral("IV"), {"20001", "20002"}, QStringLiteral("20002")); },
         "iv{Enter}", {}, QStringLiteral("20002|IV CANNULA G22|||85||85"), QString(), 1, 4, "", {" 1"}, nullptr},
        {"a list closed without a pick changes nothing",
         [](PharmacyDesk &d) { expectList(d.dialogs, QStringLiteral("ABC"), {}, QString()); }, "abc{Enter}", {}, kEmptyRow,
         QString(), 1, 1, "", {" 1"}, nullptr},
        {"a medicine central supply stocks is taken", {}, "11151{Enter}", {},
         QStringLiteral("11151|PLAIN NSS 1L|||95||95"), QString(), 1, 4, "", {" 1"}, nullptr},
        {"a medicine it does not stock is unknown here", {}, "10011{Enter}", {shown(QStringLiteral("Code Not Exists!"))},
         kEmptyRow, QString(), 1, 1, "", {" 1"}, nullptr},
        {"an inactive supply leaves nothing in the row", {}, "20063{Enter}",
         {shown(QStringLiteral("Record is inactive...please reenter..."), QStringLiteral("Message"), Icon::Exclamation)},
         kEmptyRow, QString(), 1, 1, "", {" 1"}, nullptr},
        {"the same supply in another row", {}, "20001{Enter}1{Enter}{Enter}20001{Enter}",
         {shown(QStringLiteral("Can't Request the Same Supply!"))}, kCannula, kEmptyRow, 2, 1, "", {" 1", " 2"}, nullptr},
        {"a supply still pending",
         [](PharmacyDesk &d) { d.logBook(QStringLiteral("20001"), QStringLiteral("CS"), PharmacyDesk::now().addSecs(-600)); },
         "20001{Enter}", {shown(pendingMessage(PharmacyDesk::now().addSecs(-600)), QStringLiteral("Message "))}, kEmptyRow,
         QString(), 1, 1, "", {" 1"}, nullptr},
        {"End from the code reaches the quantity, then the remarks, and stays", {}, "{End}{End}{End}", {}, kEmptyRow,
         QString(), 1, 6, "", {" 1"}, kRemarksPrompt},
        {"Home from the remarks reaches the quantity, then the code", {}, "20001{Enter}{End}{Home}{Home}", {},
         QStringLiteral("20001|IV CANNULA G18|||85||85"), QString(), 1, 1, "20001", {" 1"}, nullptr},
        {"another item looked up in a priced row shows its unit price until the quantity is entered again", {},
         "20006{Enter}2{Enter}{Home}{Home}{Backspace}{Backspace}{Backspace}{Backspace}{Backspace}20001{Enter}", {}, QStringLiteral("20001|IV CANNULA G18||2|85||85"), kEmptyRow, 1,
         4, "2", {" 1", " 2"}, nullptr},
    });
}

// The 23 values of a log-book line as text, the number 22 marked "#".
QStringList texts(const ValueList &values)
{
    QStringList out;
    for (const Value &v : values)
        out << (v.kind() == Value::Kind::Integer ? QStringLiteral("#") : QString()) + v.toString();
    return out;
}

TEST(SupplyEntry, SaveSendsSupplyLinesWithoutARequestingDoctor)
{
    for (auto patient : {PharmacyDesk::Patient::In, PharmacyDesk::Patient::Out}) {
        const bool in = patient == PharmacyDesk::Patient::In;
        SCOPED_TRACE(in ? "in-patient" : "out-patient");
        PharmacyDesk desk(Listing::ByBrand, patient);
        // Left from an earlier save of another window.
        desk.ws().RequestingDoctorCode = QStringLiteral("1005");
        desk.ws().RequestingDoctorName = QStringLiteral("SANTOS ,MARIA");
        frmCSREntry &w = desk.openSupply();
        // Row 1 is complete with 2 pads and a remark. Row 2 stops after its code, so it has a
        // price but no quantity.
        typeKeys(QStringLiteral("20006{Enter}2{Enter}left arm{Enter}20001{Enter}"));
        if (in)
            testui::saveScreenshot(w, QStringLiteral("supply_entry_rows"));
        // The sign-in is the one dialog queued, with no answer for a requesting doctor. The user
        // given here is the one the line has to carry.
        desk.expectSignIn(QStringLiteral("2002"));
        w.cmdMedOption[frmCSREntry::kSave]->click();
        desk.dialogs.verifyAllShown();
        EXPECT_FALSE(w.isVisible());
        const QList<ValueList> lines = desk.logBookLines();
        ASSERT_EQ(lines.size(), 1) << "the row without a quantity is not sent";
        // The amount is 2 x 12.5 = 25, the remark was put into capitals on entry, and the time is
        // the desk's fixed clock written out as text.
        EXPECT_EQ(texts(lines[0]), (QStringList{"H0101", in ? "260400" : "260400B", in ? "I" : "O", "20006", "25", "2", "",
                                                " ", "03/14/2026 03:04:05 PM", "CS", "", " ", "2002", "LEFT ARM",
                                                "STERILE GAUZE PAD 4X4", "ZTK", "N", "0", "0", "0", "0", "#0", ""}));
        EXPECT_EQ(desk.logBookRows(QStringLiteral("CS")), 1);
    }
}

TEST(SupplyEntry, ARefusedSignInOrAFailedSaveKeepOrCloseAsTheNurseSays)
{
    {
        // This desk lives in a block of its own, so that it is gone before the second one is
        // built.
        PharmacyDesk desk;
        frmCSREntry &w = desk.openSupply();
        typeKeys(QStringLiteral("20001{Enter}1{Enter}"));
        desk.dialogs.expectModal<frmTransaction_UserValidation>([](frmTransaction_UserValidation &s) {
            testui::showActive(s);
            // Escape leaves the sign-in without a user, which leads to the question about the
            // unsaved entry instead of a save.
            testui::press(*s.txtUserID, Qt::Key_Escape);
        });
        // Queued after the sign-in because it comes up after it. With the answer No the window
        // closes and the rows are dropped.
        desk.expectNotSaved(Answer::No);
        w.cmdMedOption[frmCSREntry::kSave]->click();
        desk.dialogs.verifyAllShown();
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(desk.logBookRows(QStringLiteral("CS")), 0);
    }
    PharmacyDesk desk;
    frmCSREntry &w = desk.openSupply();
    // Two complete rows, and the last Enter opens a third, which stays empty.
    typeKeys(QStringLiteral("20001{Enter}1{Enter}{Enter}20002{Enter}3{Enter}{Enter}"));
    // Set after the rows are typed, so that it meets the save and not the entry of the supplies.
    desk.db().faults().failOnCall(QStringLiteral("STATION..Nurse_AppendNurseLogBook"), QStringLiteral("Disk full."), 2);
    desk.expectSignIn(QStringLiteral("2001"));
    desk.dialogs.expectMessage(QStringLiteral("Error While Saving Supply Requests  Disk full."), {}, Icon::None);
    w.cmdMedOption[frmCSREntry::kSave]->click();
    desk.dialogs.verifyAllShown();
    EXPECT_TRUE(w.isVisible());
    // Two lines were to be sent and none is kept: a save that fails does not leave part of a
    // request in the log book.
    EXPECT_EQ(desk.logBookRows(QStringLiteral("CS")), 0);
    // Both rows are still complete and the empty third is not counted, so the nurse can press Save
    // again without typing them anew.
    EXPECT_EQ(w.entry->completeRows(), (QList<int>{1, 2}));
}

} // namespace
