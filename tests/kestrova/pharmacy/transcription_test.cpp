// Pharmacy transcription notes typed from the keyboard: the window as it
// opens with the chart's header, the code and dosage lookups under the
// brand and the generic setting, the Delete button's numbering, and the
// save with its assessment number and twenty values, its failures rolled
// back whole; then the status list with its revocation and refusals.
#include "pharmacydesk.h"

#include "components/druglisting.h"
#include "kestrova/orders/keyedentrygrid.h"
#include "kestrova/orders/keyscript.h"
#include "kestrova/pharmacy/frmtranscription.h"
#include "kestrova/pharmacy/frmtranscriptionstatus.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/textarea.h"
#include "platform/forms/textbox.h"
#include "platform/forms/twips.h"
#include "support/forms/controls.h"
#include "support/forms/looks.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>

// GoogleTest finds PrintTo through the argument's own namespace, so the overload has to sit where
// QString lives. The two macros open and close that namespace when Qt is built inside one, and
// expand to nothing otherwise.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

using Icon = Dialogs::Icon;
using Answer = Dialogs::Answer;
using Listing = PharmacyDesk::Listing;

// The prompts are compared character for character with the message label, trailing dots included.
const char *const kCodePrompt = "Type Item Code or first 4 letters of Item Name then Press <Enter>....";
const char *const kDosagePrompt = "Type Dosage Code or first letters of Dosage Name then Press <Enter>....";
const char *const kQuantityPrompt = "Type Quantity to request then Press <Enter>....";
const char *const kRemarksPrompt = "Type Addition Remarks and then Press <Enter>....";
// Seven bars join eight cells, grid columns 1 to 8: code, description, dosage, quantity, amount,
// remarks, generic flag and unit price. Column 0, the row number, is read through rowNumbers
// instead.
const QString kEmptyRow = QStringLiteral("|||||||");
// The name under which the connection records the calls. The same constant picks out the sent
// notes and sets the fault that makes a save fail.
const QString kNoteProcedure = QStringLiteral("STATION..sp_Nurse_SaveTranscriptionNote");
const QString kRevokeProcedure = QStringLiteral("STATION..sp_Nurse_RevokeTranscriptionNotes");

// The pharmacy desk with the dosage codes, the assessment counter at 7001
// and the chart's whole header.
struct NotesDesk
{
    // Declared before the window, so it is destroyed after it. The window is built on this desk's
    // workspace and chart and must not outlive them.
    PharmacyDesk desk;
    std::unique_ptr<frmTranscription> window;

    explicit NotesDesk(Listing listing = Listing::ByBrand) : desk(listing)
    {
        // The frequency is the number of doses a day, which the entry puts in the quantity cell
        // once the dosage is accepted: TID gives 3, Q6H gives 4, OD gives 1.
        const struct
        {
            const char *code, *name;
            int frequency;
        } dosages[] = {{"TID", "THREE TIMES A DAY", 3}, {"Q6H", "EVERY 6 HOURS", 4}, {"OD", "ONCE A DAY", 1},
                       {"PRN", "AS NEEDED", 1}};
        for (const auto &d : dosages)
            desk.database().insert(QStringLiteral("BUILD_FILE.tbCoDosage"),
                                   {{"DosageID", Value(d.code)}, {"Dosage", Value(d.name)}, {"Frequency", Value(d.frequency)}});
        // The counter holds the next number to hand out. A save that reads 7001 labels its notes
        // AS7001 and leaves 7002 behind.
        desk.database().insert(QStringLiteral("BILLING.tbAssessmentNum"), {{"AssessmentNum", Value(7001)}});
        // Filled in the constructor so that the whole header is there before open() builds the
        // window from the chart.
        ChartPatient &p = desk.chart.patient;
        p.room = QStringLiteral("305-B");
        p.age = QStringLiteral("54");
        p.sex = QStringLiteral("F");
        p.attendingDoctor = QStringLiteral("SANTOS, MARIA");
        p.admittingDoctor = QStringLiteral("REYES, JUAN");
        p.dateAdmitted = QStringLiteral("03/12/2026");
        p.admittingDiagnosis = QStringLiteral("COMMUNITY ACQUIRED PNEUMONIA");
        p.civilStatus = QStringLiteral("MARRIED");
        p.accountNumber = QStringLiteral("AC-2231");
    }

    frmTranscription &open()
    {
        // The new window is built first and then the old one is destroyed, so a reference kept
        // from an earlier open() is dead after this line. The database stays, which lets one test
        // save several times in a row.
        window = std::make_unique<frmTranscription>(desk.ws(), desk.chart);
        testui::showActive(*window);
        return *window;
    }

    qint64 counter() { return desk.database().scalar(QStringLiteral("SELECT AssessmentNum FROM BILLING.tbAssessmentNum")).toInteger(); }
    qint64 notes() { return desk.database().scalar(QStringLiteral("SELECT COUNT(*) FROM STATION.tbNurseTranscriptionNotes")).toInteger(); }
    QList<ValueList> sent() { return desk.db().faults().callsOf(kNoteProcedure); }

    // Clicks Save with its dialogs queued beforehand, because the save shows them while the click
    // is still being handled. Failed saves go through here too, with the error as the expected
    // message.
    void save(const QList<Message> &messages)
    {
        for (const Message &m : messages)
            desk.dialogs.expect(m);
        testui::click(*window->cmdMedOption[frmTranscription::kSave]);
        desk.dialogs.verifyAllShown();
    }
};

// Grid row 0 holds the captions, so the first entry row is row 1.
QString rowCells(const frmTranscription &w, int row) { return rowCells(*w.mshflexEntry, row); }
QStringList rowNumbers(const frmTranscription &w) { return rowNumbers(*w.mshflexEntry); }

