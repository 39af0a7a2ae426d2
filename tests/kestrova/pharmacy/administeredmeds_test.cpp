// Medicines administered: the posted medicines of the chart's admission,
// the selection of one with its earlier administrations and the bounds of
// the date-time picker, the administering employee, the quantity rule on
// the selected medicine's own figures, the save with its seven values and
// the list read again, and what a failing call leaves.
#include "pharmacydesk.h"

#include "kestrova/common/frmuser.h"
#include "kestrova/pharmacy/frmadministeredmeds.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/textbox.h"
#include "platform/forms/twips.h"
#include "platform/values/datetimes.h"
#include "support/forms/controls.h"
#include "support/forms/looks.h"

#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>

// Google Test finds a PrintTo by argument-dependent lookup, so this has to sit in the namespace
// QString belongs to, which a namespaced build of Qt changes. Without it a failed comparison would
// print the string character by character instead of as readable text, and the quotes make the
// leading space of the value boxes visible.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

using Icon = Dialogs::Icon;
using values::makeDateTime;

// Title of the refusals and errors. The message after a successful save is expected with an empty
// title instead.
const QString kMessage = QStringLiteral("Message");
// Used both to read back the recorded save calls and to make the save fail, so it has to match the
// procedure name the window calls.
const QString kSaveProcedure = QStringLiteral("Station..sp_Nurse_Save_Patient_AdministeredMedicines");

// The chart's in-patient with three medicines posted: paracetamol, 5 given
// 3 so far; cefuroxime, 2 given both; saline, none given. Besides, one
// request still waits at the pharmacy, one was cancelled and one belongs
// to another admission: none of these is listed.
struct MedsDesk
{
    // Declared before the window because members are destroyed in reverse order: the window is
    // built on this desk's workstation and chart and has to go first.
    PharmacyDesk desk;
    std::unique_ptr<frmAdministeredMeds> window;

    // Passing false leaves these postings and administrations out, for the window with nothing to
    // list. The window reads its list while it is constructed, so the rows have to be in place
    // before open() is called.
    MedsDesk(bool withPostings = true)
    {
        if (withPostings) {
            post("10011", "PARACETAMOL 500MG TAB", 5, "PH101", makeDateTime(2026, 3, 13, 9, 30, 0));
            post("12A", "CEFUROXIME 500MG TAB", 2, "PH102", makeDateTime(2026, 3, 13, 19, 5, 0));
            post("11151", "PLAIN NSS 1L", 1, "PH103", makeDateTime(2026, 3, 14, 8, 0, 0));
            // An invalid date is stored as a null ProcessDate, which is what makes this request
            // one that still waits at the pharmacy.
            post("10012", "PARACETAMOL 300MG/2ML AMP", 1, "PH104", QDateTime());
            // Processed as well as cancelled, so it is the cancellation alone that has to keep it
            // off the list.
            post("10111", "CEFUROXIME 750MG VIAL", 1, "PH105", makeDateTime(2026, 3, 14, 7, 0, 0), true);
            // The same drug code as the first posting but under another admission: a list that
            // matched on the drug alone would show a fourth row.
            post("10011", "PARACETAMOL 500MG TAB", 4, "PH106", makeDateTime(2026, 3, 14, 7, 0, 0), false, "260399");
            // The administrations refer to a posting by drug code and request number together. For
            // PH101 they add up to 2 + 1 = 3 of 5, leaving 2 to give; for PH102 the single one of
            // 2 uses up the whole posting.
            administered("10011", "PH101", 2, makeDateTime(2026, 3, 13, 12, 0, 0), "2002");
            administered("10011", "PH101", 1, makeDateTime(2026, 3, 13, 18, 0, 0), "2003");
            administered("12A", "PH102", 2, makeDateTime(2026, 3, 13, 21, 0, 0), "2002");
        }
    }

