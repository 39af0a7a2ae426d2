// The keyed entry grid driven from the keyboard through the four host
// windows, offscreen: what the nurse types, where the cursor goes, what the
// editor and the prompt line show, and what the rows hold afterwards.
#include "entryhosts.h"
#include "keyscript.h"

#include "platform/forms/flexgrid.h"
#include "platform/forms/textbox.h"
#include "platform/forms/twips.h"
#include "support/forms/controls.h"
#include "support/forms/scripteddialogs.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <memory>

namespace {

using Icon = Dialogs::Icon;
using Answer = Dialogs::Answer;

// Expected prompt texts, compared whole with the host's prompt line, so the dots, blanks and odd
// spellings in them count.
const char *const kExamPrompt =
    "Type the Examination Code or First Letter(s) of the Examination name then Press the <Enter> Key";
const char *const kStatPrompt = "Type [Y]-YES if the Exam. is STAT and [N]-NO if it is Routine";
const char *const kRemarksPrompt = "Type additional Remarks.....";
const char *const kItemPrompt = "Type Item Code or first 4 letters of Item Name then Press <Enter>....";
const char *const kDosagePrompt = "Type Dosage Code or first letters of Dosage Name then Press <Enter>....";
const char *const kQuantityPrompt = "Type Quantity to request then Press <Enter>....";
const char *const kPharmacyRemarksPrompt = "Type Addition Remarks and then Press <Enter>....";
const char *const kChargingPrompt = "Type the Charging Code..(See Department Codes for the list)";
const char *const kServicePrompt = "Type the Service Code or First letters of Service Name then Press the <Enter> Key";
const char *const kChargeQuantityPrompt = "Type how many quantity to charge...";
const char *const kAmountPrompt = "Type the total amount to charge.....";

// hostName() uses the enumerator's value as an array index, so a kind added or moved here has to
// be added or moved there in the same place.
enum class HostKind { Request, CSREntry, PHEntry, Transcription, Charge, Recievable, CashAssessment, AssessmentEntry };

// AssessmentEntry leaves the switch by break and gets the return below it, so control does not
// fall off the end. A kind without its own case would silently get the AssessmentEntry window too.
std::unique_ptr<EntryHost> makeHost(HostKind kind)
{
    switch (kind) {
    case HostKind::Request:
        return std::make_unique<RequestHost>();
    case HostKind::CSREntry:
        return std::make_unique<PharmacyHost>(PharmacyHost::Window::CSREntry);
    case HostKind::PHEntry:
        return std::make_unique<PharmacyHost>(PharmacyHost::Window::PHEntry);
    case HostKind::Transcription:
        return std::make_unique<PharmacyHost>(PharmacyHost::Window::Transcription);
    case HostKind::Charge:
        return std::make_unique<ChargeHost>(ChargeHost::Window::Charge);
    case HostKind::Recievable:
        return std::make_unique<ChargeHost>(ChargeHost::Window::Recievable);
    case HostKind::CashAssessment:
        return std::make_unique<AssessmentHost>(AssessmentHost::Window::CashAssessment);
    case HostKind::AssessmentEntry:
        break;
    }
    return std::make_unique<AssessmentHost>(AssessmentHost::Window::AssessmentEntry);
}

const char *hostName(HostKind kind)
{
    const char *names[] = {"frmRequest", "frmCSREntry",   "frmPHEntry",        "frmTranscription",
                           "frmCharge",  "frmRecievable", "frmCashAssessment", "frmAssessmentEntry"};
    return names[int(kind)];
}

// A row as "c0|c1|...|cN" over the columns 0 to last.
QString rowText(const EntryHost &host, int row, int last)
{
    // Empty cells keep their separators, so "3|||||||" reads as number 3 with columns 1 to 7
    // empty.
    QStringList cells;
    for (int c = 0; c <= last; ++c)
        cells.append(host.grid()->textMatrix(row, c));
    return cells.join(QLatin1Char('|'));
}

// The one message box a step may raise. With message left null the step expects none, and run()
// ignores the other fields.
struct Expected
{
    const char *message = nullptr; // a message the keys raise
    const char *title = nullptr;   // nullptr: the program's own title
    Icon icon = Icon::None;
    Answer answer = Answer::Ok;
};

// One burst of keys and the state after its last key. Positions passed on the way are not checked:
// "{End}{End}" is judged only by the column it ends in.
struct Step
{
    const char *keys;
    int row;
    int col;
    const char *editor = nullptr; // nullptr: not checked
    const char *prompt = nullptr; // nullptr: not checked
    Expected expected = {};
};

// A whole session in a freshly opened window: the steps share its state and run in order, and the
// rows are compared once at the end.
struct Scenario
{
    const char *name;
    HostKind host;
    std::vector<Step> steps;
    // The last column is included: 7 compares eight cells, 0 to 7.
    int lastCol;                    // the columns the rows are compared over
    // Entry 0 stands for grid row 1, since row 0 holds the captions. The open empty row has to be
    // listed as well.
    std::vector<const char *> rows; // the data rows afterwards
};

// Fixture holding one host window and the scripted answers to its message boxes. A test may call
// open() repeatedly; each call replaces the window, so the grid, editor and buttons have to be
// fetched again from the new one.
class EntryWindow : public ::testing::Test
{
protected:
    void open(HostKind kind)
    {
        host = makeHost(kind);
        testui::showActive(*host);
    }

    // Plays a scenario step by step: queue the expected message, type, then compare position,
    // editor and prompt. The rows are compared only after the last step.
    void run(const Scenario &s)
    {
        open(s.host);
        for (const Step &step : s.steps) {
            // Puts the scenario and the keys into the failure output, since one loop serves all
            // steps and the place of the failed check does not tell them apart.
            SCOPED_TRACE(QStringLiteral("%1, after \"%2\"").arg(QString::fromUtf8(s.name), QString::fromUtf8(step.keys)).toStdString());
            // The message has to be queued before typing, because the box comes up and is answered
            // while typeKeys() is still running.
            if (step.expected.message)
                dialogs.expectMessage(QString::fromUtf8(step.expected.message),
                                      step.expected.title ? QString::fromUtf8(step.expected.title) : QString(),
                                      step.expected.icon, step.expected.answer);
            typeKeys(QString::fromUtf8(step.keys));
            // Nothing left pending means the expected message did appear; without this a message
            // that failed to come would go unnoticed.
            EXPECT_EQ(dialogs.pending(), 0);
            EXPECT_EQ(host->entry().currentRow(), step.row);
            EXPECT_EQ(host->entry().currentColumn(), step.col);
            if (step.editor) {
                EXPECT_EQ(host->editor()->text(), QString::fromUtf8(step.editor));
            }
            if (step.prompt) {
                EXPECT_EQ(host->prompt(), QString::fromUtf8(step.prompt));
            }
            EXPECT_TRUE(host->isVisible());
        }
        // Stops here on a wrong row count, because the loop below would read rows that do not
        // exist. ASSERT leaves only run(), so the next scenario is still played.
        ASSERT_EQ(host->entry().dataRows(), int(s.rows.size())) << s.name;
        for (size_t r = 0; r < s.rows.size(); ++r)
            EXPECT_EQ(rowText(*host, int(r) + 1, s.lastCol), QString::fromUtf8(s.rows[r])) << s.name << " row " << r + 1;
        EXPECT_EQ(host->entry().rowCounter(), host->entry().dataRows()) << s.name;
    }