// This message does not prove that a note was written: a save that finds no complete row shows it
// as well.
Message saved() { return shown(QStringLiteral("DATA Successfully Save!!")); }

TEST(TranscriptionNotes, OpensWithTheChartsHeaderAndOneRow)
{
    NotesDesk d;
    frmTranscription &w = d.open();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("PHARMACY TRANSCRIPTION NOTES"));
    // The expected size goes through the same twips conversion as the form's measures, so no pixel
    // count is tied to one screen.
    EXPECT_EQ(w.size(), QSize(forms::twipsToPixels(11370), forms::twipsToPixels(5460)));
    // The doctor boxes are easily swapped: txtDoctor1 shows the admitting doctor and txtDoctor2
    // the attending one. txtStatus is the civil status, not the state of a note. The assessment
    // box stays empty until a save fills it.
    const struct
    {
        TextBox *box;
        const char *text;
    } header[] = {{w.txtPatient, "VILLANUEVA, ROSA"}, {w.txtDoctor1, "REYES, JUAN"}, {w.txtDoctor2, "SANTOS, MARIA"},
                  {w.txtId, "260400"}, {w.txtPno, "H0101"}, {w.txtDateAdmitted, "03/12/2026"}, {w.txtAccount, "AC-2231"},
                  {w.txtAssessment, ""}, {w.txtDiagnosis, "COMMUNITY ACQUIRED PNEUMONIA"}, {w.txtRoom, "305-B"},
                  {w.txtStatus, "MARRIED"}, {w.txtSex, "F"}, {w.txtAge, "54"}};
    for (const auto &h : header) {
        EXPECT_EQ(h.box->text(), QString::fromLatin1(h.text)) << h.box->objectName().toStdString();
        // The civil status is the one box of this header that accepts typing.
        EXPECT_EQ(h.box->isReadOnly(), h.box != w.txtStatus) << h.box->objectName().toStdString();
    }

    const FlexGrid &grid = *w.mshflexEntry;
    ASSERT_EQ(grid.cols(), 9);
    QStringList captions;
    for (int c = 0; c < grid.cols(); ++c)
        captions << grid.textMatrix(0, c);
    EXPECT_EQ(captions, (QStringList{"# ", "Code ", "Item Description    ", "Dosage ", "Quantity", "Amount ", "Remarks    ", "", ""}));
    // Integer division: 8295 / 11 is 754, so the remarks column comes to 2 * 754 + 500 = 2008.
    const int quantity = 8295 / 11;
    EXPECT_EQ(grid.colWidth(4), quantity);
    EXPECT_EQ(grid.colWidth(1), grid.colWidth(0) + 500);
    EXPECT_EQ(grid.colWidth(2), 4 * grid.colWidth(1));
    EXPECT_EQ(grid.colWidth(3), grid.colWidth(0) + 500);
    EXPECT_EQ(grid.colWidth(6), 2 * quantity + 500);
    // These columns hold the amount, the generic flag and the unit price. They are one unit wide
    // instead of being left out, because the save and the row checks still read their cells.
    for (int hidden : {5, 7, 8})
        EXPECT_EQ(grid.colWidth(hidden), 1) << hidden;
    // A number given to an appended row carries a leading blank. Deleting rewrites the numbers
    // without it, so the two forms tell the tests which path wrote them.
    EXPECT_EQ(rowNumbers(w), QStringList{" 1"});
    EXPECT_EQ(grid.row(), 1);
    EXPECT_EQ(grid.col(), 1);
    // The keys typed later go to the widget with the focus, so the window has to open with the
    // editor ready.
    EXPECT_TRUE(w.txtEntry->hasFocus());
    EXPECT_EQ(w.lblMessage->text(), QString::fromLatin1(kCodePrompt));
    EXPECT_EQ(w.lblMessage->parentWidget(), static_cast<QWidget *>(w.fraMessage));
    EXPECT_FALSE(w.txtOrders->isEnabled());
    EXPECT_EQ(w.cmdMedOption[frmTranscription::kSave]->text(), QStringLiteral("&Save"));
    EXPECT_EQ(w.cmdMedOption[frmTranscription::kExit]->text(), QStringLiteral("&Exit"));
    EXPECT_EQ(w.cmdMedOption[frmTranscription::kDelete]->text(), QStringLiteral("&Delete"));
    // The floating editor lies over its cell by design.
    w.txtEntry->hide();
    EXPECT_TRUE(testui::looksWhole(w));
    w.txtEntry->show();
    // Hiding a focused widget takes its focus away, and showing it again does not bring it back.
    // Without this call the keys below would miss the editor.
    w.txtEntry->setFocus();
    testui::saveScreenshot(w, QStringLiteral("transcription_notes_open"));

    // F3 never reaches a window that does not preview keys.
    typeKeys(QStringLiteral("10011{Enter}{F3}"));
    EXPECT_EQ(rowCells(w, 1), QStringLiteral("10011|PARACETAMOL 500MG TAB|||4.5||0|4.5"));
    // An F3 that was acted on would have opened a dialog here; the row above is likewise just what
    // the code lookup left.
    EXPECT_TRUE(d.desk.dialogs.shown().isEmpty());

    testui::click(*w.cmdMedOption[frmTranscription::kExit]);
    EXPECT_FALSE(w.isVisible());
    // Row 1 holds a code at this point, yet Exit neither asks about it nor sends it.
    EXPECT_TRUE(d.sent().isEmpty());
}

