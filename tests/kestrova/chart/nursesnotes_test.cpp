// The nurse's-notes tab: the stamp rule while typing, the save with its six
// arguments in a transaction, the list of earlier notes with its widths, and
// a note read back by the time-stamp text of its row.
#include "kestrova/chart/nursesnotespage.h"
#include "kestrova/common/testworkstation.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/tabstrip.h"
#include "platform/forms/textarea.h"
#include "platform/forms/textbox.h"
#include "platform/forms/twips.h"
#include "platform/values/datetimes.h"
#include "support/forms/scripteddialogs.h"
#include "testchart.h"

#include <QComboBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using values::makeDateTime;

// The three trailing spaces are part of the message: the database's error text is appended
// directly, giving "Error While Saving Nurse Notes   Deadlock victim."
const QString kSaveFailed = QStringLiteral("Error While Saving Nurse Notes   ");

struct NursesNotes : ::testing::Test
{
    ScriptedDialogs dialogs;
    TestWorkstation t{TestDatabase::Contents::Empty};
    TestChart chart;
    NursesNotesPage page{t.ws(), chart};

    NursesNotes()
    {
        // The chart's load enables Save for an in-patient.
        page.cmdSaveNotes->setEnabled(chart.inPatient);
        // Two clock times keep two sources apart. Get_ServerDate reads 07:30:00 into the
        // workspace, then the clock moves to 14:05:09 without another read. A stamp of 07:30
        // therefore comes from the remembered time, and one of 14:05:09 from a fresh read during a
        // save.
        t.database().clock().setFixed(makeDateTime(2026, 12, 31, 7, 30, 0));
        t.ws().Get_ServerDate();
        t.database().clock().setFixed(makeDateTime(2026, 12, 31, 14, 5, 9));
        showAsTab(page);
        page.Get_NursesNotes();
    }

    // Inserts straight into the table, past the page, so the grid shows the row only after the
    // next Get_NursesNotes. A default Value() as shift stores a note without one.
    void note(const char *idNum, const QDateTime &at, const Value &shift, const char *text)
    {
        t.database().insert(QStringLiteral("STATION.tbNurseNotes"),
                            {{"IDNum", Value(idNum)}, {"Transdate", Value(at)}, {"Dayshift", shift},
                             {"Notes", Value(text)}, {"UserID", Value("2001")}, {"StationID", Value("ZTK")}});
    }
    qint64 notes() { return t.database().scalar(QStringLiteral("SELECT COUNT(*) FROM STATION.tbNurseNotes")).toInteger(); }
    // Goes through real key presses because typing is what enables Save and stamps the date. Line
    // breaks are sent as Return, and the box is not emptied first, so text already there stays.
    void typeNote(const QString &text)
    {
        page.txtNotesEntry->setFocus();
        const QStringList lines = text.split(u'\n');
        for (int i = 0; i < lines.size(); ++i) {
            if (i > 0)
                testui::press(*page.txtNotesEntry, Qt::Key_Return);
            testui::type(*page.txtNotesEntry, lines[i]);
        }
    }
    int width() const { return forms::widthTwips(page.mshflexPrevNotes); }
};

TEST_F(NursesNotes, TypingEnablesSaveAndStampsTheDateForAnInPatientOnly)
{
    EXPECT_EQ(page.txtDateNotes->text(), QStringLiteral("12/31/2026")) << "the server time last read, not a new one";
    // The in-patient case gains the time, 07:30:00 AM, from the last server read. For the
    // out-patient, typing changes neither the button nor the date.
    const struct
    {
        bool inPatient;
        bool saveAfter;
        const char *dateAfter;
    } cases[] = {{true, true, "12/31/2026 07:30:00 AM"}, {false, false, "12/31/2026"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.inPatient ? "in-patient" : "out-patient");
        chart.inPatient = c.inPatient;
        // Button and date are put back at the start of each pass, so the out-patient case can't
        // inherit the enabled button or the stamp left by the in-patient case.
        page.cmdSaveNotes->setEnabled(false);
        page.txtDateNotes->setText(QStringLiteral("12/31/2026"));
        typeNote(QStringLiteral("Afebrile."));
        EXPECT_EQ(page.cmdSaveNotes->isEnabled(), c.saveAfter);
        EXPECT_EQ(page.txtDateNotes->text(), QString::fromLatin1(c.dateAfter));
        page.txtNotesEntry->clear();
    }
}