    // The editor's place as the windows draw it: 25 twips into the cell,
    // 20 twips narrower, never below the cell's bottom edge.
    void expectEditorOnCell(int row, int col)
    {
        FlexGrid *grid = host->grid();
        // cellRect() is relative to the grid, geometry() to the parent. Adding the grid's position
        // brings both into the parent's coordinates, which works because editor and grid are
        // siblings.
        const QRect cell = grid->cellRect(row, col).translated(grid->pos());
        const QRect editor = host->editor()->geometry();
        EXPECT_EQ(editor.left(), cell.left() + forms::twipsToPixels(25));
        EXPECT_EQ(editor.top(), cell.top() + forms::twipsToPixels(25));
        EXPECT_EQ(editor.width(), cell.width() - forms::twipsToPixels(20));
        EXPECT_LE(editor.bottom(), cell.bottom());
        EXPECT_TRUE(host->editor()->isVisible());
        EXPECT_TRUE(grid->rowIsVisible(row));
    }

    bool editorAboveGrid() const
    {
        // Qt paints siblings in the order of the parent's child list, later ones on top; raise()
        // and lower() move a widget within that list. A higher index therefore means the editor
        // covers the grid.
        const QObjectList siblings = host->grid()->parentWidget()->children();
        return siblings.indexOf(host->editor()) > siblings.indexOf(host->grid());
    }