struct KeysCase
{
    // Names the case in the trace, so that a failure inside the shared loop can be placed.
    const char *what;
    // Runs before the window is opened; the cases that expect a pick list queue it here. An empty
    // function means there is nothing to prepare.
    std::function<void(NotesDesk &)> before;
    const char *keys;
    QList<Message> messages;
    // QString's comparison treats null and empty as equal, but that hides nothing here: a second
    // row that exists and is blank reads as kEmptyRow, not as an empty string.
    QString row1, row2; // row2 Null: no second row
    // The grid's current cell after the last key, which is where the editor stands. Column 1 is
    // the code, 2 the description, 3 the dosage, 4 the quantity and 6 the remarks.
    int editorRow, editorColumn;
    const char *editorText;
    const char *prompt; // nullptr: not checked
};

// Each case gets a desk and a window of its own, so no row, number or looked-up code carries over
// from the case before.
void runKeys(Listing listing, std::initializer_list<KeysCase> cases)
{
    for (const KeysCase &c : cases) {
        SCOPED_TRACE(c.what);
        NotesDesk d(listing);
        if (c.before)
            c.before(d);
        frmTranscription &w = d.open();
        // Queued before typing, since a refusal appears while its {Enter} is being handled.
        for (const Message &m : c.messages)
            d.desk.dialogs.expect(m);
        typeKeys(QString::fromUtf8(c.keys));
        d.desk.dialogs.verifyAllShown();
        EXPECT_EQ(rowCells(w, 1), c.row1) << rowCells(w, 1).toStdString();
        // rows() counts the caption row, so a second entry row exists from a count of 3 upwards.
        // Reading row 2 without this check would go past the grid's end.
        EXPECT_EQ(w.mshflexEntry->rows() > 2 ? rowCells(w, 2) : QString(), c.row2);
        EXPECT_EQ(w.mshflexEntry->row(), c.editorRow);
        EXPECT_EQ(w.mshflexEntry->col(), c.editorColumn);
        EXPECT_EQ(w.txtEntry->text(), QString::fromUtf8(c.editorText));
        if (c.prompt) {
            EXPECT_EQ(w.lblMessage->text(), QString::fromUtf8(c.prompt));
        }
    }
}

// What a code alone leaves: dosage and quantity blank, the amount equal to the unit price of 4.5,
// and the generic flag at 0.
const QString kParacetamol = QStringLiteral("10011|PARACETAMOL 500MG TAB|||4.5||0|4.5");

// The second row appears as soon as a dosage is accepted, not when the first row is finished. That
// is why row2 changes from null to kEmptyRow in the cases that get past the dosage.
TEST(TranscriptionNotes, TheKeysOfABrandRow)
{
    // Amounts are worked out when the quantity is entered: 2 * 4.5 = 9, and Q6H gives 4 * 4.5 =
    // 18. Before that {Enter} the amount is still the price of one. {Backspace} removes the
    // quantity that the dosage proposed, and "1/2" is charged as one whole unit, 12.5. {End} skips
    // a column: from the code to the description before any lookup, from the dosage to the
    // quantity after one. Typed letters come out in capitals.
    runKeys(Listing::ByBrand, {
        {"a code fills the row but its dosage", {}, "10011{Enter}", {}, kParacetamol, QString(), 1, 3, "", kDosagePrompt},
        {"a dosage gives the quantity its doses a day; the amount stays the unit price", {}, "10011{Enter}tid{Enter}", {},
         "10011|PARACETAMOL 500MG TAB|TID|3|4.5||0|4.5", kEmptyRow, 1, 4, "3", kQuantityPrompt},
        {"a quantity prices the row", {}, "10011{Enter}tid{Enter}{Backspace}2{Enter}", {},
         "10011|PARACETAMOL 500MG TAB|TID|2|9||0|4.5", kEmptyRow, 1, 6, "", kRemarksPrompt},
        {"one slash two prices one", {}, "12A{Enter}od{Enter}{Backspace}1/2{Enter}", {},
         "12A|CEFUROXIME 500MG TAB|OD|1/2|12.5||0|12.5", kEmptyRow, 1, 6, "", nullptr},
        {"remarks, then the code of the next row", {}, "10011{Enter}q6h{Enter}{Enter}after meals{Enter}", {},
         "10011|PARACETAMOL 500MG TAB|Q6H|4|18|AFTER MEALS|0|4.5", kEmptyRow, 2, 1, "", kCodePrompt},
        {"a quantity of zero is refused", {}, "10011{Enter}{End}0{Enter}",
         {shown(QStringLiteral("Quantity should be greater than zero!"))}, kParacetamol, QString(), 1, 4, "0", nullptr},
        {"a lone point is no quantity", {}, "10011{Enter}{End}.{Enter}",
         {shown(QStringLiteral("Quantity should be greater than zero!"))}, kParacetamol, QString(), 1, 4, ".", nullptr},
        {"an unknown dosage stays in the editor", {}, "10011{Enter}XYZ{Enter}",
         {shown(QStringLiteral("Dosage Code Does not Exist !"))}, kParacetamol, QString(), 1, 3, "XYZ", nullptr},
        {"an unknown code stays in the editor", {}, "99999{Enter}", {shown(QStringLiteral("Code Not Exists!"))}, kEmptyRow,
         QString(), 1, 1, "99999", kCodePrompt},
        {"an inactive medicine is refused", {}, "10013{Enter}",
         {shown(QStringLiteral("Record is inactive...please reenter..."), QStringLiteral("Message"), Icon::Exclamation)},
         kEmptyRow, QString(), 1, 1, "10013", nullptr},
        {"\"00\" moves on to the description while no code was looked up", {}, "00{Enter}", {}, kEmptyRow, QString(), 1, 2,
         "", nullptr},
        {"after a lookup the description is out of reach", {}, "99999{Enter}{Backspace}{Backspace}{Backspace}{Backspace}"
         "{Backspace}00{Enter}", {shown(QStringLiteral("Code Not Exists!"))}, kEmptyRow, QString(), 1, 3, "", nullptr},
        {"a description typed before the first lookup is kept", {}, "{End}own tablets{Enter}", {},
         "|OWN TABLETS||||||", QString(), 1, 3, "", kDosagePrompt},
        {"first letters open the list; its pick fills the row",
         [](NotesDesk &d) { expectList(d.desk.dialogs, QStringLiteral("PARA"), {"10012", "10011"}, QStringLiteral("10012")); },
         "para{Enter}", {}, "10012|PARACETAMOL 300MG/2ML AMP|||38||0|38", QString(), 1, 3, "", nullptr},
        {"a list closed without a pick leaves an empty editor and no message",
         [](NotesDesk &d) { expectList(d.desk.dialogs, QStringLiteral("CEF"), {"12A", "10111"}, QString()); }, "cef{Enter}",
         {}, kEmptyRow, QString(), 1, 1, "", nullptr},
        {"the same medicine in another row is refused and leaves the editor", {},
         "10011{Enter}tid{Enter}{Enter}{Enter}10011{Enter}", {shown(QStringLiteral("Can't Request the Same Medicine!"))},
         "10011|PARACETAMOL 500MG TAB|TID|3|13.5||0|4.5", kEmptyRow, 2, 1, "", nullptr},
    });
}