TEST_F(NursesNotes, SaveWithAnEmptyNoteRefusesAndClearsTheDate)
{
    dialogs.expectMessage(QStringLiteral("No Data to Save?"), QString(), Dialogs::Icon::None);
    // click() does nothing on a disabled button, so reaching the message depends on the fixture
    // having enabled Save.
    page.cmdSaveNotes->click();
    dialogs.verifyAllShown();
    EXPECT_FALSE(page.cmdSaveNotes->isEnabled());
    EXPECT_EQ(page.txtDateNotes->text(), QString());
    EXPECT_EQ(notes(), 0);

    // Blanks or line breaks alone are a note.
    typeNote(QStringLiteral(" "));
    EXPECT_TRUE(page.cmdSaveNotes->isEnabled());
    page.cmdSaveNotes->click();
    EXPECT_EQ(notes(), 1);
}

TEST_F(NursesNotes, SaveSendsTheSixArgumentsAndListsTheNewNote)
{
    const struct
    {
        const char *what;
        // A function per case covers the three ways the box can stand: untouched, picked from the
        // list, or holding text typed by the user. The box is not reset between passes, so the
        // untouched case has to come first.
        std::function<void(QComboBox &)> shift;
        const char *sent;
        const char *listed; // the time stamp in the list
    } cases[] = {
        {"no shift picked", [](QComboBox &) {}, "", "Dec 31 2026  2:05:09:000PM"},
        {"a shift picked", [](QComboBox &c) { c.setCurrentIndex(1); }, "2PM-10PM", "Dec 31 2026  2:06:09:000PM"},
        {"a shift typed", [](QComboBox &c) { c.setEditText(QStringLiteral("12MN-8AM")); }, "12MN-8AM",
         "Dec 31 2026  2:07:09:000PM"},
    };
    // Recording has to be on before the first save, since the arguments are read back from the
    // recorded calls after the loop.
    t.db().faults().setRecording(true);
    const QString text = QStringLiteral("Patient's BP 130/90.\nGiven meds as ordered; for monitoring.");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        c.shift(*page.cboShift);
        const QString shiftShown = page.cboShift->currentText();
        typeNote(text);
        page.cmdSaveNotes->click();

        EXPECT_EQ(t.db().transactionDepth(), 0);
        EXPECT_EQ(page.txtNotesEntry->text(), QString());
        EXPECT_FALSE(page.cmdSaveNotes->isEnabled());
        EXPECT_EQ(page.txtDateNotes->text(), QStringLiteral("12/31/2026"));
        EXPECT_EQ(page.cboShift->currentText(), shiftShown) << "the shift keeps its value";
        EXPECT_EQ(page.mshflexPrevNotes->textMatrix(1, 1), QString::fromLatin1(c.listed)) << "newest first";
        EXPECT_EQ(page.mshflexPrevNotes->textMatrix(1, 2), QString::fromLatin1(c.sent));
        // Moving on a minute gives every save its own stamp, 2:05:09, 2:06:09 and 2:07:09, so the
        // newest note is sure to land in row 1 where the next pass looks for it.
        t.database().clock().setFixed(t.database().clock().now().addSecs(60));
    }
    const auto calls = t.db().faults().callsOf(QStringLiteral("STATION..Nurse_SaveNursingNotes"));
    ASSERT_EQ(calls.size(), 3);
    // The order is patient, time, text, shift, user, station. With no shift picked an empty string
    // is sent, not a null, and the line break in the text goes through unchanged.
    EXPECT_EQ(calls[0], (ValueList{Value("260400"), Value("12/31/2026 02:05:09 PM"), Value(text), Value(""),
                                   Value("2001"), Value("ZTK")}));
    EXPECT_EQ(calls[1][3], Value("2PM-10PM"));
    EXPECT_EQ(calls[2][3], Value("12MN-8AM"));
    EXPECT_EQ(page.mshflexPrevNotes->rows(), 4);

    // The next note stamps the date box with date and time again.
    typeNote(QStringLiteral("x"));
    EXPECT_TRUE(page.cmdSaveNotes->isEnabled());
    // The clock already stands at 02:08:09 here, after the last step of the loop. The stamp shows
    // 02:07:09 because typing uses the time remembered from the third save and does not ask the
    // server again.
    EXPECT_EQ(page.txtDateNotes->text(), QStringLiteral("12/31/2026 02:07:09 PM")) << "the time of the last save";
}

TEST_F(NursesNotes, TheTimeWrittenIsTheServersAtTheSaveWhateverTheDateBoxSays)
{
    t.db().faults().setRecording(true);
    typeNote(QStringLiteral("Ambulatory."));
    // Set after typing, so the stamp can't overwrite it. If the save took its time from the box,
    // 2020 would turn up in the second argument.
    page.txtDateNotes->setText(QStringLiteral("01/01/2020"));
    page.cmdSaveNotes->click();
    const auto calls = t.db().faults().callsOf(QStringLiteral("STATION..Nurse_SaveNursingNotes"));
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0][1], Value("12/31/2026 02:05:09 PM"));
}