    // Inserts one log-book line straight into the table, past any rule of the entry windows. A
    // cancelled line takes its cancel date from the processed date, so pass a valid date together
    // with cancelled = true.
    void post(const char *code, const char *name, double quantity, const char *requestNum, const QDateTime &processed,
              bool cancelled = false, const char *admission = "260400")
    {
        desk.database().insert(QStringLiteral("STATION.tbNurseLogBook"),
                               {{"IDNum", Value(admission)}, {"ItemID", Value(code)}, {"Description", Value(name)},
                                {"Quantity", Value(quantity)}, {"RevenueID", Value("PH")},
                                {"RequestDate", Value(makeDateTime(2026, 3, 13, 8, 0, 0))},
                                {"RequestNum", Value(requestNum)},
                                {"ProcessDate", processed.isValid() ? Value(processed) : Value()},
                                {"CancelDate", cancelled ? Value(processed) : Value()}});
    }

    // Stores the entry ten minutes (600 seconds) after the administration, so that the two time
    // columns of the details differ: given at 12:00 PM, entered at 12:10 PM. The one who enters
    // it, 2001, also differs from the givers used here, so a details list that showed the wrong
    // employee would be noticed.
    void administered(const char *code, const char *requestNum, double quantity, const QDateTime &when,
                      const char *by)
    {
        desk.database().insert(QStringLiteral("STATION.tbNurseAdministeredMeds"),
                               {{"IDNum", Value("260400")}, {"DrugCode", Value(code)}, {"RequestNum", Value(requestNum)},
                                {"Quantity", Value(quantity)}, {"AdministeredDate", Value(when)},
                                {"AdministeredBy", Value(by)}, {"EnteredBy", Value("2001")},
                                {"EnteredDate", Value(when.addSecs(600))}});
    }

    // Builds a new window at each call, so a clock or a fault that should affect the first read
    // has to be set before it. The returned reference is valid until the next call or the end of
    // the desk.
    frmAdministeredMeds &open()
    {
        window = std::make_unique<frmAdministeredMeds>(desk.ws(), desk.chart);
        testui::showActive(*window);
        return *window;
    }

    // Picks the employee in the user picker by the number typed.
    void pickUser(const QString &employee)
    {
        // The handler has to be queued before the click that opens the picker, because it runs
        // while the picker is open. Row 1 is the first row below the captions, where the search by
        // number puts its match.
        desk.dialogs.expectModal<frmUser>([employee](frmUser &picker) {
            testui::showActive(picker);
            picker.txtEmployeeID->setText(employee);
            testui::click(*picker.cmdSearch);
            testui::doubleClickCell(*picker.grdUsers, 1, 2);
        });
        testui::click(*window->cmdUserSearch);
        desk.dialogs.verifyAllShown();
        // The picker took the activation. Giving it back lets the quantity box receive focus and
        // keys in the steps that follow.
        testui::showActive(*window);
    }

    // Enters the text key by key, so that whatever the box does with single keys takes effect;
    // setting the text at once would skip that. The old text is cleared first, otherwise the keys
    // would add to it.
    void typeQuantity(const QString &typed)
    {
        window->txtQuantity->setFocus();
        window->txtQuantity->clear();
        testui::type(*window->txtQuantity, typed);
    }

    // One list of arguments per recorded call, in call order. An empty result shows that a refusal
    // came before the database was reached.
    QList<ValueList> saves() { return desk.db().faults().callsOf(kSaveProcedure); }
};

// Column 0 is left out, so cell n of the result is grid column n + 1. Hidden columns are included,
// as their text is read and not their looks.
QStringList listRow(const FlexGrid &grid, int row)
{
    QStringList cells;
    for (int c = 1; c < grid.cols(); ++c)
        cells << grid.textMatrix(row, c);
    return cells;
}

// Labels 4 to 7 hold the posting date, the medicine, the quantity posted and the quantity given.
// They are empty until a medicine is selected, and a filled one starts with a space.
QStringList valueBoxes(const frmAdministeredMeds &w)
{
    QStringList texts;
    for (int i = 4; i <= 7; ++i)
        texts << w.lblMed[i]->text();
    return texts;
}