TEST(TranscriptionNotes, TheKeysUnderTheGenericSetting)
{
    // The flag is 1 and both price cells are 0, so quantity times price stays 0 whatever quantity
    // is typed.
    const QString generic = QStringLiteral("5001|PARACETAMOL(ANALGESIC/ANTIPYRETIC)|||0||1|0");
    // The duplicate check depends on what was found: the same generic may fill two rows, the same
    // medicine may not. A medicine's own code leaves the flag blank, neither 0 nor 1, and proposes
    // PRN with quantity 1. That is why its four {Enter}s run through code, dosage, quantity and
    // remarks with nothing else typed.
    runKeys(Listing::ByGeneric, {
        {"a generic's code makes a row without price", {}, "5001{Enter}", {}, generic, QString(), 1, 3, "", nullptr},
        {"its quantity prices nothing", {}, "5001{Enter}tid{Enter}{Backspace}6{Enter}", {},
         "5001|PARACETAMOL(ANALGESIC/ANTIPYRETIC)|TID|6|0||1|0", kEmptyRow, 1, 6, "", nullptr},
        {"a generic may stand in two rows", {}, "5001{Enter}tid{Enter}{Enter}{Enter}5001{Enter}", {},
         "5001|PARACETAMOL(ANALGESIC/ANTIPYRETIC)|TID|3|0||1|0", generic, 2, 3, "", nullptr},
        {"a medicine's own code: dosage PRN, quantity 1, no generic flag", {}, "10011{Enter}", {},
         "10011|PARACETAMOL 500MG TAB|PRN|1|4.5|||4.5", kEmptyRow, 1, 3, "PRN", nullptr},
        {"a medicine's own code twice is refused", {}, "10011{Enter}{Enter}{Enter}{Enter}10011{Enter}",
         {shown(QStringLiteral("Can't Request the Same Medicine!"))}, "10011|PARACETAMOL 500MG TAB|PRN|1|4.5|||4.5",
         kEmptyRow, 2, 1, "", nullptr},
    });
}

TEST(TranscriptionNotes, DeleteRenumbersWhateverTheAnswer)
{
    NotesDesk d;
    frmTranscription &w = d.open();
    const Message empty = shown(QStringLiteral("Row cannot be deleted because there are no entries yet."),
                                QStringLiteral("MESSAGE"), Icon::Information);
    // The buttons are answered through the expected message, so the same question serves for both
    // Yes and No.
    auto question = [](Answer answer) {
        return shown(QStringLiteral("Are you sure to delete the request?"), QStringLiteral("MESSAGE"), Icon::Question, answer);
    };
    // A fresh window has one blank row, and Delete reports that without asking the question.
    d.desk.dialogs.expect(empty);
    testui::click(*w.cmdMedOption[frmTranscription::kDelete]);
    d.desk.dialogs.verifyAllShown();
    // The focus stays on the button; the nurse goes back to the editor.
    w.txtEntry->setFocus();

    // The accepted dosage appends the second row, which gives the renumbering two numbers to
    // rewrite.
    typeKeys(QStringLiteral("10011{Enter}tid{Enter}"));
    ASSERT_EQ(rowNumbers(w), (QStringList{" 1", " 2"}));
    d.desk.dialogs.expect(question(Answer::No));
    testui::click(*w.cmdMedOption[frmTranscription::kDelete]);
    d.desk.dialogs.verifyAllShown();
    EXPECT_EQ(rowNumbers(w), (QStringList{"1", "2"})) << "rewritten without the blank";
    // After a No the cells are untouched; only the numbering has changed.
    EXPECT_EQ(rowCells(w, 1), QStringLiteral("10011|PARACETAMOL 500MG TAB|TID|3|4.5||0|4.5"));

    // The next row appended takes the number after the last.
    w.mshflexEntry->setCurrentCell(2, 1);
    // The click on Delete left the focus on the button, so the keys need the editor to have it
    // again.
    w.txtEntry->setFocus();
    typeKeys(QStringLiteral("12A{Enter}od{Enter}"));
    // Mixed forms are expected: the first two numbers were rewritten by the delete, the third
    // comes from the append and has its blank.
    EXPECT_EQ(rowNumbers(w), (QStringList{"1", "2", " 3"}));

    // Delete works on the grid's current row, so the row is chosen before the click.
    w.mshflexEntry->setCurrentCell(1, 1);
    d.desk.dialogs.expect(question(Answer::Yes));
    testui::click(*w.cmdMedOption[frmTranscription::kDelete]);
    d.desk.dialogs.verifyAllShown();
    EXPECT_EQ(rowNumbers(w), (QStringList{"1", "2"}));
    // The rows below move up: what was typed into row 2 is now row 1.
    EXPECT_EQ(rowCells(w, 1), QStringLiteral("12A|CEFUROXIME 500MG TAB|OD|1|12.5||0|12.5"));
    // The counter has to follow the renumbering. Left at 3, it would give the next appended row
    // the number 4 and leave a gap.
    EXPECT_EQ(w.entry->rowCounter(), 2);

    // This removes the cefuroxime row and leaves the blank one, which sets up the case of a single
    // remaining row.
    w.mshflexEntry->setCurrentCell(1, 1);
    d.desk.dialogs.expect(question(Answer::Yes));
    testui::click(*w.cmdMedOption[frmTranscription::kDelete]);
    d.desk.dialogs.verifyAllShown();
    ASSERT_EQ(rowNumbers(w), QStringList{"1"});
    w.txtEntry->setFocus();
    // Stops before a dosage, so that no second row is appended and the filled row is the only one.
    typeKeys(QStringLiteral("10011{Enter}"));
    d.desk.dialogs.expect(question(Answer::Yes));
    testui::click(*w.cmdMedOption[frmTranscription::kDelete]);
    d.desk.dialogs.verifyAllShown();
    EXPECT_EQ(rowNumbers(w), QStringList{"1"}) << "the only row emptied keeps its number";
    EXPECT_EQ(rowCells(w, 1), kEmptyRow) << "hidden cells too";
    // The editor holds its own text apart from the cell, so it has to be cleared along with the
    // row.
    EXPECT_TRUE(w.txtEntry->text().isEmpty());
}