TEST_F(NursesNotes, AFailedSaveWritesNothingAndKeepsTheNote)
{
    typeNote(QStringLiteral("Complained of pain at the IV site."));
    page.cboShift->setCurrentIndex(0);
    // The server time is read first, the note second.
    t.db().faults().failAt(2, QStringLiteral("Deadlock victim."));
    dialogs.expectMessage(kSaveFailed + QStringLiteral("Deadlock victim."), QString(), Dialogs::Icon::None);
    page.cmdSaveNotes->click();
    dialogs.verifyAllShown();
    EXPECT_EQ(notes(), 0);
    // Depth 0 shows that the failed save closed its transaction. One left open would still be
    // pending when the second click saves again.
    EXPECT_EQ(t.db().transactionDepth(), 0);
    EXPECT_EQ(page.txtNotesEntry->text(), QStringLiteral("Complained of pain at the IV site."));
    EXPECT_TRUE(page.cmdSaveNotes->isEnabled()) << "Save is there for another try";
    EXPECT_EQ(page.mshflexPrevNotes->textMatrix(1, 1), QString());

    // The second click needs no retyping: the kept text and the enabled button are enough, and the
    // injected failure applied to one call only.
    page.cmdSaveNotes->click();
    EXPECT_EQ(notes(), 1);
    EXPECT_EQ(page.txtNotesEntry->text(), QString());
}

TEST_F(NursesNotes, AVisitReloadsTheListAndKeepsWhatIsBeingTyped)
{
    note("260400", makeDateTime(2026, 12, 30, 22, 15, 0), Value("10PM-6AM"), "Slept well.");
    note("260400", makeDateTime(2026, 12, 31, 6, 45, 30), Value("10PM-6AM"), "Vital signs taken.\nNo complaints.");
    // Belongs to another patient and must not be listed: the three rows expected below are the
    // header and the two notes of 260400.
    note("260401", makeDateTime(2026, 12, 31, 8, 0, 0), Value("6AM-2PM"), "Another patient.");
    typeNote(QStringLiteral("Half-written"));
    page.cboShift->setCurrentIndex(0);
    page.Get_NursesNotes();

    EXPECT_EQ(page.txtNotesEntry->text(), QStringLiteral("Half-written"));
    EXPECT_EQ(page.cboShift->currentText(), QStringLiteral("6AM-2PM"));
    FlexGrid &g = *page.mshflexPrevNotes;
    ASSERT_EQ(g.rows(), 3);
    ASSERT_EQ(g.cols(), 4);
    EXPECT_EQ(g.textMatrix(0, 1), QStringLiteral("Date / Time"));
    EXPECT_EQ(g.textMatrix(1, 1), QStringLiteral("Dec 31 2026  6:45:30:000AM"));
    // The list shows the line break as a blank, so a note stays on one line in its row. The stored
    // text keeps the break.
    EXPECT_EQ(g.textMatrix(1, 3), QStringLiteral("Vital signs taken. No complaints."));
    EXPECT_EQ(g.textMatrix(2, 1), QStringLiteral("Dec 30 2026 10:15:00:000PM"));
    // A double, so that the divisions below keep their fractions and rounding happens once, at the
    // end. With a width of 1000, column 1 is 1000 / 6 * 2 + 500 = 833.33, rounded to 833;
    // whole-number division would give 832.
    const double w = width();
    EXPECT_EQ(g.colWidth(0), 1);
    EXPECT_EQ(g.colWidth(1), qRound(w / 6 * 2 + 500));
    EXPECT_EQ(g.colWidth(2), qRound(w / 15 * 2 + 350));
    EXPECT_EQ(g.colWidth(3), qRound(w / 3 * 2 + 350));

    page.txtNotesEntry->setText(QStringLiteral("Done."));
    page.cmdSaveNotes->click();
    EXPECT_EQ(g.colWidth(1), qRound(w / 6 * 2 + 350)) << "150 twips narrower after a save";
}