TEST(AdministeredMeds, OpensOnThePostedMedicinesWithSaveWaitingForASelection)
{
    MedsDesk d;
    frmAdministeredMeds &w = d.open();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Entry for Medicine(s) Administered"));
    EXPECT_EQ(w.size(), QSize(forms::twipsToPixels(14430), forms::twipsToPixels(5985)));
    EXPECT_FALSE(w.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(w.fraPostedMeds->title(), QStringLiteral("Posted Medicines"));
    EXPECT_EQ(w.fraDetails->title(), QStringLiteral("Details"));

    const FlexGrid &list = *w.mshflexMeds;
    ASSERT_EQ(list.cols(), 7);
    EXPECT_EQ(listRow(list, 0), (QStringList{"Trans. Date", "Drug Name", "Drug Code", "Qty", "Administered", "Requestnum"}));
    // Zero width hides the drug code (column 3) and the request number (column 6) from the nurse.
    // The columns still have to be there, because their text identifies the posting that a click
    // selects.
    const int widths[] = {0, 2250, 2750, 0, 700, 1200, 0};
    for (int c = 0; c < 7; ++c)
        EXPECT_EQ(list.colWidth(c), widths[c]) << c;
    ASSERT_EQ(list.rows(), 4) << "the processed, not cancelled postings of this admission";
    EXPECT_EQ(listRow(list, 1),
              (QStringList{"03/13/2026 09:30:00 AM", "PARACETAMOL 500MG TAB", "10011", "5", "3", "PH101"}));
    EXPECT_EQ(listRow(list, 2), (QStringList{"03/13/2026 07:05:00 PM", "CEFUROXIME 500MG TAB", "12A", "2", "2", "PH102"}));
    EXPECT_EQ(listRow(list, 3), (QStringList{"03/14/2026 08:00:00 AM", "PLAIN NSS 1L", "11151", "1", "0", "PH103"}));
    EXPECT_TRUE(list.isEnabled());
    EXPECT_FALSE(w.cmdOption[frmAdministeredMeds::kSave]->isEnabled()) << "no medicine selected yet";
    EXPECT_EQ(w.cmdOption[frmAdministeredMeds::kSave]->text(), QStringLiteral("Save"));
    EXPECT_EQ(w.cmdOption[frmAdministeredMeds::kExit]->text(), QStringLiteral("Exit"));
    EXPECT_EQ(valueBoxes(w), (QStringList{"", "", "", ""}));
    EXPECT_EQ(listRow(*w.mshflexDetails, 0), (QStringList{"Date/Time Entered", "Date/Time Administered", "Administered By", "Qty"}));
    // An empty details list keeps one blank row below its captions, so two rows do not by
    // themselves mean that there was an administration.
    EXPECT_EQ(w.mshflexDetails->rows(), 2);

    EXPECT_EQ(w.dtpADM->dateTime(), PharmacyDesk::now());
    // The latest moment is the present one, so a medicine cannot be entered as given in the
    // future.
    EXPECT_EQ(w.dtpADM->maximumDateTime(), PharmacyDesk::now());
    // The widget's own minimum lies centuries back, so the check asks for something before 2000
    // and not for an exact date.
    EXPECT_LT(w.dtpADM->minimumDateTime(), makeDateTime(2000, 1, 1)) << "no earliest moment before a selection";
    EXPECT_TRUE(testui::looksWhole(w));
    testui::saveScreenshot(w, QStringLiteral("administered_meds_open"));

    // Exit closes the window without a question, which the empty list of shown dialogs confirms.
    testui::click(*w.cmdOption[frmAdministeredMeds::kExit]);
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(d.desk.dialogs.shown().isEmpty());
}

TEST(AdministeredMeds, WithNothingPostedTheListAndSaveStayDisabled)
{
    MedsDesk d(false);
    frmAdministeredMeds &w = d.open();
    // The two rows are the captions and one blank row. The list is disabled so that the blank row
    // cannot be selected as if it were a medicine.
    EXPECT_EQ(w.mshflexMeds->rows(), 2);
    EXPECT_EQ(listRow(*w.mshflexMeds, 1), (QStringList{"", "", "", "", "", ""}));
    EXPECT_FALSE(w.mshflexMeds->isEnabled());
    EXPECT_FALSE(w.cmdOption[frmAdministeredMeds::kSave]->isEnabled());
}

TEST(AdministeredMeds, AClickShowsTheMedicineItsAdministrationsAndBoundsThePicker)
{
    // The cases run on one window in this order, so each click also has to replace what the one
    // before left. Save goes from enabled to disabled and back, and the details shrink from two
    // administrations to one and then to the blank row.
    const struct
    {
        const char *what;
        int row;
        QStringList boxes;
        QList<QStringList> details;
        bool saveEnabled;
        QDateTime earliest; // invalid: none set
    } cases[] = {
        {"some left to give", 1, {" 03/13/2026 09:30:00 AM", " PARACETAMOL 500MG TAB", " 5", " 3"},
         {{"03/13/2026 12:10:00 PM", "03/13/2026 12:00:00 PM", "BAUTISTA, LEA", "2"},
          {"03/13/2026 06:10:00 PM", "03/13/2026 06:00:00 PM", "GARCIA, ROMY", "1"}},
         true, makeDateTime(2026, 3, 13, 9, 30, 0)},
        {"all given", 2, {" 03/13/2026 07:05:00 PM", " CEFUROXIME 500MG TAB", " 2", " 2"},
         {{"03/13/2026 09:10:00 PM", "03/13/2026 09:00:00 PM", "BAUTISTA, LEA", "2"}}, false,
         makeDateTime(2026, 3, 13, 19, 5, 0)},
        {"none given yet", 3, {" 03/14/2026 08:00:00 AM", " PLAIN NSS 1L", " 1", " 0"}, {{"", "", "", ""}}, true,
         makeDateTime(2026, 3, 14, 8, 0, 0)},
    };
    MedsDesk d;
    frmAdministeredMeds &w = d.open();
    // Moved on by 90 seconds after the window has opened. A picker that kept the time read at
    // opening would now be 90 seconds behind and fail the checks below.
    d.desk.database().clock().setFixed(PharmacyDesk::now().addSecs(90));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Column 2, the drug name, is one of the visible columns; the code and request number have
        // no width to click on.
        testui::clickCell(*w.mshflexMeds, c.row, 2);
        EXPECT_EQ(valueBoxes(w), c.boxes);
        EXPECT_EQ(w.MedDrugCode, w.mshflexMeds->textMatrix(c.row, 3));
        EXPECT_EQ(w.MedRequestNum, w.mshflexMeds->textMatrix(c.row, 6));
        EXPECT_EQ(w.MedIDNum, QStringLiteral("260400"));
        const FlexGrid &details = *w.mshflexDetails;
        ASSERT_EQ(details.cols(), 5);
        EXPECT_EQ(listRow(details, 0), (QStringList{"Date/Time Entered", "Date/Time Administered", "Administered By", "Qty"}));
        // The medicine not given yet lists one row of blanks in its case, so the sum is 1 + 1 = 2
        // here as well.
        ASSERT_EQ(details.rows(), 1 + c.details.size());
        for (int r = 0; r < c.details.size(); ++r)
            EXPECT_EQ(listRow(details, r + 1), c.details[r]) << r;
        EXPECT_EQ(w.cmdOption[frmAdministeredMeds::kSave]->isEnabled(), c.saveEnabled);
        EXPECT_EQ(w.dtpADM->minimumDateTime(), c.earliest);
        EXPECT_EQ(w.dtpADM->dateTime(), PharmacyDesk::now().addSecs(90)) << "the server's time read at the click";
        EXPECT_EQ(w.dtpADM->maximumDateTime(), PharmacyDesk::now().addSecs(90));
    }
    testui::saveScreenshot(w, QStringLiteral("administered_meds_selected"));
}