TEST(TranscriptionNotes, SaveSendsTwentyValuesForEachCompleteRowUnderOneNumber)
{
    NotesDesk d(Listing::ByGeneric);
    frmTranscription &w = d.open();
    // A generic row, a medicine's own code, and the open row under them.
    typeKeys(QStringLiteral("5001{Enter}q6h{Enter}{Enter}for fever{Enter}10011{Enter}{Enter}{Enter}{Enter}"));
    // Row 3 is the open one that the last {Enter} moved to. It must not be sent, as the count of
    // two calls below confirms.
    ASSERT_EQ(rowNumbers(w), (QStringList{" 1", " 2", " 3"}));
    d.desk.db().faults().clearRecorded();
    d.save({saved()});
    EXPECT_FALSE(w.isVisible()) << "a finished save closes the window";
    EXPECT_EQ(w.txtAssessment->text(), QStringLiteral("AS7001"));
    // One save takes one number, however many notes it sends: two notes, and the counter goes from
    // 7001 to 7002.
    EXPECT_EQ(d.counter(), 7002);

    const QList<ValueList> sent = d.sent();
    ASSERT_EQ(sent.size(), 2);
    // The parameters are what differs from row to row; the rest is the same for each note of this
    // save. The order is the procedure's, and other checks use its positions: 4 is the amount, 17
    // the generic flag, 18 the assessment number.
    auto note = [](const char *code, const char *amount, const char *quantity, const char *dosage, const char *remarks,
                   const char *description, const char *generic) {
        // The time can be written out because the desk's clock stands still. Patient number,
        // admission number and room are those of the header.
        return ValueList{Value("H0101"), Value("260400"), Value("I"), Value(code), Value(amount), Value(quantity),
                         Value(dosage), Value(" "), Value("03/14/2026 03:04:05 PM"), Value("PH"), Value("1005"),
                         Value(" "), Value("2001"), Value(remarks), Value(description), Value("ZTK"), Value("Y"),
                         Value(generic), Value("AS7001"), Value("305-B")};
    };
    EXPECT_EQ(sent[0], note("5001", "0", "4", "Q6H", "FOR FEVER", "PARACETAMOL(ANALGESIC/ANTIPYRETIC)", "1"));
    // The flag is empty rather than 0, because the medicine was entered by its own code under the
    // generic setting.
    EXPECT_EQ(sent[1], note("10011", "4.5", "1", "PRN", "", "PARACETAMOL 500MG TAB", ""));
    // The notes as stored. PENDING is not among the twenty values sent, so the state comes from
    // the procedure and not from the window.
    EXPECT_EQ(d.desk.database()
                  .scalar(QStringLiteral("SELECT group_concat(ItemID || ':' || AssessNum || ':' || Status, ',')"
                                         " FROM STATION.tbNurseTranscriptionNotes"))
                  .toString(),
              QStringLiteral("5001:AS7001:PENDING,10011:AS7001:PENDING"));

    // Under the brand setting a medicine's row says it is no generic.
    NotesDesk brand;
    brand.open();
    // The quantity is never confirmed with {Enter} here, yet the row counts as complete, since the
    // dosage has already filled in 3.
    typeKeys(QStringLiteral("10011{Enter}tid{Enter}"));
    brand.save({saved()});
    // Stops the test before the two lines below index into an empty list.
    ASSERT_EQ(brand.sent().size(), 1);
    EXPECT_EQ(brand.sent()[0][17], Value("0"));
    EXPECT_EQ(brand.sent()[0][4], Value("4.5")) << "a quantity from the dosage leaves the unit price as the amount";
}

