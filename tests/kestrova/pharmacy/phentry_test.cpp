// Pharmacy request entry typed from the keyboard: the window as it opens,
// the keys of the code, quantity and remarks columns with every refusal of
// the lookup, the lookup order under the brand and the generic setting, the
// row deletions, and the save with its sign-in, its 23 log-book values and
// its rollback.
#include "pharmacydesk.h"

#include "components/druglisting.h"
#include "kestrova/orders/keyscript.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/textbox.h"
#include "platform/forms/twips.h"
#include "support/forms/controls.h"

#include <QLabel>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>

// GoogleTest finds a printer through the namespace of the argument's type, so this one must sit in
// Qt's, which the macros open when Qt is built with one. Without it a failed comparison would
// print the text as a list of characters.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

using Icon = Dialogs::Icon;
using Answer = Dialogs::Answer;
using Listing = PharmacyDesk::Listing;

// The prompts are compared letter for letter. Each tells which column the editor stands on: code
// is column 1, quantity 4 and remarks 6.
const char *const kCodePrompt = "Type Item Code or first 4 letters of Item Name then Press <Enter>....";
const char *const kQuantityPrompt = "Type Quantity to request then Press <Enter>....";
const char *const kRemarksPrompt = "Type Addition Remarks and then Press <Enter>....";
// Eight empty cells, columns 1 to 8, as rowCells joins them; the row number is not among them.
const QString kEmptyRow = QStringLiteral("|||||||");