TEST(AdministeredMeds, APostingDateThatCannotBeReadSetsNoEarliestMoment)
{
    MedsDesk d;
    // Changed before the window opens, because the list is read at opening. The column then holds
    // plain text that cannot be turned into a date.
    d.desk.db().execute(QStringLiteral("UPDATE STATION.tbNurseLogBook SET ProcessDate = 'AT NOON' WHERE RequestNum = 'PH103'"));
    frmAdministeredMeds &w = d.open();
    testui::clickCell(*w.mshflexMeds, 1, 2);
    // Selecting a readable posting first sets a bound, and this makes sure of it. Without it the
    // check below would pass even if a selection never cleared the bound of the one before.
    ASSERT_EQ(w.dtpADM->minimumDateTime(), makeDateTime(2026, 3, 13, 9, 30, 0));
    const int row = w.mshflexMeds->textMatrix(1, 6) == u"PH103" ? 1 : 3;
    ASSERT_EQ(w.mshflexMeds->textMatrix(row, 1), QStringLiteral("AT NOON"));
    testui::clickCell(*w.mshflexMeds, row, 2);
    EXPECT_EQ(w.lblMed[4]->text(), QStringLiteral(" AT NOON"));
    EXPECT_LT(w.dtpADM->minimumDateTime(), makeDateTime(2000, 1, 1)) << "the earlier medicine's bound is gone too";
    EXPECT_EQ(w.dtpADM->dateTime(), PharmacyDesk::now());
    // An unreadable date takes away the lower bound but not the right to save: the one unit of
    // this posting is still to be given.
    EXPECT_TRUE(w.cmdOption[frmAdministeredMeds::kSave]->isEnabled());
}