TEST(TranscriptionNotes, EachSaveTakesTheNextNumber)
{
    NotesDesk d;
    // Both rounds share one desk and therefore one counter; the window is new each time.
    for (const char *expected : {"AS7001", "AS7002"}) {
        SCOPED_TRACE(expected);
        frmTranscription &w = d.open();
        typeKeys(QStringLiteral("10011{Enter}tid{Enter}"));
        d.save({saved()});
        EXPECT_EQ(w.txtAssessment->text(), QString::fromLatin1(expected));
    }
    EXPECT_EQ(d.counter(), 7003);

    // Nothing complete: no number is taken, nothing is sent, and the window closes.
    frmTranscription &w = d.open();
    // A code without a dosage is an incomplete row, although it already shows a description and an
    // amount.
    typeKeys(QStringLiteral("10011{Enter}"));
    d.save({saved()});
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(w.txtAssessment->text().isEmpty());
    EXPECT_EQ(d.counter(), 7003);
    EXPECT_EQ(d.notes(), 2);

    // Without a counter row the notes carry no number and no counter is written.
    d.desk.db().execute(QStringLiteral("DELETE FROM BILLING.tbAssessmentNum"));
    // This replaces the window, so w must not be used from here on.
    d.open();
    typeKeys(QStringLiteral("12A{Enter}od{Enter}"));
    d.save({saved()});
    ASSERT_EQ(d.notes(), 3);
    // Position 18 is the assessment number. It goes out as an empty string, and the note is still
    // stored.
    EXPECT_EQ(d.sent().last()[18], Value(""));
    // The save updates a counter row but does not create one.
    EXPECT_EQ(d.desk.database().scalar(QStringLiteral("SELECT COUNT(*) FROM BILLING.tbAssessmentNum")).toInteger(), 0);
}

