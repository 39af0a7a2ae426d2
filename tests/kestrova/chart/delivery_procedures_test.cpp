// The delivery procedures record and its operating-room staff picker: the
// reset on opening, the lookups of each entry box, the 29 arguments of the
// save in order, the category and sponge codes, the refusal without a
// patient and a failed save rolled back with its number and description.
#include "recordsfixture.h"

#include "components/codesearchlisting.h"
#include "kestrova/chart/frmchart.h"
#include "kestrova/chart/frmstaff.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/textbox.h"
#include "platform/forms/twips.h"
#include "support/forms/controls.h"
#include "support/forms/looks.h"
#include "support/forms/scripteddialogs.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include "platform/forms/textarea.h"
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTimeEdit>
#include <gtest/gtest.h>

namespace {

using namespace chartrecords;

void pickStaff(ScriptedDialogs &dialogs, const QString &expectedSearch, int row)
{
    // The handler runs later, when the caller presses Enter, by which time this function has
    // returned. That is why the search text and the row are captured by value.
    dialogs.expectModal<frmStaff>([expectedSearch, row](frmStaff &picker) {
        EXPECT_EQ(picker.Text1->text(), expectedSearch);
        EXPECT_EQ(picker.lblHead->text(), QStringLiteral("SAN ISIDRO GENERAL HOSPITAL"));
        // Row 0 is the grid's heading and can never be picked, which leaves 0 free to mean that
        // the picker is left by Exit.
        if (row > 0)
            testui::doubleClickCell(*picker.MSHFlexGrid1, row, 2);
        else
            testui::click(*picker.cmdExit);
    });
}

TEST(frmChart, OpensResetWithTheServerDateLastReadAndTheAdmissionAsEarliestDate)
{
    ScriptedDialogs dialogs;
    Records r;
    // The form is built after the clock has moved to March and must still show kNow. It relies on
    // the server time already held by the session, unlike the delivery list entry, which asks
    // again.
    r.t.database().clock().setFixed(QDateTime(QDate(2027, 3, 1), QTime(1, 2, 3))); // not read anew
    frmChart record(r.ws());
    EXPECT_EQ(record.windowTitle(), QStringLiteral("Delivery Procedures Entry"));
    EXPECT_EQ(record.dtpOperation[0]->date(), kNow.date());
    EXPECT_EQ(record.dtpOperation[0]->minimumDate(), kAdmitted.date());
    EXPECT_EQ(record.dtpOperation[1]->time(), kNow.time());
    EXPECT_EQ(record.dtpOperation[2]->time(), kNow.time());
    // The boxes are found by object name, index in brackets included, so renaming a control breaks
    // this loop at run time and not when compiling.
    for (const char *box : {"txtSurgeon(0)", "txtSurgeon(2)", "txtSNurse(1)", "txtCNurse(0)", "txtAnesthesiologist",
                            "txtAnesthesia", "txtOPerformed"})
        EXPECT_TRUE(testui::control<TextBox>(&record, QString::fromLatin1(box)).text().isEmpty()) << box;
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(record.lblInfo[size_t(i)]->text().isEmpty());
    EXPECT_FALSE(record.optSponge[0]->isChecked() || record.optSponge[1]->isChecked());
    EXPECT_TRUE(record.cboCategory->currentText().isEmpty());
    // Eight tabs match the eight note boxes, txtEntry 0 to 7, which the save sends as eight
    // separate arguments.
    EXPECT_EQ(record.SSTab1->count(), 8);
    EXPECT_EQ(record.SSTab1->tabText(7), QStringLiteral("Op. Techniques"));

    // Without an admission date the date has no lower bound.
    r.ws().SelectedPatient.PatientAdmissionDate.clear();
    // The bound is set while the form is being built, so a second form is needed to see the
    // missing admission date. What remains is Qt's own default minimum for a date editor, in 1752,
    // hence the comparison with 1800.
    frmChart unbounded(r.ws());
    EXPECT_LT(unbounded.dtpOperation[0]->minimumDate(), QDate(1800, 1, 1));
}

// The comparison minds letter case and blanks: "Major" gives 3, while "major" and " Major" give
// the empty text. No error is raised for a text without a code, so a save goes through with an
// empty category.
TEST(frmChart, CategoryCodesComeOnlyFromTheFourExactTexts)
{
    const struct
    {
        const char *text, *code;
    } cases[] = {{"Medium", "1"}, {"Minor", "2"}, {"Major", "3"}, {"Open Heart", "4"}, {"major", ""},
                 {"MINOR", ""},   {"Open heart", ""}, {" Major", ""}, {"", ""},        {"Urgent", ""}};
    for (const auto &c : cases)
        EXPECT_EQ(frmChart::Category_Code(QString::fromLatin1(c.text)), QString::fromLatin1(c.code)) << c.text;
}

// Every control filled through its lookup or typed, then Save.
TEST(frmChart, SaveSendsTheTwentyNineArgumentsInOrder)
{
    ScriptedDialogs dialogs;
    Records r;
    frmChart record(r.ws());
    testui::showActive(record);
    // Moved past midnight once the form is open. The save must read the time again, giving 12:30
    // AM on 1 January as argument 3, while the date of operation stays what the user chose.
    r.t.database().clock().setFixed(QDateTime(QDate(2027, 1, 1), QTime(0, 30, 0)));

    // Goes through real key presses, so the capitals and the Enter handling of the box take part.
    // The box is cleared first because typed text would otherwise join whatever is already there.
    auto enter = [](TextBox *box, const QString &text) {
        box->setFocus();
        box->clear();
        testui::type(*box, text);
        testui::press(*box, Qt::Key_Return);
    };
    // Each of the three codes names one doctor, so the lookup fills the box and its label without
    // opening a list. A list here would be a dialog that no one has scripted.
    enter(record.txtSurgeon[0], QStringLiteral("1001"));
    enter(record.txtSurgeon[1], QStringLiteral("1003"));
    enter(record.txtSurgeon[2], QStringLiteral("1002"));
    // The picker opens inside the Enter, so its script has to be queued before the box is entered.
    // It expects "GAR" although "gar" is typed, because the box turns the letters into capitals
    // first.
    pickStaff(dialogs, QStringLiteral("GAR"), 1);
    enter(record.txtSNurse[0], QStringLiteral("gar"));
    pickStaff(dialogs, QStringLiteral("GAL"), 1);
    enter(record.txtSNurse[1], QStringLiteral("GAL"));
    // An empty search lists the whole staff, and row 1 is then 2103: that person has no last name,
    // and the name starting with a blank sorts ahead of the others.
    pickStaff(dialogs, QString(), 1);
    enter(record.txtCNurse[0], QString());
    record.txtCNurse[1]->setText(QStringLiteral("2999")); // typed, never looked up
    enter(record.txtAnesthesiologist, QStringLiteral("1003"));
    // Anesthesia can be looked up by its name as well as by code. The save then sends the code
    // found, AN002, and the label shows the name in the table's capitals.
    enter(record.txtAnesthesia, QStringLiteral("spinal anesthesia"));
    enter(record.txtOPerformed, QStringLiteral("DL003"));
    dialogs.verifyAllShown();
    record.dtpOperation[0]->setDate(QDate(2026, 12, 30));
    record.dtpOperation[1]->setTime(QTime(21, 15, 0));
    record.dtpOperation[2]->setTime(QTime(22, 5, 30));
    record.cboCategory->setCurrentText(QStringLiteral("Major"));
    testui::click(*record.optSponge[0]);
    for (int i = 0; i < 8; ++i)
        record.txtEntry[size_t(i)]->setPlainText(QStringLiteral("note %1").arg(i));
    // Leaves a middle tab in front, so the checks on all eight notes also show that the save does
    // not depend on the tab being viewed.
    record.SSTab1->setCurrentIndex(5);

    EXPECT_EQ(record.lblInfo[0]->text(), QStringLiteral("SANTOS ,MARIA")) << "names trimmed";
    EXPECT_EQ(record.lblInfo[3]->text(), QStringLiteral("GARCIA ,ROWENA LIM"));
    EXPECT_EQ(record.lblInfo[8]->text(), QStringLiteral("SPINAL ANESTHESIA"));
    EXPECT_EQ(record.lblInfo[9]->text(), QStringLiteral("LOW SEGMENT CESAREAN SECTION"));

    dialogs.expectMessage(QStringLiteral("Data Successfully Saved!"), QStringLiteral("Message"), Dialogs::Icon::Information);
    testui::click(*record.cmdOption[0]);
    dialogs.verifyAllShown();
    EXPECT_FALSE(record.isVisible());

    const auto calls = r.callsOf("STATION..sp_Save_ORDiagnosis");
    ASSERT_EQ(calls.size(), 1);
    // Positions count from 1 as in the procedure, whereas the recorded call counts from 0, hence
    // the minus one in the loop. The gap from 20 to 27 is the eight notes, checked separately.
    const struct
    {
        int position;
        const char *field;
        Value value;
    } arguments[] = {
        {1, "hospital number", Value("0100234")},
        {2, "admission number", Value("260411")},
        {3, "server time just before the save", Value("01/01/2027 12:30:00 AM")},
        {4, "employee code", Value("2001")},
        {5, "Ob-Gyne", Value("1001")},
        {6, "1st assistant", Value("1003")},
        {7, "2nd assistant", Value("1002")},
        {8, "scrub nurse 1", Value("2101")},
        {9, "scrub nurse 2", Value("2102")},
        {10, "circulating nurse 1", Value("2103")},
        {11, "circulating nurse 2, as typed", Value("2999")},
        {12, "anesthesiologist", Value("1003")},
        {13, "anesthesia applied", Value("AN002")},
        {14, "date of operation", Value("12/30/2026")},
        {15, "time started", Value("09:15:00 PM")},
        {16, "time finished", Value("10:05:30 PM")},
        {17, "operation performed", Value("DL003")},
        {18, "category", Value("3")},
        {19, "sponge count", Value("Y")},
        {28, "patient type", Value("I")},
        {29, "unit code", Value("ZTK")},
    };
    // Has to stop the test on a mismatch, because the loops below index up to argument 29 without
    // checking.
    ASSERT_EQ(calls[0].size(), 29);
    for (const auto &a : arguments)
        EXPECT_EQ(calls[0][a.position - 1], a.value) << "argument " << a.position << ": " << a.field;
    // Note i is argument 20 + i, found at index 19 + i: the last, i = 7, is argument 27 at index
    // 26. Argument 28 then follows with the patient type.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(calls[0][19 + i], Value(QStringLiteral("note %1").arg(i))) << "notes of tab " << i << " as argument " << 20 + i;

    // Read back as the record keeps it.
    EXPECT_EQ(r.scalar("SELECT ObGyneID || '|' || ScrubNurse1 || '|' || AnesthesiaID || '|' || OperationDate || '|'"
                       " || TimeStarted || '|' || TimeFinished || '|' || Category || '|' || OperativeTechnique"
                       "  FROM STATION.tbNurseORDiagnosis WHERE IDNum = '260411'"),
              Value("1001|2101|AN002|2026-12-30 00:00:00.000|1899-12-30 21:15:00.000|1899-12-30 22:05:30.000|3|note 7"));
}

TEST(frmChart, SpongeCountIsYOnlyForYes)
{
    // Choice 0 clicks the first option, 1 the second, and -1 leaves both unchosen as on opening.
    // An unanswered sponge count is therefore sent as "N", the same as a No.
    for (const int choice : {0, 1, -1}) {
        SCOPED_TRACE(choice);
        ScriptedDialogs dialogs;
        Records r;
        frmChart record(r.ws());
        testui::showActive(record);
        if (choice >= 0)
            testui::click(*record.optSponge[size_t(choice)]);
        record.cboCategory->setCurrentText(QStringLiteral("Open heart"));
        dialogs.expectMessage(QStringLiteral("Data Successfully Saved!"), QStringLiteral("Message"), Dialogs::Icon::Information);
        testui::click(*record.cmdOption[0]);
        const auto calls = r.callsOf("STATION..sp_Save_ORDiagnosis");
        ASSERT_EQ(calls.size(), 1);
        // Indexes are one below the argument numbers: 18 is the sponge count, 17 the category and
        // 4 the Ob-Gyne. The save goes through with all lookup boxes empty, so the form requires
        // none of them.
        EXPECT_EQ(calls[0][18], Value(choice == 0 ? "Y" : "N"));
        EXPECT_EQ(calls[0][17], Value("")) << "a category in another letter case";
        EXPECT_EQ(calls[0][4], Value("")) << "empty boxes go as they are";
    }
}

TEST(frmChart, ALookupThatPicksMovesOnAndSwallowsEnterOneThatDoesNotChangesNothing)
{
    ScriptedDialogs dialogs;
    Records r;
    frmChart record(r.ws());
    testui::showActive(record);
    TextBox &box = *record.txtSurgeon[1];
    // Counts each Enter that gets as far as the line edit itself. This tells a key that was passed
    // on from one the form kept after a successful lookup.
    QSignalSpy enterPassedOn(&box, &QLineEdit::returnPressed);
    box.setFocus();
    testui::type(box, QStringLiteral("san"));
    EXPECT_EQ(box.text(), QStringLiteral("SAN")) << "typed in capitals";

    // First round: the list is cancelled, so text, label and focus must stay as they were, and
    // Enter reaches the box, taking the count to 1.
    dialogs.expectModal<Dalmoret::CodeSearchListing>([](Dalmoret::CodeSearchListing &list) { testui::click(*list.cmdCancel); });
    testui::press(box, Qt::Key_Return);
    EXPECT_EQ(box.text(), QStringLiteral("SAN"));
    EXPECT_TRUE(record.lblInfo[1]->text().isEmpty());
    EXPECT_TRUE(box.hasFocus());
    EXPECT_EQ(enterPassedOn.count(), 1);

    // Second round: row 1 is picked, so the code replaces "SAN", the label gets the name and the
    // focus goes to the next box. The count staying at 1 shows that this Enter was held back.
    dialogs.expectModal<Dalmoret::CodeSearchListing>([](Dalmoret::CodeSearchListing &list) { testui::doubleClickCell(*list.grdList, 1, 1); });
    testui::press(box, Qt::Key_Return);
    EXPECT_EQ(box.text(), QStringLiteral("1002"));
    EXPECT_EQ(record.lblInfo[1]->text(), QStringLiteral("SANCHEZ ,JOSE"));
    EXPECT_TRUE(record.txtSurgeon[2]->hasFocus()) << "on as a Tab";
    EXPECT_EQ(enterPassedOn.count(), 1) << "swallowed";

    // The anesthesia box lists section OT, the operation box the unit's own.
    record.txtAnesthesia->setFocus();
    // The same code is tried in two boxes. DL001 is not in section OT, so here the label stays
    // empty and no dialog opens; in the operation box below it resolves at once.
    testui::type(*record.txtAnesthesia, QStringLiteral("DL001"));
    testui::press(*record.txtAnesthesia, Qt::Key_Return);
    EXPECT_TRUE(record.lblInfo[8]->text().isEmpty());
    record.txtOPerformed->setFocus();
    testui::type(*record.txtOPerformed, QStringLiteral("DL001"));
    testui::press(*record.txtOPerformed, Qt::Key_Return);
    EXPECT_EQ(record.lblInfo[9]->text(), QStringLiteral("NORMAL SPONTANEOUS DELIVERY"));
}

// The nurse boxes differ from the surgeon boxes when nothing is chosen. The picker empties its
// shared result when it loads, and the box copies that result whatever happened, so Exit wipes a
// code already there.
TEST(frmChart, ANurseBoxTakesWhatThePickerLeavesEmptyWhenItIsLeftByExit)
{
    ScriptedDialogs dialogs;
    Records r;
    frmChart record(r.ws());
    testui::showActive(record);
    TextBox &nurse = *record.txtCNurse[1];
    nurse.setFocus();
    pickStaff(dialogs, QStringLiteral("GALANG"), 1);
    testui::type(nurse, QStringLiteral("GALANG"));
    testui::press(nurse, Qt::Key_Return);
    EXPECT_EQ(nurse.text(), QStringLiteral("2102"));
    // The blank at the end is kept: it stands before the middle name, which is missing here. The
    // surgeon labels, by contrast, are trimmed.
    EXPECT_EQ(record.lblInfo[6]->text(), QStringLiteral("GALANG ,JOEL "));
    EXPECT_TRUE(record.txtAnesthesiologist->hasFocus());

    // Enter again: the code as the search text, then Exit empties the box.
    nurse.setFocus();
    pickStaff(dialogs, QStringLiteral("2102"), 0);
    testui::press(nurse, Qt::Key_Return);
    dialogs.verifyAllShown();
    EXPECT_TRUE(nurse.text().isEmpty());
    EXPECT_TRUE(record.lblInfo[6]->text().isEmpty());
}

TEST(frmChart, RefusesToSaveWithoutASelectedPatient)
{
    ScriptedDialogs dialogs;
    Records r;
    // Emptied before the form is built, so opening without a patient has to work and the refusal
    // comes at Save.
    r.ws().SelectedPatient = SelectedPatientRecord();
    frmChart record(r.ws());
    testui::showActive(record);
    dialogs.expectMessage(QStringLiteral("No Patient Selected! Please select the Patient in the Patient List first."),
                          QStringLiteral("Message"), Dialogs::Icon::Exclamation);
    testui::click(*record.cmdOption[0]);
    dialogs.verifyAllShown();
    EXPECT_TRUE(r.callsOf("STATION..sp_Save_ORDiagnosis").isEmpty());
    EXPECT_TRUE(record.isVisible());
}

TEST(frmChart, AFailedSaveShowsItsNumberAndDescriptionAndRollsBack)
{
    ScriptedDialogs dialogs;
    Records r;
    frmChart record(r.ws());
    testui::showActive(record);
    record.txtSurgeon[0]->setText(QStringLiteral("1001"));
    record.txtEntry[3]->setPlainText(QStringLiteral("Stable"));
    // The database refuses the record.
    r.db().execute(QStringLiteral("CREATE TRIGGER STATION.refuse BEFORE INSERT ON tbNurseORDiagnosis"
                                  " BEGIN SELECT RAISE(ABORT, 'The record was refused'); END"));
    dialogs.expect({QStringLiteral("1811  Error While Saving Results  "), QString(), Dialogs::Icon::None,
                    Dialogs::Answer::Ok, Dialogs::Buttons::Ok, true});
    testui::click(*record.cmdOption[0]);
    dialogs.verifyAllShown();
    // An open transaction here would carry over into the next save. With the row count of 0 below,
    // it shows that the failed one was both undone and closed.
    EXPECT_FALSE(r.db().inTransaction());
    EXPECT_EQ(r.scalar("SELECT COUNT(*) FROM STATION.tbNurseORDiagnosis"), Value(qint64(0)));
    EXPECT_TRUE(record.isVisible());
    EXPECT_EQ(record.txtSurgeon[0]->text(), QStringLiteral("1001"));
    EXPECT_EQ(record.txtEntry[3]->toPlainText(), QStringLiteral("Stable"));

    // A failure that does not come from the database carries the number 0, and its description
    // follows the fixed text. The form is still open after the first failure, so the second Save
    // also shows that it can be tried again.
    r.db().faults().failOnCall(QStringLiteral("STATION..sp_Save_ORDiagnosis"));
    dialogs.expect({QStringLiteral("0  Error While Saving Results  Injected failure"), QString(), Dialogs::Icon::None,
                    Dialogs::Answer::Ok, Dialogs::Buttons::Ok});
    testui::click(*record.cmdOption[0]);
    dialogs.verifyAllShown();
    EXPECT_TRUE(record.isVisible());
}

TEST(frmChart, LooksLikeARecordOfTheDelivery)
{
    ScriptedDialogs dialogs;
    Records r;
    frmChart record(r.ws());
    // Codes and names are written straight into boxes and labels. No lookup runs, so no dialog
    // needs scripting for the picture.
    record.txtSurgeon[0]->setText(QStringLiteral("1001"));
    record.lblInfo[0]->setText(QStringLiteral("SANTOS ,MARIA"));
    record.txtSNurse[0]->setText(QStringLiteral("2101"));
    record.lblInfo[3]->setText(QStringLiteral("GARCIA ,ROWENA LIM"));
    record.txtOPerformed->setText(QStringLiteral("DL003"));
    record.lblInfo[9]->setText(QStringLiteral("LOW SEGMENT CESAREAN SECTION"));
    record.cboCategory->setCurrentText(QStringLiteral("Major"));
    record.txtEntry[0]->setPlainText(QStringLiteral("G1P0 PU 40 WEEKS, CEPHALOPELVIC DISPROPORTION"));
    testui::showActive(record);
    EXPECT_TRUE(testui::looksWhole(record));
    testui::saveScreenshot(record, QStringLiteral("frmChart"));
}

// ---------------------------------------------------------------- the picker

QStringList listed(frmStaff &picker)
{
    QStringList rows;
    // Starts at 1 to pass over the heading. The grid keeps one blank line when nothing matches, so
    // an empty list comes back as the single entry "|" and not as an empty list.
    for (int r = 1; r < picker.MSHFlexGrid1->rows(); ++r)
        rows << picker.MSHFlexGrid1->textMatrix(r, 1) + u'|' + picker.MSHFlexGrid1->textMatrix(r, 2);
    return rows;
}

TEST(frmStaff, ListsTheOperatingRoomStaffByNameAndEmptiesTheResultsOnLoading)
{
    ScriptedDialogs dialogs;
    Records r;
    // Filled beforehand with an earlier pick, since empty results would prove nothing about the
    // clearing. A picker left without a choice must not hand on the previous person.
    r.ws().ORStaffCode = QStringLiteral("2101");
    r.ws().ORStaffName = QStringLiteral("GARCIA ,ROWENA LIM");
    frmStaff picker(r.ws());
    EXPECT_TRUE(r.ws().ORStaffCode.isEmpty());
    EXPECT_TRUE(r.ws().ORStaffName.isEmpty());
    // The codes run 2103, 2102, 2101, which shows that the order follows the name and not the
    // code. A blank sorts before G, so the entry without a last name comes first.
    EXPECT_EQ(listed(picker), (QStringList{QStringLiteral("2103| ,CHERRY TAN"), QStringLiteral("2102|GALANG ,JOEL "),
                                           QStringLiteral("2101|GARCIA ,ROWENA LIM")}))
        << "department 82 only; a missing name part is the empty text";
    FlexGrid &grid = *picker.MSHFlexGrid1;
    EXPECT_EQ(grid.textMatrix(0, 1), QStringLiteral("CODE  #"));
    EXPECT_EQ(grid.textMatrix(0, 2), QStringLiteral("OR STAFF                            "));
    EXPECT_EQ(grid.colWidth(0), 1);
    // The code column takes a thirteenth of the grid's width plus 500 twips, rounded, and the name
    // column 3000 more. A grid 6500 twips wide would give 1000 and 4000.
    const int code = int(std::lround(forms::widthTwips(&grid) / 13.0 + 500));
    EXPECT_EQ(grid.colWidth(1), code);
    EXPECT_EQ(grid.colWidth(2), code + 3000);
    EXPECT_EQ(grid.focusRect(), FlexGrid::FocusRect::None);
}

// The typed % and _ must match themselves. As a wildcard, "DE_" would find DEXLEON as well as
// DE_LEON, and "%" would list everyone; taken literally, "%" finds nobody, because "100% CRUZ" has
// the sign but does not begin with it.
TEST(frmStaff, SearchesTheBeginningOfTheLastNameLiterally)
{
    const struct
    {
        const char *what;
        const char *text;
        QStringList codes;
    } cases[] = {
        {"a beginning", "GA", {QStringLiteral("2102"), QStringLiteral("2101")}},
        {"trimmed", "  GARC ", {QStringLiteral("2101")}},
        {"a whole last name", "GALANG", {QStringLiteral("2102")}},
        {"a percent sign is no wildcard", "%", {}},
        {"an underscore is no wildcard", "DE_", {QStringLiteral("2201")}},
        {"a percent sign in a name", "100%", {QStringLiteral("2203")}},
        {"a code is not a name", "2101", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDialogs dialogs;
        Records r;
        const char *const more[][2] = {{"2201", "DE_LEON"}, {"2202", "DEXLEON"}, {"2203", "100% CRUZ"}};
        // Added before the picker is built, and to department 82, since staff of other departments
        // are not listed. Every case gets all three rows, so each search also has to leave out the
        // names that do not fit.
        for (const auto &s : more)
            r.t.database().insert(QStringLiteral("PASSWORD.tbpasswordmain"),
                                  {{"EmployeeID", Value(s[0])}, {"LastName", Value(s[1])}, {"OriginalDepartment", Value("82")}});
        frmStaff picker(r.ws());
        // Setting the text is enough to refill the grid; no key press or Enter is needed.
        picker.Text1->setText(QString::fromLatin1(c.text));
        QStringList codes;
        // Rows without a code are passed over because a search without matches still leaves one
        // blank line, which would otherwise spoil the cases that expect no codes.
        for (int row = 1; row < picker.MSHFlexGrid1->rows(); ++row)
            if (!picker.MSHFlexGrid1->textMatrix(row, 1).isEmpty())
                codes << picker.MSHFlexGrid1->textMatrix(row, 1);
        EXPECT_EQ(codes, c.codes);
    }
}

TEST(frmStaff, RefillsAtEveryKeyAndPicksByEnterInTheList)
{
    ScriptedDialogs dialogs;
    Records r;
    frmStaff picker(r.ws());
    testui::showActive(picker);
    picker.Text1->setFocus();
    // Drops the queries made while the picker was opening, so the counts below start at the first
    // key: two letters give 2, and Enter in the search box a third without picking anyone.
    r.db().faults().clearRecorded();
    testui::type(*picker.Text1, QStringLiteral("ga"));
    EXPECT_EQ(picker.Text1->text(), QStringLiteral("GA"));
    EXPECT_EQ(r.db().faults().recorded().size(), 2) << "one query a key";
    testui::press(*picker.Text1, Qt::Key_Return);
    EXPECT_EQ(r.db().faults().recorded().size(), 3) << "and one for Enter";
    EXPECT_EQ(listed(picker).size(), 2);

    testui::press(*picker.Text1, Qt::Key_Down);
    EXPECT_TRUE(picker.MSHFlexGrid1->hasFocus());
    testui::press(*picker.MSHFlexGrid1, Qt::Key_Escape);
    EXPECT_TRUE(picker.Text1->hasFocus());
    // The first Down moves into the list and the second one line further. For "GA" row 1 is GALANG
    // and row 2 GARCIA, so Enter picks 2101.
    testui::press(*picker.Text1, Qt::Key_Down);
    testui::press(*picker.MSHFlexGrid1, Qt::Key_Down);
    testui::press(*picker.MSHFlexGrid1, Qt::Key_Return);
    EXPECT_EQ(r.ws().ORStaffCode, QStringLiteral("2101"));
    EXPECT_EQ(r.ws().ORStaffName, QStringLiteral("GARCIA ,ROWENA LIM"));
    EXPECT_FALSE(picker.isVisible());
}

TEST(frmStaff, APickOfAnEmptyListDoesNothing)
{
    ScriptedDialogs dialogs;
    Records r;
    frmStaff picker(r.ws());
    testui::showActive(picker);
    // No last name begins with ZZZ, so the grid falls back to its one blank line. That line can
    // still be double-clicked, and the pick has to notice the missing code and leave the picker
    // open with empty results.
    picker.Text1->setText(QStringLiteral("ZZZ"));
    ASSERT_EQ(picker.MSHFlexGrid1->rows(), 2) << "the heading and one empty line";
    testui::doubleClickCell(*picker.MSHFlexGrid1, 1, 2);
    EXPECT_TRUE(picker.isVisible());
    EXPECT_TRUE(r.ws().ORStaffCode.isEmpty());
    // Clearing the search brings the full list back, so the picture shows the staff and not the
    // blank line.
    picker.Text1->clear();
    picker.lblHead->setText(r.ws().HospitalSettings.HospitalCompany);
    testui::saveScreenshot(picker, QStringLiteral("frmStaff"));
}

} // namespace