    // Declared before host and so destroyed after it: the window does not outlive the script that
    // answers its message boxes.
    ScriptedDialogs dialogs;
    std::unique_ptr<EntryHost> host;
};

// ---- Set-up ------------------------------------------------------------------

TEST_F(EntryWindow, EachWindowOpensWithOneEmptyRowAndTheEditorOnItsCodeCell)
{
    struct Case
    {
        HostKind host;
        int cols;
        const char *caption1;
        // The text in column 0 of the first row: empty in Request, " 1" with a leading blank in
        // the other windows.
        const char *number1;
        const char *prompt;
        int maxLength;
    } cases[] = {
        {HostKind::Request, 12, "CODE", "", kExamPrompt, 4},
        {HostKind::CSREntry, 8, "Code ", " 1", kItemPrompt, 5},
        {HostKind::PHEntry, 9, "Code ", " 1", kItemPrompt, 5},
        {HostKind::Transcription, 9, "Code ", " 1", kItemPrompt, 5},
        {HostKind::Charge, 11, "Dept.Code", " 1", kChargingPrompt, 3},
        {HostKind::Recievable, 11, "Dept.Code", " 1", kChargingPrompt, 3},
        {HostKind::CashAssessment, 10, "Dept.Code", " 1", kChargingPrompt, 3},
        {HostKind::AssessmentEntry, 9, "Dept.Code", " 1", kChargingPrompt, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(hostName(c.host));
        open(c.host);
        FlexGrid *grid = host->grid();
        EXPECT_EQ(grid->objectName(), QStringLiteral("mshflexEntry"));
        EXPECT_EQ(host->editor()->objectName(), QStringLiteral("txtEntry"));
        EXPECT_EQ(grid->cols(), c.cols);
        EXPECT_EQ(grid->rows(), 2);
        EXPECT_EQ(grid->textMatrix(0, 1), QString::fromUtf8(c.caption1));
        EXPECT_EQ(grid->textMatrix(1, 0), QString::fromUtf8(c.number1));
        EXPECT_EQ(host->prompt(), QString::fromUtf8(c.prompt));
        EXPECT_EQ(host->editor()->maxLength(), c.maxLength);
        EXPECT_EQ(host->editor()->text(), QString());
        EXPECT_EQ(QApplication::focusWidget(), host->editor());
        expectEditorOnCell(1, 1);
        EXPECT_EQ(host->entry().rowCounter(), 1);
    }
}

TEST_F(EntryWindow, ColumnsAreSizedByTheWindowsRules)
{
    // The two divisions differ: 11295/13 = 868.8 is rounded up to 869, while 8235/11 = 748.6 is
    // cut to 748.
    struct Case
    {
        HostKind host;
        std::vector<int> widths; // -1: not checked (follows the caption's width)
    } cases[] = {
        // W = 11295: W/13 is 869.
        {HostKind::Request, {1, 869, 4001, 869, 1, 1069, 869, 3519, 0, 0, 0, 0}},
        // W = 8235: column 4 is W div 11 = 748.
        {HostKind::CSREntry, {-1, -1, -1, 1, 748, 748, 2792, 1}},
        {HostKind::PHEntry, {-1, -1, -1, 1, 748, 748, 1996, 1, 1}},
        {HostKind::Transcription, {-1, -1, -1, -1, 748, 1, 1996, 1, 1}},
        {HostKind::Charge, {-1, -1, -1, 4000, 1000, 1000, 1000, 1, 1, 1, 1}},
        {HostKind::AssessmentEntry, {-1, -1, -1, 4000, 1000, 1000, 1000, 1, 1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(hostName(c.host));
        open(c.host);
        FlexGrid *grid = host->grid();
        for (size_t i = 0; i < c.widths.size(); ++i) {
            // 0 is a checked width, the one of Request's last columns; only negative entries are
            // skipped.
            if (c.widths[i] >= 0) {
                EXPECT_EQ(grid->colWidth(int(i)), c.widths[i]) << "column " << i;
            }
        }
        // The rules that build on column 0, itself a third of the caption width of column 3.
        if (c.host == HostKind::Request)
            continue;
        // Caption widths depend on the font, so these columns are tested by their relation to
        // column 0 instead of by fixed numbers.
        const int c0 = grid->colWidth(0);
        EXPECT_GT(c0, 50);
        if (c.host == HostKind::Charge || c.host == HostKind::AssessmentEntry) {
            EXPECT_EQ(grid->colWidth(1), 2 * c0 - 300);
            EXPECT_EQ(grid->colWidth(2), 2 * c0 - 300);
        } else {
            // With c0 = 400 the code column would be 900 wide and the description four times that,
            // 3600.
            EXPECT_EQ(grid->colWidth(1), c0 + 500);
            EXPECT_EQ(grid->colWidth(2), 4 * (c0 + 500));
        }
        // Of the three pharmacy windows this one alone has an open dosage column; CSREntry and
        // PHEntry keep column 3 at width 1.
        if (c.host == HostKind::Transcription) {
            EXPECT_EQ(grid->colWidth(3), c0 + 500);
        }
    }
}

TEST_F(EntryWindow, SettingUpAgainStartsAfreshAsAfterASave)
{
    open(HostKind::CashAssessment);
    // A doctor-fee row, which opens its own unit price: column 5 leaves the exempt set.
    typeKeys(QStringLiteral("MD{Enter}D01{Enter}2{Enter}"));
    ASSERT_EQ(host->entry().exemptColumns(), (QList<int>{0, 3, 6}));
    ASSERT_EQ(host->entry().dataRows(), 2);
    // setUp() has to bring back column 5 as exempt as well as clear the rows. Otherwise the next
    // row would start with the doctor-fee row's open unit price.
    host->entry().setUp();
    EXPECT_EQ(host->entry().dataRows(), 1);
    EXPECT_EQ(rowText(*host, 1, 9), QStringLiteral(" 1|||||||||"));
    EXPECT_EQ(host->entry().exemptColumns(), (QList<int>{0, 3, 5, 6}));
    EXPECT_EQ(host->entry().rowCounter(), 1);
    EXPECT_EQ(host->entry().currentRow(), 1);
    EXPECT_EQ(host->entry().currentColumn(), 1);
    EXPECT_EQ(host->editor()->text(), QString());
    expectEditorOnCell(1, 1);
    typeKeys(QStringLiteral("LB{Enter}L01{Enter}{Enter}"));
    EXPECT_EQ(host->grid()->textMatrix(2, 0), QStringLiteral(" 2"));
}

// ---- Key sequences by family ------------------------------------------------------

TEST_F(EntryWindow, KeySequencesMoveCommitAndOpenRowsAsEachFamilyDoes)
{
    // Each step reads keys, row, column, then the optional editor text, prompt and message.
    // Amounts in the expected rows follow from the steps: three tablets at 12.5 give 37.5, two CBC
    // at 350 give 700. In the walk-in case 2 at 500 gives 1000, so 900 is refused, while 1200 is
    // taken and leaves the unit price at 500.
    const std::vector<Scenario> scenarios = {
        {"request: code, STAT, remarks, next row",
         HostKind::Request,
         {
             {"1001{Enter}", 1, 6, "N", kStatPrompt},
             {"y{Enter}", 1, 7, "", kRemarksPrompt},
             {"fasting{Enter}", 2, 1, "", kExamPrompt},
             {"URI{Enter}", 2, 6, "N", kStatPrompt},
             {"{Up}", 1, 6, "Y", kStatPrompt},
             {"{Home}", 1, 1, "1001", kExamPrompt},
             {"{Home}", 1, 1, "1001"},
             {"{End}{End}", 1, 7, "FASTING", kRemarksPrompt},
             {"{End}", 1, 7, "FASTING"},
             {"{Down}{Down}", 3, 7, ""},
             {"{Down}", 3, 7, ""},
             {"{Home}", 3, 6, ""},
             {"{Up}{Up}{Up}", 1, 6, "Y"},
         },
         7,
         {"|1001|COMPLETE BLOOD COUNT|1|350|HEM|Y|FASTING", "2|1002|URINALYSIS|1|150|CM|N|", "3|||||||"}},
        {"request: the same exam twice is refused and the row cleared",
         HostKind::Request,
         {
             {"1001{Enter}", 1, 6, "N"},
             {"{Enter}{Enter}", 2, 1, ""},
             {"1001{Enter}", 2, 1, "", nullptr, {"Can't Request the Same Examination!", "Message", Icon::Exclamation}},
             {"1003{Enter}", 2, 6, "N"},
         },
         7,
         {"|1001|COMPLETE BLOOD COUNT|1|350|HEM|N|", "2|1003|FASTING BLOOD SUGAR|1|200|CHE|N|", "3|||||||"}},
        {"request: a search closed without a choice changes nothing",
         HostKind::Request,
         {{"XRAY{Enter}", 1, 1, "XRAY", kExamPrompt}},
         7,
         {"|||||||"}},
        {"pharmacy: a brand row, its quantity and remarks",
         HostKind::PHEntry,
         {
             {"101{Enter}", 1, 4, "1", kQuantityPrompt},
             {"{Backspace}3{Enter}", 1, 6, "PRN/REPLACEMENT", kPharmacyRemarksPrompt},
             {"{Enter}", 2, 1, "", kItemPrompt},
             {"{Home}", 2, 1, ""},
             {"{End}", 2, 4, "", kQuantityPrompt},
             {"{Home}", 2, 1, "", kItemPrompt},
             {"{Up}", 1, 1, "101"},
         },
         8,
         {" 1|101|PARACETAMOL 500MG TAB|PRN|3|37.5|PRN/REPLACEMENT|0|12.5", " 2||||||||"}},
        {"pharmacy: the description is typed into until the first code",
         HostKind::PHEntry,
         {
             {"{End}", 1, 2, ""},
             {"free text{Enter}", 1, 4, ""},
             {"{Home}{Home}", 1, 1, ""},
             {"00{Enter}", 1, 2, "FREE TEXT"},
             {"{Home}", 1, 1, ""},
             {"XYZ{Enter}", 1, 1, ""},
             {"{End}", 1, 4, ""},
         },
         6,
         {" 1||FREE TEXT||||"}},
        {"pharmacy: an unknown code keeps the editor's text",
         HostKind::PHEntry,
         {{"999{Enter}", 1, 1, "999", kItemPrompt, {"Code Not Exists!"}}},
         6,
         {" 1||||||"}},
        {"central supply: code, quantity, remarks",
         HostKind::CSREntry,
         {
             {"201{Enter}", 1, 4, "", kQuantityPrompt},
             {"2{Enter}", 1, 6, "", kPharmacyRemarksPrompt},
             {"{End}", 1, 6, ""},
             {"{Home}", 1, 4, "2"},
             {"{Home}", 1, 1, "201"},
             {"{End}{End}", 1, 6, ""},
             {"for the ward{Enter}", 2, 1, "", kItemPrompt},
         },
         7,
         {" 1|201|SYRINGE 5CC||2|20|FOR THE WARD|10", " 2|||||||"}},
        {"transcription: code, dosage lookup, quantity",
         HostKind::Transcription,
         {
             {"101{Enter}", 1, 3, "", kDosagePrompt},
             {"QID{Enter}", 1, 3, "QID", kDosagePrompt, {"Dosage Code Does not Exist !"}},
             {"{Home}", 1, 1, "101", kItemPrompt},
             {"{End}", 1, 3, "", kDosagePrompt},
             {"BID{Enter}", 1, 4, "2", kQuantityPrompt},
             {"{Enter}", 1, 6, "", kPharmacyRemarksPrompt},
             {"{End}", 1, 6, ""},
         },
         8,
         {" 1|101|PARACETAMOL 500MG TAB|BID|2|25||0|12.5", " 2||||||||"}},
        {"charge: department, service, quantity",
         HostKind::Charge,
         {
             {"lb{Enter}", 1, 2, "", kServicePrompt},
             {"CBC{Enter}", 1, 4, "1", kChargeQuantityPrompt},
             {"2{Enter}", 2, 1, "", kChargingPrompt},
             {"XX{Enter}", 2, 1, "XX", kChargingPrompt, {"Department Code Not Exist!!!"}},
             {"{Up}", 1, 1, "LB"},
             {"{End}", 1, 2, "L01"},
             {"{End}", 1, 4, "2"},
             {"{End}", 1, 4, "2"},
             {"{Home}{Home}", 1, 1, "LB"},
             {"{Home}", 1, 1, "LB"},
         },
         10,
         {" 1|LB|L01|CBC|2|350|700||4200||350", " 2||||||||||"}},
        {"charge: a stock item starts at quantity 1; the same item twice is refused",
         HostKind::Charge,
         {
             {"PH{Enter}101{Enter}", 1, 4, "1"},
             {"{Enter}", 2, 1, ""},
             {"PH{Enter}", 2, 2, ""},
             {"101{Enter}", 2, 2, "101", nullptr, {"Can't charge the same Medicine/Supply !"}},
             {"{Backspace}{Backspace}{Backspace}PARA{Enter}", 2, 2, "101", nullptr,
              {"Can't charge the same Medicine/Supply !"}},
             {"{Backspace}{Backspace}{Backspace}102{Enter}", 2, 4, "1"},
         },
         10,
         {" 1|PH|101|PARACETAMOL 500MG TAB|1|12.5|12.5|22|4100||12.5", " 2|PH|102|AMOXICILLIN 500MG CAP|1|8|8|22|4100||8",
          " 3||||||||||"}},
        {"charge: the same service under the same department is refused",
         HostKind::Charge,
         {
             {"LB{Enter}L01{Enter}{Enter}", 2, 1, ""},
             {"ZTK{Enter}Z01{Enter}{Enter}", 3, 1, ""},
             {"LB{Enter}CBC{Enter}", 3, 2, "L01", nullptr, {"Can't charge the same Service !"}},
         },
         6,
         {" 1|LB|L01|CBC|1|350|350", " 2|ZTK|Z01|NEBULIZATION|1|250|250", " 3|LB|||||"}},
        {"cash assessment: a doctor-fee row opens the unit price and wraps after it",
         HostKind::CashAssessment,
         {
             {"MD{Enter}", 1, 2, ""},
             {"D01{Enter}", 1, 4, ""},
             {"2{Enter}", 1, 5, "0"},
             {"0{Enter}", 1, 5, "0", nullptr, {"Unit Price should be greater than Zero!"}},
             {"500{Enter}", 2, 1, "", kChargingPrompt},
             {"LB{Enter}CBC{Enter}", 2, 4, "1"},
             {"{Enter}", 3, 1, ""},
             // The exempt set follows the row's own department: the
             // ordinary row keeps its unit price closed, the doctor-fee row
             // opens its own again.
             {"{Up}{End}{End}", 2, 4, "1"},
             {"{End}", 2, 4, "1"},
             {"{Up}{Home}{Home}{End}{End}", 1, 4, "2"},
             {"{End}", 1, 5, "500"},
             {"{Backspace}{Backspace}{Backspace}450{Enter}", 2, 1, "LB"},
         },
         8,
         {" 1|MD|D01|SANTOS ,MARIA|2|450|900||", " 2|LB|L01|CBC|1|350|350||4200", " 3||||||||"}},
        {"walk-in assessment: the amount of a doctor-fee row may be raised, never lowered",
         HostKind::AssessmentEntry,
         {
             {"MD{Enter}D02{Enter}2{Enter}", 1, 5, "0"},
             {"500{Enter}", 2, 1, ""},
             {"{Up}{End}{End}{End}{End}", 1, 6, "1000", kAmountPrompt},
             {"900{Enter}", 1, 6, "900", nullptr, {"INVALID Amount!"}},
             {"{Backspace}{Backspace}{Backspace}1200{Enter}", 1, 6, "1200"},
         },
         6,
         {" 1|MD|D02|REYES ,JOSE|2|500|1200", " 2||||||"}},
    };
    // Every scenario opens its own window, so none depends on rows or exempt columns left by the
    // one before.
    for (const Scenario &s : scenarios)
        run(s);
}

TEST_F(EntryWindow, LeftAndRightKeepTypingOnlyInTheChargeWindows)
{
    // In the charge windows Left moves the caret between L and B, so Z is inserted there: LZB,
    // just within the limit of 3. In the other windows the Z replaces LB.
    struct Case
    {
        HostKind host;
        const char *editorAfter;
    } cases[] = {
        {HostKind::Request, "Z"},       {HostKind::CSREntry, "Z"},       {HostKind::PHEntry, "Z"},
        {HostKind::Transcription, "Z"}, {HostKind::Charge, "LZB"},       {HostKind::Recievable, "LZB"},
        {HostKind::CashAssessment, "Z"}, {HostKind::AssessmentEntry, "Z"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(hostName(c.host));
        open(c.host);
        typeKeys(QStringLiteral("LB{Left}Z"));
        EXPECT_EQ(host->editor()->text(), QString::fromUtf8(c.editorAfter));
        EXPECT_EQ(host->entry().currentColumn(), 1);
    }
}

// ---- Rows -----------------------------------------------------------------------

TEST_F(EntryWindow, RowsOpenOnlyBehindACompleteLastRow)
{
    open(HostKind::CSREntry);
    typeKeys(QStringLiteral("201{Enter}"));
    EXPECT_EQ(host->entry().dataRows(), 1) << "no quantity yet, so no open row";
    EXPECT_FALSE(host->entry().CompleteRow(1));
    typeKeys(QStringLiteral("4{Enter}{Enter}"));
    EXPECT_TRUE(host->entry().CompleteRow(1));
    ASSERT_EQ(host->entry().dataRows(), 2);
    EXPECT_EQ(host->grid()->textMatrix(2, 0), QStringLiteral(" 2"));

    // Row 2 gets a code but no quantity; completing row 1 again opens nothing.
    typeKeys(QStringLiteral("202{Enter}{Up}{Home}{Home}"));
    ASSERT_EQ(host->entry().currentRow(), 1);
    typeKeys(QStringLiteral("{End}5{Enter}"));
    // Only the last row's completion opens a new one, and row 2 still lacks its quantity.
    EXPECT_EQ(host->entry().dataRows(), 2);
    EXPECT_EQ(host->entry().completeRows(), QList<int>{1});

    // Enter in the last edited column of an incomplete last row stays in that row.
    typeKeys(QStringLiteral("{Down}{Enter}"));
    // The cursor came down in column 6; Enter wraps to column 1 of the same row, because there is
    // no row 3 to go to.
    EXPECT_EQ(host->entry().currentRow(), 2);
    EXPECT_EQ(host->entry().currentColumn(), 1);
}

TEST_F(EntryWindow, LeavingACompleteRowByMouseOpensTheNextRowAndDropsTyping)
{
    open(HostKind::Request);
    FlexGrid *grid = host->grid();
    // Starts in column 7, so that the next click is a move from 7 to 6 and the one after it a move
    // from 6 to 1.
    testui::clickCell(*grid, 1, 7);
    // The row becomes complete without an Enter, as a lookup leaves it.
    for (int c = 1; c <= 4; ++c)
        host->entry().setCell(1, c, QStringLiteral("%1").arg(c));
    // setCell() writes the cells without opening a row, although columns 1 to 4 already make the
    // row complete; here only leaving it can.
    testui::clickCell(*grid, 1, 6);
    EXPECT_EQ(host->entry().dataRows(), 1) << "column 7 is not below the leave limit";
    testui::clickCell(*grid, 1, 1);
    EXPECT_EQ(host->entry().dataRows(), 2) << "leaving column 6 of the complete last row opens row 2";
    EXPECT_EQ(grid->textMatrix(2, 0), QStringLiteral("2"));

    // Typed without Enter, so it exists only in the editor when the click takes the cursor away.
    typeKeys(QStringLiteral("ZZ"));
    testui::clickCell(*grid, 1, 7);
    EXPECT_EQ(grid->textMatrix(1, 1), QStringLiteral("1")) << "typing not committed is dropped";
    EXPECT_EQ(host->entry().dataRows(), 2);
    expectEditorOnCell(1, 7);
    EXPECT_EQ(host->prompt(), QString::fromUtf8(kRemarksPrompt));
}

TEST_F(EntryWindow, AnExemptCellTakenWithTheMouseHidesTheEditorButShowsItsPrompt)
{
    open(HostKind::Charge);
    // Leaves quantity 1 in column 4; column 6, the amount, is exempt and cannot be edited in this
    // row.
    typeKeys(QStringLiteral("LB{Enter}L01{Enter}"));
    testui::clickCell(*host->grid(), 1, 6);
    EXPECT_EQ(host->entry().currentColumn(), 6);
    EXPECT_FALSE(host->editor()->isVisible());
    EXPECT_EQ(host->prompt(), QString::fromUtf8(kAmountPrompt));
    // With the editor hidden the grid has to take the focus, or the arrow keys below would reach
    // nothing that moves the cursor.
    EXPECT_EQ(QApplication::focusWidget(), host->grid());
    // The grid's own keys move on; an editable cell brings the editor back.
    testui::pressInFocus(Qt::Key_Left);
    EXPECT_EQ(host->entry().currentColumn(), 5);
    EXPECT_FALSE(host->editor()->isVisible());
    testui::pressInFocus(Qt::Key_Left);
    EXPECT_EQ(host->entry().currentColumn(), 4);
    EXPECT_EQ(QApplication::focusWidget(), host->editor());
    expectEditorOnCell(1, 4);
    testui::clickCell(*host->grid(), 1, 6);
    testui::clickCell(*host->grid(), 1, 4);
    EXPECT_TRUE(host->editor()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), host->editor());
    EXPECT_EQ(host->editor()->text(), QStringLiteral("1"));
}

// Three complete rows and the open row, in the pharmacy entry.
void enterThreeMedicines()
{
    // Three Enters a medicine: for the code, for the proposed quantity 1 and for the remarks. The
    // last one moves to the next row. Needs a PHEntry window with the cursor in column 1 of an
    // empty row.
    typeKeys(QStringLiteral("101{Enter}{Enter}{Enter}102{Enter}{Enter}{Enter}103{Enter}{Enter}{Enter}"));
}

TEST_F(EntryWindow, F3RemovesTheCurrentRowOrBlanksRowOne)
{
    open(HostKind::PHEntry);
    enterThreeMedicines();
    ASSERT_EQ(host->entry().dataRows(), 4);

    typeKeys(QStringLiteral("{Up}{Up}{F3}"));
    ASSERT_EQ(host->entry().dataRows(), 3);
    // Deleting writes the numbers again without the leading blank, "1", while a row opened by
    // entry gets " 4" further down.
    EXPECT_EQ(rowText(*host, 1, 2), QStringLiteral("1|101|PARACETAMOL 500MG TAB"));
    EXPECT_EQ(rowText(*host, 2, 2), QStringLiteral("2|103|IBUPROFEN 400MG TAB"));
    EXPECT_EQ(rowText(*host, 3, 2), QStringLiteral("3||"));
    // After F3 the cursor goes to the last row; here that is also the row behind the one that
    // moved into the gap.
    EXPECT_EQ(host->entry().currentRow(), 3);
    EXPECT_EQ(host->entry().currentColumn(), 1);
    EXPECT_EQ(QApplication::focusWidget(), host->editor());
    expectEditorOnCell(3, 1);

    // 102 is no duplicate any more, since its row was removed. The proposed quantity completes row
    // 3 at once, so row 4 opens.
    typeKeys(QStringLiteral("102{Enter}"));
    EXPECT_EQ(host->grid()->textMatrix(4, 0), QStringLiteral(" 4"));

    // Row 1 is blanked, hidden cells too, and stays.
    typeKeys(QStringLiteral("{Up}{Up}{Up}{F3}"));
    EXPECT_EQ(host->entry().dataRows(), 4);
    // Compared up to column 8 to include the hidden unit price; a price left there would make the
    // row still count as filled.
    EXPECT_EQ(rowText(*host, 1, 8), QStringLiteral("1||||||||"));
    EXPECT_EQ(host->entry().currentRow(), 4);
}

TEST_F(EntryWindow, F3ReachesOnlyTheWindowsThatPreviewKeys)
{
    for (HostKind kind : {HostKind::Transcription, HostKind::Charge, HostKind::CashAssessment}) {
        SCOPED_TRACE(hostName(kind));
        open(kind);
        // Transcription needs a dosage as well, hence the longer string. Both leave one complete
        // row with the cursor on it before F3.
        typeKeys(kind == HostKind::Transcription ? QStringLiteral("101{Enter}BID{Enter}{Enter}{Enter}{Up}{F3}")
                                                 : QStringLiteral("LB{Enter}L01{Enter}{Enter}{Up}{F3}"));
        EXPECT_EQ(host->entry().dataRows(), 2);
        // The count alone would not show an F3 that worked, since in PHEntry it blanks row 1 and
        // keeps the count.
        EXPECT_FALSE(host->grid()->textMatrix(1, 1).isEmpty());
    }
}

TEST_F(EntryWindow, TheDeleteButtonAsksFirstAndRenumbers)
{
    open(HostKind::PHEntry);
    // Taken from the current window, so it may be used only until the next open().
    auto *button = host->deleteButton();

    // The open, empty row has nothing to delete.
    dialogs.expectMessage(QStringLiteral("Row cannot be deleted because there are no entries yet."),
                          QStringLiteral("MESSAGE"), Icon::Information);
    button->click();

    enterThreeMedicines();
    typeKeys(QStringLiteral("{Up}{Up}"));
    ASSERT_EQ(host->entry().currentRow(), 2);

    dialogs.expectMessage(QStringLiteral("Are you sure to delete the request?"), QStringLiteral("MESSAGE"),
                          Icon::Question, Answer::No);
    button->click();
    EXPECT_EQ(host->entry().dataRows(), 4);

    dialogs.expectMessage(QStringLiteral("Are you sure to delete the request?"), QStringLiteral("MESSAGE"),
                          Icon::Question, Answer::Yes);
    button->click();
    ASSERT_EQ(host->entry().dataRows(), 3);
    EXPECT_EQ(rowText(*host, 2, 1), QStringLiteral("2|103"));
    EXPECT_EQ(host->grid()->textMatrix(3, 0), QStringLiteral("3"));
    EXPECT_EQ(host->entry().rowCounter(), 3);
    // The cursor's column after a delete is not fixed by this test. What counts is that the editor
    // shows the cell that now lies under it, not the text of the deleted row.
    EXPECT_EQ(host->editor()->text(), host->grid()->textMatrix(2, host->entry().currentColumn()));
    expectEditorOnCell(host->entry().currentRow(), host->entry().currentColumn());
    EXPECT_EQ(dialogs.pending(), 0);
}

TEST_F(EntryWindow, TheTranscriptionDeleteRenumbersWhateverTheAnswer)
{
    open(HostKind::Transcription);
    typeKeys(QStringLiteral("101{Enter}BID{Enter}{Enter}{Enter}"));
    ASSERT_EQ(host->entry().dataRows(), 2);
    ASSERT_EQ(host->grid()->textMatrix(2, 0), QStringLiteral(" 2"));
    typeKeys(QStringLiteral("{Up}"));
    dialogs.expectMessage(QStringLiteral("Are you sure to delete the request?"), QStringLiteral("MESSAGE"),
                          Icon::Question, Answer::No);
    host->deleteButton()->click();
    ASSERT_EQ(host->entry().dataRows(), 2);
    // Nothing was deleted, but the lost leading blank in "1" and "2" shows that the numbers were
    // written again after No.
    EXPECT_EQ(rowText(*host, 1, 1), QStringLiteral("1|101"));
    EXPECT_EQ(host->grid()->textMatrix(2, 0), QStringLiteral("2"));
    EXPECT_EQ(host->entry().rowCounter(), 2);
    // The pharmacy's Delete answered No leaves the numbers as they were.
    open(HostKind::PHEntry);
    typeKeys(QStringLiteral("101{Enter}"));
    dialogs.expectMessage(QStringLiteral("Are you sure to delete the request?"), QStringLiteral("MESSAGE"),
                          Icon::Question, Answer::No);
    host->deleteButton()->click();
    EXPECT_EQ(host->grid()->textMatrix(1, 0), QStringLiteral(" 1"));
}

TEST_F(EntryWindow, DeletingTheOnlyRowBlanksItAndKeepsItsNumber)
{
    open(HostKind::Charge);
    // L01 proposes quantity 1, which already completes row 1 and opens row 2.
    typeKeys(QStringLiteral("LB{Enter}L01{Enter}{F3}"));
    // F3 does nothing in a charge window; the delete button does.
    ASSERT_EQ(host->entry().dataRows(), 2);
    dialogs.expectMessage(QStringLiteral("Are you sure to delete the request?"), QStringLiteral("MESSAGE"),
                          Icon::Question, Answer::Yes);
    host->deleteButton()->click();
    ASSERT_EQ(host->entry().dataRows(), 1);
    EXPECT_EQ(host->grid()->textMatrix(1, 0), QStringLiteral("1"));

    // The one row left holds a department only.
    typeKeys(QStringLiteral("{Home}{Home}LB{Enter}"));
    // A department without a service leaves the row incomplete, so no second row opens and this is
    // truly the only one.
    ASSERT_EQ(host->entry().currentColumn(), 2);
    ASSERT_EQ(host->entry().dataRows(), 1);
    dialogs.expectMessage(QStringLiteral("Are you sure to delete the request?"), QStringLiteral("MESSAGE"),
                          Icon::Question, Answer::Yes);
    host->deleteButton()->click();
    // The only row is blanked in place instead of being removed; just its number remains.
    EXPECT_EQ(rowText(*host, 1, 10), QStringLiteral("1||||||||||"));
    EXPECT_EQ(host->entry().rowCounter(), 1);
    EXPECT_EQ(host->editor()->text(), QString());
    typeKeys(QStringLiteral("{Home}LB{Enter}L01{Enter}"));
    EXPECT_EQ(host->grid()->textMatrix(2, 0), QStringLiteral(" 2"));
}

TEST_F(EntryWindow, IgnoreLeavesOneBlankRowWithTheCursorInColumnOne)
{
    for (HostKind kind : {HostKind::Charge, HostKind::AssessmentEntry}) {
        SCOPED_TRACE(hostName(kind));
        open(kind);
        // Two services of the same department are allowed, because the service differs. With the
        // open row that makes three.
        typeKeys(QStringLiteral("LB{Enter}L01{Enter}{Enter}LB{Enter}L02{Enter}{Enter}"));
        ASSERT_EQ(host->entry().dataRows(), 3);
        host->ignoreButton()->click();
        EXPECT_EQ(host->entry().dataRows(), 1);
        EXPECT_EQ(host->entry().rowCounter(), 1);
        // Ignore gives the number with its leading blank as set-up does, unlike a delete, which
        // writes "1".
        EXPECT_EQ(host->grid()->textMatrix(1, 0), QStringLiteral(" 1"));
        EXPECT_TRUE(host->entry().QualifiedRow(1) == false);
        EXPECT_EQ(host->entry().currentRow(), 1);
        EXPECT_EQ(host->entry().currentColumn(), 1);
        EXPECT_EQ(QApplication::focusWidget(), host->editor());
        expectEditorOnCell(1, 1);
        typeKeys(QStringLiteral("LB{Enter}L01{Enter}{Enter}"));
        EXPECT_EQ(host->grid()->textMatrix(2, 0), QStringLiteral(" 2"));
    }
}

TEST_F(EntryWindow, TheWindowsHooksSeeCommitsTypedKeysAndDeletedRows)
{
    // Built here instead of through open(), because the test reads the records RequestHost keeps;
    // the object was just made as one, which makes the static_cast below valid.
    host = std::make_unique<RequestHost>();
    auto &request = static_cast<RequestHost &>(*host);
    testui::showActive(request);
    typeKeys(QStringLiteral("1001{Enter}y{Enter}{Enter}URI{Enter}"));
    // Pairs of row and column: code, STAT and remarks of row 1, then the code of row 2.
    EXPECT_EQ(request.commits, (QList<QPair<int, int>>{{1, 1}, {1, 6}, {1, 7}, {2, 1}}));
    // Four digits of 1001 and the y make 5, URI adds 3; Enter is not counted.
    EXPECT_EQ(request.keysTurned, 5 + 3) << "every typed character outside numeric columns";

    // A refused commit is not reported.
    dialogs.expectMessage(QStringLiteral("Can't Request the Same Examination!"), QStringLiteral("Message"),
                          Icon::Exclamation);
    typeKeys(QStringLiteral("{Enter}{Enter}1001{Enter}"));
    // The four from above plus STAT and remarks of row 2; the refused 1001 in row 3 adds nothing.
    EXPECT_EQ(request.commits.size(), 6);

    typeKeys(QStringLiteral("{Up}{Up}"));
    dialogs.expectMessage(QStringLiteral("Are you sure to delete the request?"), QStringLiteral("MESSAGE"),
                          Icon::Question, Answer::Yes);
    request.deleteButton()->click();
    // The hook still gets the code of the deleted row, although the grid by now shows 1002 in that
    // place.
    EXPECT_EQ(request.deletedCodes, QStringList{QStringLiteral("1001")});
    EXPECT_EQ(rowText(request, 1, 2), QStringLiteral("1|1002|URINALYSIS"));
}

TEST_F(EntryWindow, ARowWithOnlyAHiddenCellFilledCanBeDeleted)
{
    open(HostKind::PHEntry);
    // Column 8 carries the unit price and is only 1 wide, so the nurse sees an empty row.
    host->entry().setCell(1, 8, QStringLiteral("12.5"));
    EXPECT_TRUE(host->entry().QualifiedRow(1));
    dialogs.expectMessage(QStringLiteral("Are you sure to delete the request?"), QStringLiteral("MESSAGE"),
                          Icon::Question, Answer::Yes);
    // If the row did not count as filled, the click would raise the "no entries yet" box instead
    // of this question.
    host->deleteButton()->click();
    EXPECT_FALSE(host->entry().QualifiedRow(1));
}

// ---- The duplicate test ------------------------------------------------------------

TEST_F(EntryWindow, TheDuplicateTestSeesTheLastRowButNotTheCurrentOne)
{
    open(HostKind::CSREntry);
    typeKeys(QStringLiteral("201{Enter}1{Enter}{Enter}202{Enter}"));
    ASSERT_EQ(host->entry().dataRows(), 2);
    // Row 2 must be incomplete here, or the test would not show that an open last row is searched
    // too.
    ASSERT_FALSE(host->entry().CompleteRow(2));
    // Row 1 re-entering its own code is no duplicate.
    typeKeys(QStringLiteral("{Up}{Home}{Enter}"));
    EXPECT_EQ(host->entry().currentColumn(), 4);
    // The code standing only in the open last row is found.
    typeKeys(QStringLiteral("{Home}"));
    // Row 1 still shows 201, and typing adds to the text instead of replacing it, so it is emptied
    // first.
    host->editor()->clear();
    dialogs.expectMessage(QStringLiteral("Can't Request the Same Supply!"), QString(), Icon::None);
    typeKeys(QStringLiteral("202{Enter}"));
    // The refusal empties the code already in the row, not just the new typing.
    EXPECT_EQ(host->grid()->textMatrix(1, 1), QString());
    EXPECT_EQ(host->entry().currentColumn(), 1);
}

TEST_F(EntryWindow, DepartmentCodesMustBeACodePartOfALabel)
{
    open(HostKind::Charge);
    // Blanks around a code are ignored, but a part of a code (ZT), the word LABORATORY and the
    // empty text are refused. MD is unknown here too, although the assessment windows accept it
    // during entry.
    struct Case
    {
        const char *code;
        bool known;
    } cases[] = {{"LB", true}, {" LB ", true}, {"ZTK", true}, {"ZT", false}, {"L", false},
                 {"LABORATORY", false}, {"", false}, {"MD", false}};
    for (const Case &c : cases)
        EXPECT_EQ(host->entry().CheckDepartment(QString::fromUtf8(c.code)), c.known) << c.code;
}

// ---- The editor's keys -----------------------------------------------------------

TEST_F(EntryWindow, NumericColumnsTakeOnlyDigitsPointAndSlashAndOthersAreCapitals)
{
    // "a-1, 2" keeps only 1 and 2. "1./5" consists of allowed characters but stops after three,
    // "ab12c" after four and "ztkx" after three, so these rows show the length limit as well.
    struct Case
    {
        HostKind host;
        const char *before; // keys that bring the cursor to the column
        const char *typed;
        const char *shown;
    } cases[] = {
        {HostKind::CSREntry, "201{Enter}", "a-1, 2", "12"},
        {HostKind::CSREntry, "201{Enter}", "1./5", "1./"},
        {HostKind::Charge, "LB{Enter}L01{Enter}", "x9 .5", "9.5"},
        {HostKind::Request, "", "ab12c", "AB12"},
        {HostKind::PHEntry, "101{Enter}{Enter}", "prn, as needed - ok", "PRN, AS NEEDED - OK"},
        {HostKind::Charge, "", "ztkx", "ZTK"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        open(c.host);
        typeKeys(QString::fromUtf8(c.before));
        // Some columns open with a text in them, such as the proposed quantity 1, which would be
        // mixed with the typing.
        host->editor()->clear();
        typeKeys(QString::fromUtf8(c.typed));
        EXPECT_EQ(host->editor()->text(), QString::fromUtf8(c.shown));
    }
}

TEST_F(EntryWindow, EachColumnLimitsTheEditorToItsLength)
{
    open(HostKind::Request);
    EXPECT_EQ(host->editor()->maxLength(), 4);
    typeKeys(QStringLiteral("1001{Enter}"));
    EXPECT_EQ(host->editor()->maxLength(), 1);
    typeKeys(QStringLiteral("{End}"));
    EXPECT_EQ(host->editor()->maxLength(), 100);

    // A stored text longer than the limit is shown and committed whole.
    const QString remarks(120, QLatin1Char('R'));
    host->entry().setCell(1, 7, remarks);
    // Leaving the cell and coming back loads the editor from the stored text.
    typeKeys(QStringLiteral("{Home}{End}"));
    // Cutting the text to the 100 allowed characters on loading would lose 20 of them at the next
    // Enter.
    EXPECT_EQ(host->editor()->text(), remarks);
    typeKeys(QStringLiteral("{Enter}"));
    EXPECT_EQ(host->grid()->textMatrix(1, 7), remarks);
}

// ---- Number rules ------------------------------------------------------------------

TEST_F(EntryWindow, QuantitiesArePricedAndStoredByTheirLeadingNumber)
{
    // A number is read from the front and the rest dropped: "1/2" counts as 1, and a price of
    // "12A" as 12, so 2 of them make 24. "010" is stored as 10, and 3 times 0.1 has to show 0.3
    // without binary rounding digits. A quantity that is zero or has no number is refused.
    struct Case
    {
        const char *typed;
        const char *unitPrice;
        const char *quantity; // nullptr: refused
        const char *amount;
    } cases[] = {
        {"2", "12.5", "2", "25"},
        {"1/2", "12.5", "1", "12.5"},
        {"2", "", "2", "0"},
        {"2", "12A", "2", "24"},
        {"3", "0.1", "3", "0.3"},
        {"1.5", "3", "1.5", "4.5"},
        {"010", "2", "10", "20"},
        {"2.", "7", "2", "14"},
        {"0", "12.5", nullptr, nullptr},
        {"00", "12.5", nullptr, nullptr},
        {".", "12.5", nullptr, nullptr},
        {"", "12.5", nullptr, nullptr},
    };
    open(HostKind::CSREntry);
    typeKeys(QStringLiteral("201{Enter}"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        // Column 7 holds the unit price in this window; an empty one counts as 0.
        host->entry().setCell(1, 7, QString::fromUtf8(c.unitPrice));
        host->entry().setCell(1, 4, QString());
        // A marker that no calculation writes, to show below whether a refused quantity touched
        // the amount.
        host->entry().setCell(1, 5, QStringLiteral("-"));
        host->editor()->clear();
        typeKeys(QString::fromUtf8(c.typed));
        if (!c.quantity)
            dialogs.expectMessage(QStringLiteral("Quantity should be greater than zero!"), QString(), Icon::None);
        typeKeys(QStringLiteral("{Enter}"));
        if (!c.quantity) {
            EXPECT_EQ(host->entry().currentColumn(), 4);
            EXPECT_EQ(host->editor()->text(), QString::fromUtf8(c.typed)) << "the typing stays for correcting";
            EXPECT_EQ(host->grid()->textMatrix(1, 5), QStringLiteral("-"));
            // A refused quantity keeps the cursor in column 4, ready for the next case, so the
            // step back below is not needed.
            continue;
        }
        EXPECT_EQ(host->grid()->textMatrix(1, 4), QString::fromUtf8(c.quantity));
        EXPECT_EQ(host->grid()->textMatrix(1, 5), QString::fromUtf8(c.amount));
        // An accepted quantity moved the cursor on to the remarks; the next case needs it in
        // column 4 again.
        typeKeys(QStringLiteral("{Home}"));
        ASSERT_EQ(host->entry().currentColumn(), 4);
    }
}

// ---- Failures while a key is handled ---------------------------------------------------

TEST_F(EntryWindow, AFailingLookupShowsAMessageAndKeepsEveryRow)
{
    struct Case
    {
        HostKind host;
        const char *before;
        const char *failing;
        const char *message;
        // 202 brings no quantity, so row 2 stays open and the count is 2. L02 and 1002 complete
        // row 2 at once, which opens row 3.
        int rowsAfter; // once the lookup works again
    } cases[] = {
        {HostKind::CSREntry, "201{Enter}1{Enter}{Enter}", "202{Enter}", "Error While Selecting Supply  ", 2},
        {HostKind::Recievable, "LB{Enter}L01{Enter}{Enter}LB{Enter}", "L02{Enter}", "Error While Posting Charges", 3},
        {HostKind::Request, "1001{Enter}{Enter}{Enter}", "1002{Enter}", "Error While Selecting Examination  ", 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(hostName(c.host));
        open(c.host);
        typeKeys(QString::fromUtf8(c.before));
        // Row 1 as it was before the failure, to prove that the failing lookup in row 2 leaves it
        // alone.
        const QString row1 = rowText(*host, 1, 6);
        host->failLookups(true);
        // The box shows the window's own text directly followed by the database error, so the two
        // trailing blanks in some texts belong to the comparison.
        dialogs.expectMessage(QString::fromUtf8(c.message) + QStringLiteral("The connection to the server was lost."),
                              QString(), Icon::None);
        typeKeys(QString::fromUtf8(c.failing));
        EXPECT_TRUE(host->isVisible());
        EXPECT_EQ(host->entry().dataRows(), 2);
        EXPECT_EQ(rowText(*host, 1, 6), row1);
        host->failLookups(false);
        // The code is not typed again: the editor has to have kept it through the failure.
        typeKeys(QStringLiteral("{Enter}"));
        EXPECT_EQ(host->entry().dataRows(), c.rowsAfter) << "the same Enter works once the lookup does";
        EXPECT_FALSE(host->grid()->textMatrix(2, 1).isEmpty());
    }
}

// ---- The editor's place ----------------------------------------------------------------

// Fills rows 1 to n through the engine as complete rows.
void fillRows(EntryHost &h, int n)
{
    KeyedEntryGrid &e = h.entry();
    // Row r + 1 exists only once AddRow(r) has opened it, so the rows have to be filled in order.
    // With n = 30 the grid ends with 31 data rows.
    for (int r = 1; r <= n; ++r) {
        for (int c = 1; c <= e.policy().lastDataCol; ++c)
            e.setCell(r, c, QStringLiteral("%1").arg(r * 10 + c));
        // Required columns that are still empty here get a 1. Without it the row would not be
        // complete and AddRow() would have no reason to open the next.
        for (int c = 0; c < e.policy().columnCount(); ++c)
            if (e.policy().columns[c].required && e.cell(r, c).isEmpty())
                e.setCell(r, c, QStringLiteral("1"));
        e.AddRow(r);
    }
}

TEST_F(EntryWindow, TheEditorSitsOnItsCellAlsoOverAScrolledGrid)
{
    for (HostKind kind : {HostKind::Request, HostKind::PHEntry, HostKind::Charge, HostKind::CashAssessment}) {
        SCOPED_TRACE(hostName(kind));
        open(kind);
        fillRows(*host, 30);
        ASSERT_EQ(host->entry().dataRows(), 31);
        FlexGrid *grid = host->grid();

        // Down from row 1 to row 25 scrolls the grid; the editor stays on its cell.
        grid->setCurrentCell(1, 1);
        for (int i = 0; i < 24; ++i)
            typeKeys(QStringLiteral("{Down}"));
        ASSERT_EQ(host->entry().currentRow(), 25);
        // Makes sure the grid really scrolled; otherwise the check of the editor's place would say
        // nothing about a scrolled grid.
        EXPECT_GT(grid->topRow(), 1);
        expectEditorOnCell(25, 1);
        EXPECT_TRUE(editorAboveGrid());

        // Scrolled away with the scroll bar, the editor keeps its typing under the grid...
        typeKeys(QStringLiteral("7"));
        grid->setTopRow(1);
        // The editor is lowered, not hidden: Qt takes the focus from a hidden widget, and the
        // nurse's typing would then go elsewhere.
        EXPECT_FALSE(editorAboveGrid());
        EXPECT_EQ(QApplication::focusWidget(), host->editor());
        // ...and comes back with its cell.
        grid->setTopRow(20);
        expectEditorOnCell(25, 1);
        EXPECT_TRUE(editorAboveGrid());
        // The 7 was not committed, so it can only have survived in the editor itself.
        EXPECT_TRUE(host->editor()->text().endsWith(QLatin1Char('7')));
    }
}

TEST_F(EntryWindow, InALongChargeGridTheCodeEditorStaysOnTheCurrentRow)
{
    open(HostKind::Charge);
    fillRows(*host, 12);
    // The cursor is placed by code in the service column near the end of the grid, so that Home
    // has to move the editor back to column 1 without leaving row 11.
    host->grid()->setCurrentCell(11, 2);
    typeKeys(QStringLiteral("{Home}"));
    ASSERT_EQ(host->entry().currentColumn(), 1);
    expectEditorOnCell(11, 1);
}

TEST_F(EntryWindow, ScreenshotShowsTheEditorOnItsCell)
{
    open(HostKind::Charge);
    typeKeys(QStringLiteral("LB{Enter}L01{Enter}2{Enter}PH{Enter}101{Enter}"));
    fillRows(*host, 0);
    const QString path = testui::saveScreenshot(*host, QStringLiteral("entrygrid_charge"));
    expectEditorOnCell(2, 4);

    open(HostKind::PHEntry);
    fillRows(*host, 25);
    host->grid()->setCurrentCell(22, 1);
    // The rows were filled without committing a code, so the description is still a stop: the
    // first End goes to column 2, the second to column 4.
    typeKeys(QStringLiteral("{End}{End}3"));
    expectEditorOnCell(22, 4);
    testui::saveScreenshot(*host, QStringLiteral("entrygrid_pharmacy_scrolled"));

    open(HostKind::Request);
    typeKeys(QStringLiteral("1001{Enter}y{Enter}before breakfast{Enter}URI{Enter}"));
    // URI goes straight to STAT in column 6, skipping the columns 2 to 5 that the lookup fills.
    expectEditorOnCell(2, 6);
    testui::saveScreenshot(*host, QStringLiteral("entrygrid_request"));
    EXPECT_FALSE(path.isEmpty());
}

} // namespace