TEST(TranscriptionNotes, AFailedSaveRollsBackNotesAndNumberAndKeepsTheRows)
{
    const struct
    {
        const char *what;
        // Put in place after the rows are typed, so that it strikes during the save and not during
        // the lookups.
        std::function<void(NotesDesk &)> fault;
        const char *description;
    } cases[] = {
        {"another workstation took the number meanwhile",
         [](NotesDesk &d) {
             // db refers to the connection inside the desk, so the stored inner function can still
             // use it after this one has returned.
             SqliteConnection &db = d.desk.db();
             // Raises the counter just as the save's own update arrives. The save read 7001, the
             // row now says 7002, and the save has to notice instead of handing out a number
             // already taken.
             db.faults().interleave(QStringLiteral("UPDATE BILLING..tbAssessmentNum"), [&db] {
                 db.execute(QStringLiteral("UPDATE BILLING.tbAssessmentNum SET AssessmentNum = AssessmentNum + 1"));
             });
         },
         "Another workstation took assessment number AS7001 meanwhile; nothing was saved."},
        {"the second note fails", [](NotesDesk &d) { d.desk.db().faults().failOnCall(kNoteProcedure, QStringLiteral("Disk full"), 2); },
         "Disk full"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        NotesDesk d;
        frmTranscription &w = d.open();
        typeKeys(QStringLiteral("10011{Enter}tid{Enter}{Enter}{Enter}12A{Enter}od{Enter}"));
        // Taken before the save, so the comparison afterwards shows that neither row lost or
        // changed a cell.
        const QString before = rowCells(w, 1) + u'/' + rowCells(w, 2);
        c.fault(d);
        // The fixed part of the message ends in two blanks, and the reason follows directly.
        d.save({shown(QStringLiteral("Error While Saving Transcription Notes  ") + QString::fromLatin1(c.description),
                      QStringLiteral("Message"), Icon::Critical)});
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(rowCells(w, 1) + u'/' + rowCells(w, 2), before);
        EXPECT_TRUE(w.txtAssessment->text().isEmpty());
        // In the second case the first note's call had gone through before the second failed, so a
        // count of 0 shows that it was undone too.
        EXPECT_EQ(d.notes(), 0);
        // Also 7001 in the first case: the other workstation's step is played on this same
        // connection, inside the save's transaction, and is rolled back with it.
        EXPECT_EQ(d.counter(), 7001);
        // A transaction left open would swallow the next save's work or stop it from starting its
        // own.
        EXPECT_FALSE(d.desk.db().inTransaction());

        // Another try goes through.
        d.desk.db().faults().clear();
        // Same window and same rows, nothing typed again. The number given up by the failed save
        // is used now, so the counter ends at 7002 without a gap.
        d.save({saved()});
        EXPECT_EQ(d.notes(), 2);
        EXPECT_EQ(d.counter(), 7002);
    }
}

// ---- the status list

struct StatusDesk : NotesDesk
{
    // A member of the derived struct, so it is destroyed before the desk in the base that it was
    // built on.
    std::unique_ptr<frmTranscriptionStatus> status;

    // Writes straight to the table, past the entry window and its procedure, so a note can have
    // any state and age. The minutes count back from the desk's clock: the larger the number, the
    // older the note.
    void note(const char *code, const char *description, const char *assessment, const char *state, int minutes)
    {
        desk.database().insert(QStringLiteral("STATION.tbNurseTranscriptionNotes"),
                               {{"HospNum", Value("H0101")}, {"IDNum", Value("260400")}, {"ItemID", Value(code)},
                                {"Description", Value(description)}, {"AssessNum", Value(assessment)},
                                {"Amount", Value(4.5)}, {"RevenueID", Value("PH")}, {"Status", Value(state)},
                                {"TransDate", Value(PharmacyDesk::now().addSecs(-60 * minutes))}});
    }

    // Like open(), this destroys the previous list, so references from an earlier call end here.
    // Notes have to be inserted first to be in the list as it opens.
    frmTranscriptionStatus &openStatus()
    {
        status = std::make_unique<frmTranscriptionStatus>(desk.ws(), desk.chart);
        testui::showActive(*status);
        return *status;
    }

    // The inner select puts the notes in the order of their numbers before they are joined. The
    // text therefore follows the order of insertion, not the newest-first order of the list.
    QString statuses()
    {
        return desk.database()
            .scalar(QStringLiteral("SELECT group_concat(ItemID || ':' || Status, ',') FROM"
                                   " (SELECT * FROM STATION.tbNurseTranscriptionNotes ORDER BY TransNum)"))
            .toString();
    }
};

// Skips column 0, so entry 0 of the result is grid column 1. The status, grid column 7, is the
// last entry.
QStringList statusRow(const frmTranscriptionStatus &w, int row)
{
    QStringList cells;
    for (int c = 1; c < w.MSHFlexAssess->cols(); ++c)
        cells << w.MSHFlexAssess->textMatrix(row, c);
    return cells;
}

TEST(TranscriptionStatus, ListsTheAdmissionsNotesNewestFirst)
{
    StatusDesk d;
    // Inserted first but older, at 90 minutes against 30. It gets number 1 and still has to appear
    // below number 2, so insertion order alone would fail the test.
    d.note("10011", "PARACETAMOL 500MG TAB", "AS7001", "PENDING", 90);
    d.note("12A", "CEFUROXIME 500MG TAB", "AS7002", "ORDERED", 30);
    frmTranscriptionStatus &w = d.openStatus();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Transcription Status"));
    EXPECT_EQ(w.size(), QSize(forms::twipsToPixels(11565), forms::twipsToPixels(6645)));
    EXPECT_EQ(w.lblMessage->text(), QStringLiteral("Double Click the Request to Cancel / Revoke the request."));
    const FlexGrid &grid = *w.MSHFlexAssess;
    ASSERT_EQ(grid.cols(), 8);
    EXPECT_EQ(statusRow(w, 0), (QStringList{"TRANSNUM", "PATIENT NAME ", "CODE", "DESCRIPTION", "ASSESS #", "AMOUNT", "STATUS"}));
    // Columns 0 and 6 are one unit wide; column 6 is the amount, which is filled in but not meant
    // to be seen.
    const int widths[] = {1, 1000, 3500, 600, 2650, 1000, 1, 2000};
    for (int c = 0; c < 8; ++c)
        EXPECT_EQ(grid.colWidth(c), widths[c]) << c;
    ASSERT_EQ(grid.rows(), 3);
    EXPECT_EQ(statusRow(w, 1), (QStringList{"2", "VILLANUEVA, ROSA", "12A", "CEFUROXIME 500MG TAB", "AS7002", "4.5", "ORDERED"}));
    EXPECT_EQ(statusRow(w, 2), (QStringList{"1", "VILLANUEVA, ROSA", "10011", "PARACETAMOL 500MG TAB", "AS7001", "4.5", "PENDING"}));
    EXPECT_TRUE(grid.isEnabled());
    EXPECT_TRUE(w.cmdOption[frmTranscriptionStatus::kRevoke]->isEnabled());
    EXPECT_TRUE(testui::looksWhole(w));
    testui::saveScreenshot(w, QStringLiteral("transcription_status"));

    StatusDesk none;
    frmTranscriptionStatus &empty = none.openStatus();
    // An empty list still has its caption row and one blank row. With nothing to revoke there, the
    // grid and the Revoke button are both disabled.
    EXPECT_EQ(empty.MSHFlexAssess->rows(), 2);
    EXPECT_FALSE(empty.MSHFlexAssess->isEnabled());
    EXPECT_FALSE(empty.cmdOption[frmTranscriptionStatus::kRevoke]->isEnabled());
    testui::click(*empty.cmdOption[frmTranscriptionStatus::kExit]);
    EXPECT_FALSE(empty.isVisible());
}

TEST(TranscriptionStatus, RevocationRefusesWhatIsRevokedOrProcessed)
{
    const QString revoked = QStringLiteral("Can't Revoke this Transcription! It is already been REVOKED..");
    const QString processed =
        QStringLiteral("Can't Revoke this Transcription! It is already been PROCESSED BY the PHARMACY..");
    // The status is trimmed and then compared whole and with regard to case: "  REVOKED " is
    // refused, while "revoked" and "REVOKED LATER" lead to the question. ORDERED and OR both count
    // as processed.
    const struct
    {
        const char *status;
        const QString *refusal; // nullptr: the question, answered No
    } cases[] = {
        {"REVOKED", &revoked},   {"  REVOKED ", &revoked}, {"ORDERED", &processed}, {"OR", &processed},
        {"revoked", nullptr},    {"ordered", nullptr},     {"PENDING", nullptr},    {"", nullptr},
        {"REVOKED LATER", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.status);
        StatusDesk d;
        d.note("10011", "PARACETAMOL 500MG TAB", "AS7001", c.status, 10);
        frmTranscriptionStatus &w = d.openStatus();
        if (c.refusal)
            d.desk.dialogs.expect(shown(*c.refusal, QStringLiteral("Message"), Icon::Exclamation));
        else
            d.desk.dialogs.expect(shown(QStringLiteral("Are you sure to revoke?"), QString(), Icon::Question, Answer::No));
        // No cell has been chosen: a freshly opened list already stands on its first note.
        testui::click(*w.cmdOption[frmTranscriptionStatus::kRevoke]);
        d.desk.dialogs.verifyAllShown();
        // Holds for both branches: a refusal and a No must each stop before the procedure is
        // called.
        EXPECT_TRUE(d.desk.db().faults().callsOf(kRevokeProcedure).isEmpty());
        // The cell shows the status as stored, outer blanks included; the trimming serves the
        // comparison alone.
        EXPECT_EQ(w.MSHFlexAssess->textMatrix(1, 7), QString::fromLatin1(c.status));
    }
}

TEST(TranscriptionStatus, ARevokedNoteIsReadAgainAndRefusedTheSecondTime)
{
    StatusDesk d;
    // Three notes set the limits of a revocation: the second shares the assessment but not the
    // drug, the third shares the drug but not the assessment.
    d.note("10011", "PARACETAMOL 500MG TAB", "AS7001", "PENDING", 90);
    d.note("12A", "CEFUROXIME 500MG TAB", "AS7001", "PENDING", 90);
    d.note("10011", "PARACETAMOL 500MG TAB", "AS6999", "PENDING", 900);
    frmTranscriptionStatus &w = d.openStatus();
    // The first two notes have the same time, so this makes sure which of them is on row 1 before
    // it is double-clicked.
    ASSERT_EQ(w.MSHFlexAssess->textMatrix(1, 3), QStringLiteral("10011"));
    d.desk.dialogs.expect(shown(QStringLiteral("Are you sure to revoke?"), QString(), Icon::Question, Answer::Yes));
    testui::doubleClickCell(*w.MSHFlexAssess, 1, 4);
    d.desk.dialogs.verifyAllShown();
    ASSERT_EQ(d.desk.db().faults().callsOf(kRevokeProcedure).size(), 1);
    // The note is named by admission, item code and assessment number; its own TransNum is not
    // sent.
    EXPECT_EQ(d.desk.db().faults().callsOf(kRevokeProcedure)[0], (ValueList{Value("260400"), Value("10011"), Value("AS7001")}));
    EXPECT_EQ(d.statuses(), QStringLiteral("10011:REVOKED,12A:PENDING,10011:PENDING")) << "only that drug of that assessment";
    // The new status appears without reopening the window, because the list is read again after
    // the call.
    EXPECT_EQ(w.MSHFlexAssess->textMatrix(1, 7), QStringLiteral("REVOKED"));

    // Chooses the note anew after the list has been refilled, so the refusal is tested on the row
    // just revoked.
    w.MSHFlexAssess->setCurrentCell(1, 1);
    d.desk.dialogs.expect(shown(QStringLiteral("Can't Revoke this Transcription! It is already been REVOKED.."),
                                QStringLiteral("Message"), Icon::Exclamation));
    testui::click(*w.cmdOption[frmTranscriptionStatus::kRevoke]);
    d.desk.dialogs.verifyAllShown();
}

TEST(TranscriptionStatus, AStaleListRevokesNothingThePharmacyProcessed)
{
    StatusDesk d;
    d.note("10011", "PARACETAMOL 500MG TAB", "AS7001", "PENDING", 90);
    frmTranscriptionStatus &w = d.openStatus();
    // The pharmacy processes the note while the list stands.
    d.desk.db().execute(QStringLiteral("UPDATE STATION.tbNurseTranscriptionNotes SET Status = 'ORDERED'"));
    // The question still comes, because the window judges by the PENDING in its own list. The
    // stored state is checked when the procedure runs, and the note stays ORDERED.
    d.desk.dialogs.expect(shown(QStringLiteral("Are you sure to revoke?"), QString(), Icon::Question, Answer::Yes));
    testui::click(*w.cmdOption[frmTranscriptionStatus::kRevoke]);
    d.desk.dialogs.verifyAllShown();
    EXPECT_EQ(d.statuses(), QStringLiteral("10011:ORDERED"));
    EXPECT_EQ(w.MSHFlexAssess->textMatrix(1, 7), QStringLiteral("ORDERED")) << "the list shows what the server has";

    // A failing revocation says why and leaves the list as it was.
    d.desk.db().execute(QStringLiteral("UPDATE STATION.tbNurseTranscriptionNotes SET Status = 'PENDING'"));
    // Closed and opened again so that the list shows PENDING. The next openStatus() destroys the
    // window behind w, hence the new name.
    testui::click(*w.cmdOption[frmTranscriptionStatus::kExit]);
    frmTranscriptionStatus &again = d.openStatus();
    d.desk.db().faults().failOnCall(kRevokeProcedure, QStringLiteral("Locked"));
    d.desk.dialogs.expect(shown(QStringLiteral("Are you sure to revoke?"), QString(), Icon::Question, Answer::Yes));
    // Queued in the order in which they appear: first the question, then the error from the call
    // that the Yes sets off.
    d.desk.dialogs.expect(shown(QStringLiteral("Error While Revoking Transcription  Locked"), QStringLiteral("Message"),
                                Icon::Critical));
    testui::click(*again.cmdOption[frmTranscriptionStatus::kRevoke]);
    d.desk.dialogs.verifyAllShown();
    EXPECT_EQ(again.MSHFlexAssess->textMatrix(1, 7), QStringLiteral("PENDING"));
    EXPECT_EQ(d.statuses(), QStringLiteral("10011:PENDING"));
}

TEST(TranscriptionStatus, TheEntrysListButtonOpensIt)
{
    StatusDesk d;
    d.note("10011", "PARACETAMOL 500MG TAB", "AS7001", "PENDING", 90);
    frmTranscription &w = d.open();
    typeKeys(QStringLiteral("12A{Enter}"));
    // Registered before the click, because the modal window runs inside it. The function has to
    // close the list by Exit, or the click would not return.
    d.desk.dialogs.expectModal<frmTranscriptionStatus>([](frmTranscriptionStatus &status) {
        EXPECT_EQ(status.MSHFlexAssess->textMatrix(1, 3), QStringLiteral("10011"));
        testui::click(*status.cmdOption[frmTranscriptionStatus::kExit]);
    });
    testui::click(*w.cmdListTranscription);
    d.desk.dialogs.verifyAllShown();
    EXPECT_TRUE(w.isVisible());
    // The row typed before the list was opened is still there, without a dosage and unsaved.
    EXPECT_EQ(rowCells(w, 1), QStringLiteral("12A|CEFUROXIME 500MG TAB|||12.5||0|12.5")) << "not refreshed";
}

} // namespace