TEST_F(NursesNotes, ClickingARowReadsThatNoteBackByItsTimeStamp)
{
    FlexGrid &g = *page.mshflexPrevNotes;
    page.SSNotebookNotes->setCurrentIndex(1);
    // An empty list still has a header and one blank row, so row 1 can be clicked although there
    // is no note behind it.
    ASSERT_EQ(g.rows(), 2);
    testui::clickCell(g, 1, 1);
    EXPECT_EQ(page.txtPrevNotes->text(), QString()) << "an empty list does nothing";

    note("260400", makeDateTime(2026, 12, 31, 6, 45, 30), Value("10PM-6AM"), "Vital signs taken.\nNo complaints.");
    note("260400", makeDateTime(2026, 12, 31, 6, 45, 31), Value("6AM-2PM"), "A second later.");
    note("260400", makeDateTime(2026, 12, 30, 9, 0, 0), Value(), "Admitted.");
    page.Get_NursesNotes();
    // Newest first puts 06:45:31 in row 1, 06:45:30 in row 2 and the note of the 30th in row 3.
    // The one-second gap shows that the lookup tells seconds apart, and clicking column 3 that any
    // column of the row will do.
    testui::clickCell(g, 2, 3);
    EXPECT_EQ(page.txtPrevDate->text(), QStringLiteral("12/31/2026 06:45:30 AM"));
    EXPECT_EQ(page.txtPrevShift->text(), QStringLiteral("10PM-6AM"));
    EXPECT_EQ(page.txtPrevNotes->text(), QStringLiteral("Vital signs taken.\nNo complaints.")) << "the whole text";
    testui::clickCell(g, 1, 1);
    EXPECT_EQ(page.txtPrevNotes->text(), QStringLiteral("A second later."));

    // A row whose note is gone leaves the boxes as they were.
    t.db().execute(QStringLiteral("DELETE FROM STATION..tbNurseNotes WHERE Notes = 'Admitted.'"));
    // The grid was not reloaded after the delete, so row 3 still stands there while its note is
    // gone from the table.
    testui::clickCell(g, 3, 1);
    EXPECT_EQ(page.txtPrevNotes->text(), QStringLiteral("A second later."));
    // Reloading the list keeps the note shown.
    page.Get_NursesNotes();
    EXPECT_EQ(page.txtPrevShift->text(), QStringLiteral("6AM-2PM"));
}

TEST_F(NursesNotes, TwoNotesSavedInTheSameSecondEachOpenTheirOwnText)
{
    // The server's clock stands still: both notes carry one time stamp.
    typeNote(QStringLiteral("First note."));
    page.cmdSaveNotes->click();
    typeNote(QStringLiteral("Second note,\nin the same second."));
    page.cmdSaveNotes->click();
    ASSERT_EQ(notes(), 2);

    FlexGrid &g = *page.mshflexPrevNotes;
    page.SSNotebookNotes->setCurrentIndex(1);
    ASSERT_EQ(g.rows(), 3);
    EXPECT_EQ(g.cols(), 4) << "the key is kept with the row, not shown";
    // With equal stamps the time text can't tell the rows apart, so each row has to find its note
    // by its own key. The later save is listed first, which puts "First note." in row 2.
    EXPECT_EQ(g.textMatrix(1, 1), g.textMatrix(2, 1));
    testui::clickCell(g, 2, 1);
    EXPECT_EQ(page.txtPrevNotes->text(), QStringLiteral("First note."));
    testui::clickCell(g, 1, 1);
    EXPECT_EQ(page.txtPrevNotes->text(), QStringLiteral("Second note,\nin the same second."));
    testui::clickCell(g, 2, 3);
    EXPECT_EQ(page.txtPrevNotes->text(), QStringLiteral("First note."));
}

TEST_F(NursesNotes, ASaveWithNoPatientInTheHeaderWritesNothing)
{
    // A single blank, not an empty string, stands for a header with no patient, so the check has
    // to treat blanks as nothing. The typed note survives the refusal.
    chart.name = QStringLiteral(" ");
    chart.idNum = QStringLiteral(" ");
    typeNote(QStringLiteral("For nobody."));
    dialogs.expectMessage(QStringLiteral("No patient is shown in the chart: nothing was saved."), QString(),
                          Dialogs::Icon::None);
    page.cmdSaveNotes->click();
    dialogs.verifyAllShown();
    EXPECT_EQ(notes(), 0);
    EXPECT_EQ(page.txtNotesEntry->text(), QStringLiteral("For nobody."));
}

TEST_F(NursesNotes, ExitClosesTheChartOnlyWhenAPatientIsShown)
{
    // Only the name is blanked and the ID number stays as it was, so it is the name that decides
    // whether Exit closes the chart.
    chart.name = QStringLiteral(" ");
    page.cmdNotesExit->click();
    EXPECT_EQ(chart.closed, 0);
    chart.name = QStringLiteral("SANTOS ,MARIA LUISA");
    page.cmdNotesExit->click();
    EXPECT_EQ(chart.closed, 1);
}

} // namespace