TEST(AdministeredMeds, TheQuantityRuleOnTheSelectedMedicine)
{
    // Paracetamol: 5 posted, 3 given.
    const struct
    {
        const char *what;
        // The last case types 9, which is also more than is left. If the quantity were looked at
        // first, the other refusal would appear, so the case settles the order of the two checks.
        bool userPicked;
        const char *typed;
        // A quantity is accepted when it is above zero and at most what is left, 5 - 3 = 2: so 2
        // and 1.5 are saved and 3 and 0 refused. Text is read as far as it forms a number, which
        // turns 1/2 into 1, while an empty box and a lone point count as zero.
        const char *refusal; // nullptr: saved
        double saved;
    } cases[] = {
        {"what is left", true, "2", nullptr, 2},
        {"a part of a tablet", true, "1.5", nullptr, 1.5},
        {"the number before a slash", true, "1/2", nullptr, 1},
        {"letters never reach the box", true, "a1b", nullptr, 1},
        {"more than is left", true, "3", "Invalid Quantity!", 0},
        {"nothing", true, "0", "Invalid Quantity!", 0},
        {"an empty box", true, "", "Invalid Quantity!", 0},
        {"a lone point", true, ".", "Invalid Quantity!", 0},
        {"no one picked, before the quantity is looked at", false, "9",
         "Please enter the one who administer the medicine!", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // A new desk for each case, because a save changes what is left: after the first case
        // saved 2, nothing would remain for the next ones.
        MedsDesk d;
        frmAdministeredMeds &w = d.open();
        testui::clickCell(*w.mshflexMeds, 1, 2);
        if (c.userPicked)
            d.pickUser(QStringLiteral("2002"));
        d.typeQuantity(QString::fromLatin1(c.typed));
        // Taken from the box and not from the case, since keys the box refuses never arrive: a1b
        // leaves 1 in it.
        const QString typed = w.txtQuantity->text();
        if (c.refusal)
            d.desk.dialogs.expectMessage(QString::fromLatin1(c.refusal), kMessage, Icon::Information);
        else
            d.desk.dialogs.expectMessage(QStringLiteral("Data successfully saved!"), QString(), Icon::Information);
        testui::click(*w.cmdOption[frmAdministeredMeds::kSave]);
        d.desk.dialogs.verifyAllShown();
        if (c.refusal) {
            EXPECT_TRUE(d.saves().isEmpty());
            EXPECT_EQ(w.txtQuantity->text(), typed) << "nothing changed";
            EXPECT_EQ(w.lblInfo[2]->text(), c.userPicked ? QStringLiteral(" BAUTISTA, LEA") : QString());
            // A wrong quantity puts the focus back on its box with the whole text selected, so the
            // next key replaces it. The refusal for a missing employee is not held to this.
            if (QString::fromLatin1(c.refusal) == u"Invalid Quantity!") {
                EXPECT_TRUE(w.txtQuantity->hasFocus());
                EXPECT_EQ(w.txtQuantity->selectedText(), typed);
            }
        } else {
            ASSERT_EQ(d.saves().size(), 1);
            // The quantity is the third of the seven values, after the admission and the drug
            // code.
            EXPECT_EQ(d.saves()[0][2], Value(c.saved));
        }
    }
}

TEST(AdministeredMeds, SaveRecordsTheSelectedMedicineEvenAfterTheKeyboardMovedOn)
{
    MedsDesk d;
    frmAdministeredMeds &w = d.open();
    testui::clickCell(*w.mshflexMeds, 1, 2);
    d.pickUser(QStringLiteral("2002"));
    EXPECT_EQ(w.lblInfo[2]->text(), QStringLiteral(" BAUTISTA, LEA"));
    // The cefuroxime row, all given, becomes the current one.
    testui::press(*w.mshflexMeds, Qt::Key_Down);
    ASSERT_EQ(w.mshflexMeds->row(), 2);
    // The hour added here shows up twice below: as the time entered, 04:04:05 PM, and in the
    // picker, which is set anew after the save.
    d.desk.database().clock().setFixed(PharmacyDesk::now().addSecs(3600));
    // Chosen between the picker's bounds, from the posting on 13 March at 9:30 AM to the moment of
    // the click on 14 March at 3:04:05 PM. A date outside them would be moved to the bound.
    w.dtpADM->setDateTime(makeDateTime(2026, 3, 14, 14, 45, 30));
    d.typeQuantity(QStringLiteral("2"));
    d.desk.dialogs.expectMessage(QStringLiteral("Data successfully saved!"), QString(), Icon::Information);
    testui::click(*w.cmdOption[frmAdministeredMeds::kSave]);
    d.desk.dialogs.verifyAllShown();

    ASSERT_EQ(d.saves().size(), 1);
    // In order: admission, drug code, quantity, request number, time administered as text, the one
    // who gave it and the one who entered it. The quantity goes as a number and the employee
    // numbers as text.
    EXPECT_EQ(d.saves()[0], (ValueList{Value("260400"), Value("10011"), Value(2.0), Value("PH101"),
                                       Value("03/14/2026 02:45:30 PM"), Value("2002"), Value("2001")}));
    // Read again: the same medicine stays selected with what it now has given.
    EXPECT_EQ(listRow(*w.mshflexMeds, 1), (QStringList{"03/13/2026 09:30:00 AM", "PARACETAMOL 500MG TAB", "10011", "5", "5", "PH101"}));
    EXPECT_EQ(w.MedRequestNum, QStringLiteral("PH101"));
    EXPECT_EQ(valueBoxes(w), (QStringList{" 03/13/2026 09:30:00 AM", " PARACETAMOL 500MG TAB", " 5", " 5"}));
    // The captions, the two earlier administrations and the new one. The total given has risen
    // from 3 to 5 in both the list and the value box.
    ASSERT_EQ(w.mshflexDetails->rows(), 4);
    EXPECT_EQ(listRow(*w.mshflexDetails, 3),
              (QStringList{"03/14/2026 04:04:05 PM", "03/14/2026 02:45:30 PM", "BAUTISTA, LEA", "2"}));
    EXPECT_FALSE(w.cmdOption[frmAdministeredMeds::kSave]->isEnabled()) << "nothing left to give";
    EXPECT_TRUE(w.txtQuantity->text().isEmpty());
    EXPECT_TRUE(w.lblInfo[2]->text().isEmpty());
    // The employee picked is forgotten together with the label, so the next administration cannot
    // be put down to the same person by oversight.
    EXPECT_TRUE(d.desk.ws().SelectedUserCode.isEmpty());
    EXPECT_EQ(w.dtpADM->dateTime(), PharmacyDesk::now().addSecs(3600));
    EXPECT_EQ(w.dtpADM->maximumDateTime(), PharmacyDesk::now().addSecs(3600));

    // Saving again needs an employee, then finds nothing left.
    d.pickUser(QStringLiteral("2003"));
    d.typeQuantity(QStringLiteral("1"));
    d.desk.dialogs.expectMessage(QStringLiteral("Invalid Quantity!"), kMessage, Icon::Information);
    // Called directly because the button is disabled and would ignore a click. The rule has to
    // hold by itself: 1 is more than 5 - 5 = 0.
    w.cmdOption_Click(frmAdministeredMeds::kSave);
    d.desk.dialogs.verifyAllShown();
    EXPECT_EQ(d.saves().size(), 1);
}

TEST(AdministeredMeds, AFailingCallSaysWhyAndLosesNothing)
{
    MedsDesk d;
    frmAdministeredMeds &w = d.open();
    testui::clickCell(*w.mshflexMeds, 1, 2);
    d.pickUser(QStringLiteral("2002"));
    d.typeQuantity(QStringLiteral("2"));
    d.desk.db().faults().failOnCall(kSaveProcedure, QStringLiteral("The server went away"));
    d.desk.dialogs.expectMessage(QStringLiteral("Error While Saving Administered Medicine  The server went away"),
                                 kMessage, Icon::Critical);
    testui::click(*w.cmdOption[frmAdministeredMeds::kSave]);
    d.desk.dialogs.verifyAllShown();
    // The three administrations the desk started with. Quantity, employee and selection stay as
    // they were too, so the nurse can save again without typing anything anew.
    EXPECT_EQ(d.desk.database().scalar(QStringLiteral("SELECT COUNT(*) FROM STATION.tbNurseAdministeredMeds")).toInteger(), 3);
    EXPECT_EQ(w.txtQuantity->text(), QStringLiteral("2"));
    EXPECT_EQ(w.lblInfo[2]->text(), QStringLiteral(" BAUTISTA, LEA"));
    EXPECT_EQ(w.lblMed[7]->text(), QStringLiteral(" 3"));

    // The lists' own reads.
    d.desk.db().faults().failOnCall(QStringLiteral("Station..sp_Nurse_Get_AdministeredMeds_Details"),
                                    QStringLiteral("Details unreadable"));
    d.desk.dialogs.expectMessage(QStringLiteral("Error While Loading Administered Medicines  Details unreadable"),
                                 kMessage, Icon::Critical);
    testui::clickCell(*w.mshflexMeds, 3, 2);
    d.desk.dialogs.verifyAllShown();
    // The captions and the blank row. The medicine selected before had two administrations, which
    // would make three rows, so a failed read does not leave them standing under another medicine.
    EXPECT_EQ(w.mshflexDetails->rows(), 2);

    d.desk.db().faults().failOnCall(QStringLiteral("Station..sp_Nurse_Get_Patient_Administered_Medicines"),
                                    QStringLiteral("List unreadable"));
    d.desk.dialogs.expectMessage(QStringLiteral("Error While Loading Posted Medicines  List unreadable"), kMessage,
                                 Icon::Critical);
    // The window is constructed but never shown, and the message has appeared by the next line:
    // the posted medicines are read in the constructor.
    frmAdministeredMeds again(d.desk.ws(), d.desk.chart);
    d.desk.dialogs.verifyAllShown();
    // A list that could not be read ends like an empty one, with neither the list nor Save
    // available.
    EXPECT_FALSE(again.mshflexMeds->isEnabled());
    EXPECT_FALSE(again.cmdOption[frmAdministeredMeds::kSave]->isEnabled());
}

} // namespace