TEST(PharmacyEntry, OpensWithOneRowAndTheEditorOnItsCode)
{
    PharmacyDesk desk;
    frmPHEntry &w = desk.openPharmacy();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Pharmacy Request Entry"));
    EXPECT_EQ(w.size(), QSize(forms::twipsToPixels(8235), forms::twipsToPixels(5280)));
    EXPECT_FALSE(w.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(w.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

    FlexGrid &grid = *w.mshflexEntry;
    EXPECT_EQ(grid.cols(), 9);
    // A number given to a fresh row has a leading space. Rows renumbered after a deletion lose it,
    // as the deletion test shows.
    EXPECT_EQ(rowNumbers(w), QStringList{" 1"});
    QStringList captions;
    for (int c = 0; c < grid.cols(); ++c)
        captions << grid.textMatrix(0, c);
    EXPECT_EQ(captions, (QStringList{"# ", "Code ", "Item Description    ", "Dosage ", "Quantity", "Amount ", "Remarks    ", "", ""}));
    // The division is of whole numbers: 8235 / 11 gives 748, so the remarks column below is 2 *
    // 748 + 500 = 1996 wide. Working in fractions would miss the expected widths.
    const int quantity = 8235 / 11;
    EXPECT_EQ(grid.colWidth(4), quantity);
    EXPECT_EQ(grid.colWidth(5), quantity);
    EXPECT_EQ(grid.colWidth(6), 2 * quantity + 500);
    EXPECT_EQ(grid.colWidth(1), grid.colWidth(0) + 500);
    EXPECT_EQ(grid.colWidth(2), 4 * grid.colWidth(1));
    // These columns are narrowed to 1 and not to 0. They still hold data: the dosage, the mark of
    // a generic row and the unit price.
    for (int hidden : {3, 7, 8})
        EXPECT_EQ(grid.colWidth(hidden), 1) << hidden;

    EXPECT_EQ(w.lblMessage->text(), QString::fromLatin1(kCodePrompt));
    EXPECT_TRUE(w.txtEntry->isVisible());
    EXPECT_TRUE(w.txtEntry->hasFocus());
    // Five characters hold the longest codes of the formulary, such as 10011, and the four letters
    // that the prompt asks for.
    EXPECT_EQ(w.txtEntry->maxLength(), 5);
    EXPECT_EQ(grid.row(), 1);
    EXPECT_EQ(grid.col(), 1);
    // The captions are looked up by the same constants as the buttons, so they must stand in the
    // order of the values of kSave, kCancel and kDelete.
    const char *const buttons[] = {"&Save", "&Cancel", "&Delete"};
    for (int i : {frmPHEntry::kSave, frmPHEntry::kCancel, frmPHEntry::kDelete})
        EXPECT_EQ(w.cmdMedOption[i]->text(), QString::fromLatin1(buttons[i]));
    testui::saveScreenshot(w, QStringLiteral("pharmacy_entry_empty"));
}

// The opener returns the base type StoreRequestEntry that the shared runner works on; the lambda's
// return type must be written out to keep it a reference.
void runKeyCases(Listing listing, std::initializer_list<KeyCase> cases)
{
    runEntryKeys(listing, [](PharmacyDesk &d) -> StoreRequestEntry & { return d.openPharmacy(); }, cases);
}

// The cells are code, description, dosage, quantity, amount, remarks, generic mark and unit price.
// A brand row gets quantity 1 and the default remarks from the lookup itself, so it is complete at
// once and its amount equals the unit price.
const QString kParacetamol = QStringLiteral("10011|PARACETAMOL 500MG TAB|PRN|1|4.5|PRN/REPLACEMENT|0|4.5");

// A finished row makes the next one appear, so cases that fill row 1 expect the numbers " 1" and "
// 2", while a refused code leaves the single blank row. After a refusal the editor is empty and
// back on the code.
TEST(PharmacyEntry, TheKeysOfABrandRow)
{
    // In a case the keys are followed by the messages, row 1, row 2, the editor's row, column and
    // text, the numbers and the prompt. For 12A, the lookup puts 1 in the quantity, Backspace
    // clears it and 3 replaces it, so the amount becomes 3 * 12.5 = 37.5 and the editor moves to
    // column 6. Three Backspaces on the default remarks take off "ENT", and X then gives
    // "PRN/REPLACEMX". A refused quantity of zero stays in the editor while the cells keep 1 and
    // 4.5.
    runKeyCases(Listing::ByBrand, {
        {"a code fills the row, which is complete and opens the next", {}, "10011{Enter}", {}, kParacetamol, kEmptyRow,
         1, 4, "1", {" 1", " 2"}, kQuantityPrompt},
        {"a quantity prices the row at its shortest", {}, "12A{Enter}{Backspace}3{Enter}", {},
         "12A|CEFUROXIME 500MG TAB|PRN|3|37.5|PRN/REPLACEMENT|0|12.5", kEmptyRow, 1, 6, "PRN/REPLACEMENT", {" 1", " 2"},
         kRemarksPrompt},
        {"Enter on the remarks goes to the code of the next row", {}, "10011{Enter}{Enter}{Enter}", {}, kParacetamol,
         kEmptyRow, 2, 1, "", {" 1", " 2"}, kCodePrompt},
        {"remarks typed over the default", {}, "10011{Enter}{Enter}{Backspace}{Backspace}{Backspace}X{Enter}", {},
         "10011|PARACETAMOL 500MG TAB|PRN|1|4.5|PRN/REPLACEMX|0|4.5", kEmptyRow, 2, 1, "", {" 1", " 2"}, kCodePrompt},
        {"a quantity of zero is refused and stays in the editor", {}, "10011{Enter}{Backspace}0{Enter}",
         {shown(QStringLiteral("Quantity should be greater than zero!"))}, kParacetamol, kEmptyRow, 1, 4, "0",
         {" 1", " 2"}, kQuantityPrompt},
        {"letters never reach the quantity", {}, "10011{Enter}{Backspace}a2{Enter}", {},
         "10011|PARACETAMOL 500MG TAB|PRN|2|9|PRN/REPLACEMENT|0|4.5", kEmptyRow, 1, 6, "PRN/REPLACEMENT", {" 1", " 2"},
         nullptr},
        {"\"00\" moves on to the description while no code was looked up", {}, "00{Enter}", {}, kEmptyRow, QString(), 1,
         2, "", {" 1"}, nullptr},
        {"after a lookup \"00\" moves on to the quantity", {}, "99999{Enter}00{Enter}",
         {shown(QStringLiteral("Code Not Exists!"))}, kEmptyRow, QString(), 1, 4, "", {" 1"}, nullptr},
        {"a description typed before the first lookup is kept", {}, "{End}own tablets{Enter}", {},
         "|OWN TABLETS||||||", QString(), 1, 4, "", {" 1"}, kQuantityPrompt},
        {"an unknown code leaves neither the cell nor the editor", {}, "99999{Enter}",
         {shown(QStringLiteral("Code Not Exists!"))}, kEmptyRow, QString(), 1, 1, "", {" 1"}, kCodePrompt},
        {"an inactive medicine is refused the same way", {}, "10013{Enter}",
         {shown(QStringLiteral("Record is inactive...please reenter..."), QStringLiteral("Message"), Icon::Exclamation)},
         kEmptyRow, QString(), 1, 1, "", {" 1"}, kCodePrompt},
        {"a supply is no medicine", {}, "20001{Enter}", {shown(QStringLiteral("Code Not Exists!"))}, kEmptyRow, QString(),
         1, 1, "", {" 1"}, nullptr},
        {"first letters open the list; its pick fills the row",
         [](PharmacyDesk &d) { expectList(d.dialogs, QStringLiteral("PARA"), {"10012", "10011"}, QStringLiteral("10012")); },
         "para{Enter}", {}, "10012|PARACETAMOL 300MG/2ML AMP|PRN|1|38|PRN/REPLACEMENT|0|38", kEmptyRow, 1, 4, "1",
         {" 1", " 2"}, nullptr},
        {"a list closed without a pick leaves an empty editor and no message",
         [](PharmacyDesk &d) { expectList(d.dialogs, QStringLiteral("CEF"), {"12A", "10111"}, QString()); }, "cef{Enter}",
         {}, kEmptyRow, QString(), 1, 1, "", {" 1"}, nullptr},
        {"the same medicine in another row is refused", {}, "10011{Enter}{Enter}{Enter}10011{Enter}",
         {shown(QStringLiteral("Can't Request the Same Medicine!"))}, kParacetamol, kEmptyRow, 2, 1, "", {" 1", " 2"},
         nullptr},
        {"a pending request of the medicine is refused",
         [](PharmacyDesk &d) { d.logBook(QStringLiteral("10111"), QStringLiteral("PH"), PharmacyDesk::now().addSecs(-3600)); },
         "10111{Enter}",
         {shown(pendingMessage(PharmacyDesk::now().addSecs(-3600)), QStringLiteral("Message "))}, kEmptyRow, QString(), 1, 1,
         "", {" 1"}, nullptr},
        {"one processed today is refused when not to be repeated",
         [](PharmacyDesk &d) {
             // Requested two hours ago and processed one hour ago, both on the desk's day. The
             // question names the time of processing, not of the request.
             d.logBook(QStringLiteral("10111"), QStringLiteral("PH"), PharmacyDesk::now().addSecs(-7200),
                       PharmacyDesk::now().addSecs(-3600));
         },
         "10111{Enter}",
         {shown(processedTodayMessage(PharmacyDesk::now().addSecs(-3600)), QStringLiteral("Message "), Icon::Critical,
                Answer::No)},
         kEmptyRow, QString(), 1, 1, "", {" 1"}, nullptr},
        {"and requested again when it is",
         [](PharmacyDesk &d) {
             // The same request as in the case before; the answer Yes alone turns the refusal into
             // a normal row with quantity 1 at 210.
             d.logBook(QStringLiteral("10111"), QStringLiteral("PH"), PharmacyDesk::now().addSecs(-7200),
                       PharmacyDesk::now().addSecs(-3600));
         },
         "10111{Enter}",
         {shown(processedTodayMessage(PharmacyDesk::now().addSecs(-3600)), QStringLiteral("Message "), Icon::Critical,
                Answer::Yes)},
         "10111|CEFUROXIME 750MG VIAL|PRN|1|210|PRN/REPLACEMENT|0|210", kEmptyRow, 1, 4, "1", {" 1", " 2"}, nullptr},
        {"a supply request of the same code is no pharmacy request",
         [](PharmacyDesk &d) { d.logBook(QStringLiteral("10111"), QStringLiteral("CS"), PharmacyDesk::now().addSecs(-60)); },
         "10111{Enter}", {}, "10111|CEFUROXIME 750MG VIAL|PRN|1|210|PRN/REPLACEMENT|0|210", kEmptyRow, 1, 4, "1",
         {" 1", " 2"}, nullptr},
    });
}

// Whether the description can be reached depends on whether a lookup was made, not on whether it
// succeeded. A window keeps that state from its first lookup on, which is why a failed code 99999
// is enough to change the path.
TEST(PharmacyEntry, TheMovingKeys)
{
    // Before a lookup End steps from column 1 to 2 and then 4, and Home goes from 4 back to 2.
    // After one, End goes from 1 to 4 and on to 6, where it stays, and Home goes from 4 to 1.
    // Moving off with Left throws away an uncommitted 7, and the editor shows the stored 1 again.
    runKeyCases(Listing::ByBrand, {
        {"End from the code reaches the description before any lookup", {}, "{End}", {}, kEmptyRow, QString(), 1, 2, "",
         {" 1"}, nullptr},
        {"Home from the quantity reaches the description before any lookup", {}, "{End}{End}{Home}", {}, kEmptyRow,
         QString(), 1, 2, "", {" 1"}, nullptr},
        {"after a lookup Home from the quantity reaches the code", {}, "10011{Enter}{Home}", {}, kParacetamol, kEmptyRow, 1,
         1, "10011", {" 1", " 2"}, kCodePrompt},
        {"End from the quantity reaches the remarks, and stays there", {}, "10011{Enter}{End}{End}", {}, kParacetamol,
         kEmptyRow, 1, 6, "PRN/REPLACEMENT", {" 1", " 2"}, kRemarksPrompt},
        {"after a failed lookup the description is never reached again", {}, "99999{Enter}{End}",
         {shown(QStringLiteral("Code Not Exists!"))}, kEmptyRow, QString(), 1, 4, "", {" 1"}, nullptr},
        {"Down on the last row and Up on the first change nothing", {}, "10011{Enter}{Down}{Down}{Up}{Up}", {}, kParacetamol,
         kEmptyRow, 1, 4, "1", {" 1", " 2"}, nullptr},
        {"Left drops what was typed and not committed", {}, "10011{Enter}{Backspace}7{Left}", {}, kParacetamol, kEmptyRow,
         1, 4, "1", {" 1", " 2"}, nullptr},
    });
}

// The generic setting looks for a generic first and falls back to a medicine's own code; the brand
// setting knows no generic codes. The second set of cases runs on a desk of its own, as the
// setting is read when the desk is built.
TEST(PharmacyEntry, TheLookupOrderUnderTheGenericSetting)
{
    // Quantity and remarks are blank, the mark in column 7 is 1, and the amount and unit price are
    // 0. Without a quantity the row is not complete, so no second row appears yet.
    const QString genericRow = QStringLiteral("5001|PARACETAMOL(ANALGESIC/ANTIPYRETIC)|PRN||0||1|0");
    // A quantity of 2 completes the generic row, and its amount stays 0 since the unit price is 0.
    // Two rows with the code 5001 are both taken, unlike two rows of one medicine under the brand
    // setting; a pending request refuses a generic just as it does a medicine.
    runKeyCases(Listing::ByGeneric, {
        {"a generic's code makes a generic row, unpriced and not yet complete", {}, "5001{Enter}", {}, genericRow,
         QString(), 1, 4, "", {" 1"}, kQuantityPrompt},
        {"its quantity completes it at no price", {}, "5001{Enter}2{Enter}", {},
         QStringLiteral("5001|PARACETAMOL(ANALGESIC/ANTIPYRETIC)|PRN|2|0||1|0"), kEmptyRow, 1, 6, "", {" 1", " 2"},
         kRemarksPrompt},
        {"a medicine's own code falls back to a brand row", {}, "10011{Enter}", {}, kParacetamol, kEmptyRow, 1, 4, "1",
         {" 1", " 2"}, nullptr},
        {"the list by generic name: the generic picked",
         [](PharmacyDesk &d) { expectList(d.dialogs, QStringLiteral("PARA"), {"5001", "10012", "10011"}, QStringLiteral("5001")); },
         "para{Enter}", {}, genericRow, QString(), 1, 4, "", {" 1"}, nullptr},
        {"the list by generic name: an item picked",
         [](PharmacyDesk &d) { expectList(d.dialogs, QStringLiteral("PARA"), {"5001", "10012", "10011"}, QStringLiteral("10011")); },
         "para{Enter}", {}, kParacetamol, kEmptyRow, 1, 4, "1", {" 1", " 2"}, nullptr},
        {"two generic rows of one code are both taken", {}, "5001{Enter}1{Enter}{Enter}5001{Enter}", {},
         QStringLiteral("5001|PARACETAMOL(ANALGESIC/ANTIPYRETIC)|PRN|1|0||1|0"), genericRow, 2, 4, "", {" 1", " 2"}, nullptr},
        {"a pending generic is refused",
         [](PharmacyDesk &d) { d.logBook(QStringLiteral("5001"), QStringLiteral("PH"), PharmacyDesk::now().addSecs(-60)); },
         "5001{Enter}", {shown(pendingMessage(PharmacyDesk::now().addSecs(-60)), QStringLiteral("Message "))}, kEmptyRow,
         QString(), 1, 1, "", {" 1"}, nullptr},
    });
    // Under the brand setting a generic's code is no medicine's.
    runKeyCases(Listing::ByBrand, {
        {"a generic's code is unknown to the brand search", {}, "5001{Enter}", {shown(QStringLiteral("Code Not Exists!"))},
         kEmptyRow, QString(), 1, 1, "", {" 1"}, nullptr},
        {"the list by brand lists the items",
         [](PharmacyDesk &d) { expectList(d.dialogs, QStringLiteral("PARA"), {"10012", "10011"}, QStringLiteral("10011")); },
         "para{Enter}", {}, kParacetamol, kEmptyRow, 1, 4, "1", {" 1", " 2"}, nullptr},
    });
}

// F3 removes the row at once, while the button asks first. Taking out a later row closes the gap
// and renumbers, but row 1 is blanked in place, so the grid is not left without an entry row.
TEST(PharmacyEntry, RowsGoWithF3AndTheDeleteButton)
{
    const QString cefuroxime = QStringLiteral("10111|CEFUROXIME 750MG VIAL|PRN|1|210|PRN/REPLACEMENT|0|210");
    const QString tablets = QStringLiteral("12A|CEFUROXIME 500MG TAB|PRN|1|12.5|PRN/REPLACEMENT|0|12.5");
    // Two complete rows and the open one, the cursor on the open one.
    const QString threeRows = QStringLiteral("10011{Enter}{Enter}{Enter}10111{Enter}{Enter}{Enter}");
    // Clicked and not typed, so the deletion works on the row the cursor was left on by the keys.
    const auto deleteButton = [](PharmacyDesk &, frmPHEntry &w) { w.cmdMedOption[frmPHEntry::kDelete]->click(); };
    const Message question = shown(QStringLiteral("Are you sure to delete the request?"), QStringLiteral("MESSAGE"),
                                   Icon::Question, Answer::Yes);
    // A copy of the question in which only the answer differs, so both cases expect the same text,
    // title and icon.
    Message no = question;
    no.answer = Answer::No;
    // In the renumbering case rows " 1", " 2" and " 3" lose the middle one and become "1" and "2".
    // A code typed next opens another row with the number " 3", its leading space showing that it
    // was added after the renumbering.
    const struct
    {
        const char *what;
        QString keys;
        // Left empty by the cases that are done with keys alone; the loop calls it only when it is
        // set.
        std::function<void(PharmacyDesk &, frmPHEntry &)> act;
        QList<Message> messages;
        QStringList rows;
        QStringList numbers;
    } cases[] = {
        {"F3 on row 2 of three takes it out and renumbers", threeRows + QStringLiteral("{Up}{F3}"), {}, {},
         {kParacetamol, kEmptyRow}, {"1", "2"}},
        {"the row appended after it takes the next number", threeRows + QStringLiteral("{Up}{F3}12A{Enter}"), {}, {},
         {kParacetamol, tablets, kEmptyRow}, {"1", "2", " 3"}},
        {"F3 on row 1 blanks it and keeps the rows after it", threeRows + QStringLiteral("{Up}{Up}{F3}"), {}, {},
         {kEmptyRow, cefuroxime, kEmptyRow}, {" 1", " 2", " 3"}},
        {"Delete on a row without entries", QString(), deleteButton,
         {shown(QStringLiteral("Row cannot be deleted because there are no entries yet."), QStringLiteral("MESSAGE"),
                Icon::Information)},
         {kEmptyRow}, {" 1"}},
        {"Delete answered No changes nothing", threeRows + QStringLiteral("{Up}"), deleteButton, {no},
         {kParacetamol, cefuroxime, kEmptyRow}, {" 1", " 2", " 3"}},
        {"Delete answered Yes takes the row out", threeRows + QStringLiteral("{Up}"), deleteButton, {question},
         {kParacetamol, kEmptyRow}, {"1", "2"}},
        {"Delete on the only row blanks it", QStringLiteral("{End}own tablets{Enter}"), deleteButton, {question},
         {kEmptyRow}, {"1"}},
    };
    // One desk serves the whole table, because no case saves: the log book stays empty and cannot
    // refuse a code used again.
    PharmacyDesk desk;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        frmPHEntry &w = desk.openPharmacy();
        for (const Message &m : c.messages)
            desk.dialogs.expect(m);
        typeKeys(c.keys);
        if (c.act)
            c.act(desk, w);
        desk.dialogs.verifyAllShown();
        QStringList rows;
        // The whole grid is read, so a row left behind or lost by the deletion shows up, not just
        // a wrong cell in the row deleted.
        for (int r = 1; r < w.mshflexEntry->rows(); ++r)
            rows << rowCells(w, r);
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(rowNumbers(w), c.numbers);
        // The window's own count must follow the grid after a deletion, since a count left too
        // high would disagree with the rows that remain.
        EXPECT_EQ(w.entry->rowCounter(), int(c.rows.size()));
    }
}

// A database error during a lookup is shown as a message and must cost nothing already entered.
TEST(PharmacyEntry, AFailingLookupIsToldAndKeepsEveryRow)
{
    PharmacyDesk desk;
    frmPHEntry &w = desk.openPharmacy();
    typeKeys(QStringLiteral("10011{Enter}{Enter}{Enter}"));
    // The table goes after the first medicine was found, so row 1 is complete and the next lookup
    // is the one that fails.
    desk.db().execute(QStringLiteral("DROP TABLE INVENTORY.tbInvMaster"));
    Message failure = shown(QStringLiteral("Error While Selecting Medicine  "));
    // The database's own error text follows the fixed opening, so only that opening is compared.
    failure.textIsPrefix = true;
    desk.dialogs.expect(failure);
    typeKeys(QStringLiteral("10111{Enter}"));
    desk.dialogs.verifyAllShown();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(rowCells(w, 1), kParacetamol);
    // The failed code is not left in the row, and the editor waits on the code column for another
    // try.
    EXPECT_EQ(rowCells(w, 2), kEmptyRow);
    EXPECT_EQ(w.mshflexEntry->col(), 1);
}

// ---- Save ------------------------------------------------------------------

// The 23 values of a log-book line as text, the number 22 marked "#".
QStringList texts(const ValueList &values)
{
    QStringList out;
    // The mark shows the kind as well as the value: a text zero prints as "0" and an integer zero
    // as "#0". A change of type would otherwise look the same.
    for (int i = 0; i < values.size(); ++i)
        out << (values[i].kind() == Value::Kind::Integer ? QStringLiteral("#") : QString()) + values[i].toString();
    return out;
}

// Follows three typed rows into the calls made by the save. The row for 5011 has no quantity, so
// it is not complete and two lines are sent, not three.
TEST(PharmacyEntry, SaveSendsEachCompleteRowWithItsTwentyThreeValues)
{
    // The generic setting lets one window hold both kinds of row, since a medicine's own code
    // still works there.
    PharmacyDesk desk(Listing::ByGeneric);
    frmPHEntry &w = desk.openPharmacy();
    // A brand row of 3 with remarks, a generic row of 2, and an incomplete
    // generic row left open.
    typeKeys(QStringLiteral("10011{Enter}{Backspace}3{Enter}{Backspace}{Backspace}{Backspace}X{Enter}"
                            "5001{Enter}2{Enter}{Enter}5011{Enter}"));
    testui::saveScreenshot(w, QStringLiteral("pharmacy_entry_rows"));
    // The user who signs, 2002, is not the one logged in, 2001, so the thirteenth value shows
    // whose name the request carries.
    desk.expectSignIn(QStringLiteral("2002"));
    desk.expectDoctor();
    w.cmdMedOption[frmPHEntry::kSave]->click();
    desk.dialogs.verifyAllShown();
    EXPECT_FALSE(w.isVisible());

    const QList<ValueList> lines = desk.logBookLines();
    ASSERT_EQ(lines.size(), 2);
    const QStringList shared = {"H0101", "260400", "I"};
    // The desk's fixed clock, 15:04:05, in the twelve-hour form in which the value prints.
    const QString when = QStringLiteral("03/14/2026 03:04:05 PM");
    // The amount is 3 * 4.5 = 13.5. The eighteenth value is the generic mark: 0 for this medicine
    // and 1 for the generic line below.
    EXPECT_EQ(texts(lines[0]),
              (QStringList{"H0101", "260400", "I", "10011", "13.5", "3", "PRN", " ", when, "PH", "1005", " ", "2002",
                           "PRN/REPLACEMX", "PARACETAMOL 500MG TAB", "ZTK", "Y", "0", "0", "0", "0", "#0", "SANTOS ,MARIA"}));
    // The generic line is sent at amount 0 with its quantity of 2, and its remarks are empty text,
    // as nothing fills them in by default.
    EXPECT_EQ(texts(lines[1]),
              (QStringList{"H0101", "260400", "I", "5001", "0", "2", "PRN", " ", when, "PH", "1005", " ", "2002", "",
                           "PARACETAMOL(ANALGESIC/ANTIPYRETIC)", "ZTK", "Y", "1", "0", "0", "0", "#0", "SANTOS ,MARIA"}));
    EXPECT_EQ(desk.logBookRows(QStringLiteral("PH")), 2);
    // Checks the stored rows as well as the calls: neither processed nor cancelled, and under the
    // signer's number.
    EXPECT_EQ(desk.database()
                  .scalar(QStringLiteral("SELECT COUNT(*) FROM STATION.tbNurseLogBook WHERE RevenueID = 'PH' AND IDNum = '260400'"
                                         " AND ProcessDate IS NULL AND CancelDate IS NULL AND UserID = '2002'"))
                  .toInteger(),
              2)
        << "both wait at the pharmacy, signed by the nurse who signed";
}

// A refused sign-in leads to a question. Yes brings the sign-in back, and No closes the window
// with nothing written.
TEST(PharmacyEntry, TheSignInIsAskedAgainOrTheWindowClosesUnsaved)
{
    const struct
    {
        const char *what;
        // Each script queues its dialogs in the order in which the save brings them, and must run
        // before the Save click.
        std::function<void(PharmacyDesk &)> script;
        bool saved;
    } cases[] = {
        {"abandoned, and not to be saved",
         [](PharmacyDesk &d) {
             d.expectSignIn(QStringLiteral("2002"), QStringLiteral("wrong"));
             // Only the opening is compared, since the message goes on after the bracket.
             d.dialogs.expectMessageStartingWith(QStringLiteral("Unauthorized User for this department("), QStringLiteral("Message"),
                                                 Icon::Information);
             d.expectNotSaved(Answer::No);
         },
         false},
        {"refused, then signed",
         [](PharmacyDesk &d) {
             d.expectSignIn(QStringLiteral("2002"), QStringLiteral("wrong"));
             d.dialogs.expectMessageStartingWith(QStringLiteral("Unauthorized User for this department("), QStringLiteral("Message"),
                                                 Icon::Information);
             d.expectNotSaved(Answer::Yes);
             // The second sign-in is by another user, so the first attempt does not bind the
             // window to 2002. The doctor dialog comes only once a sign-in has been accepted.
             d.expectSignIn(QStringLiteral("2001"));
             d.expectDoctor();
         },
         true},
        {"signed by a user without the right to request",
         [](PharmacyDesk &d) {
             // The access code is right here, so the sign-in itself passes; it is the missing
             // right that brings the refusal, with a message of its own.
             d.expectSignIn(QStringLiteral("2003"));
             d.dialogs.expectMessage(QStringLiteral("Sorry you don't have access right to Request Medicines!"),
                                     QStringLiteral("Message"), Icon::Information);
             d.expectNotSaved(Answer::No);
         },
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        PharmacyDesk desk;
        frmPHEntry &w = desk.openPharmacy();
        // One complete row, so a successful save leaves exactly one row in the log book.
        typeKeys(QStringLiteral("10011{Enter}"));
        c.script(desk);
        w.cmdMedOption[frmPHEntry::kSave]->click();
        desk.dialogs.verifyAllShown();
        // The window closes in the unsaved cases too, so the row count below is what tells them
        // apart.
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(desk.logBookRows(QStringLiteral("PH")), c.saved ? 1 : 0);
    }
}

// The rows must be written together or not at all, and the window must stay usable after a
// failure.
TEST(PharmacyEntry, AFailedSaveWritesNothingAndKeepsTheRowsForAnotherTry)
{
    // Failing on the first call shows that nothing starts; failing on the third shows that the two
    // lines sent before it are taken back.
    for (int failing : {1, 3}) {
        SCOPED_TRACE(failing);
        PharmacyDesk desk;
        frmPHEntry &w = desk.openPharmacy();
        typeKeys(QStringLiteral("10011{Enter}{Enter}{Enter}10012{Enter}{Enter}{Enter}10111{Enter}{Enter}{Enter}"
                                "12A{Enter}{Enter}{Enter}11151{Enter}{Enter}{Enter}"));
        // Five codes are typed and a sixth, blank row stands open. The blank one does not count,
        // and the counts of 0 and 5 below rest on this number.
        ASSERT_EQ(w.entry->completeRows().size(), 5);
        desk.db().faults().failOnCall(QStringLiteral("STATION..Nurse_AppendNurseLogBook"),
                                      QStringLiteral("The log book is full."), failing);
        // The sign-in and the doctor come before the first line is written, so they are expected
        // even in the try that fails.
        desk.expectSignIn(QStringLiteral("2001"));
        desk.expectDoctor();
        desk.dialogs.expectMessage(QStringLiteral("Error While Saving Pharmacy Requests  The log book is full."), {},
                                   Icon::None);
        w.cmdMedOption[frmPHEntry::kSave]->click();
        desk.dialogs.verifyAllShown();
        EXPECT_TRUE(w.isVisible());
        // With the failure on call 3 a count of 2 here would mean that the earlier lines had
        // stayed.
        EXPECT_EQ(desk.logBookRows(QStringLiteral("PH")), 0);
        EXPECT_EQ(w.entry->completeRows().size(), 5);

        // Saving again asks for the sign-in and the doctor once more; the first signature is not
        // kept.
        desk.expectSignIn(QStringLiteral("2001"));
        desk.expectDoctor();
        w.cmdMedOption[frmPHEntry::kSave]->click();
        desk.dialogs.verifyAllShown();
        EXPECT_FALSE(w.isVisible());
        // Exactly five: the retry writes the full set, and nothing from the failed try is added to
        // it.
        EXPECT_EQ(desk.logBookRows(QStringLiteral("PH")), 5);
    }
}

// Two ways out that leave the log book untouched, each on its own desk so that the recorded calls
// of one cannot hide in the other.
TEST(PharmacyEntry, SaveWithoutACompleteRowAndCancelWriteNothing)
{
    {
        PharmacyDesk desk;
        frmPHEntry &w = desk.openPharmacy();
        // The dialogs come even though there is nothing to send; the window then closes as after a
        // normal save.
        desk.expectSignIn(QStringLiteral("2001"));
        desk.expectDoctor();
        w.cmdMedOption[frmPHEntry::kSave]->click();
        desk.dialogs.verifyAllShown();
        EXPECT_FALSE(w.isVisible());
        EXPECT_TRUE(desk.logBookLines().isEmpty());
    }
    {
        PharmacyDesk desk;
        frmPHEntry &w = desk.openPharmacy();
        // The row is complete and could be saved, yet Cancel drops it without asking.
        typeKeys(QStringLiteral("10011{Enter}"));
        w.cmdMedOption[frmPHEntry::kCancel]->click();
        // Empty because the lookup of 10011 brought no dialog either, so a question raised by
        // Cancel would show here.
        EXPECT_TRUE(desk.dialogs.shown().isEmpty());
        EXPECT_FALSE(w.isVisible());
        EXPECT_TRUE(desk.logBookLines().isEmpty());
    }
}

} // namespace
