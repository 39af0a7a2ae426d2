// The delivery list entry: the patient and the bounded pickers on opening,
// the age shown, the lookups (keys as typed), the nine
// arguments in order with the delivery date and time chosen, the refusal
// without a patient and a failed save that keeps the entry.
#include "recordsfixture.h"

#include "components/codesearchlisting.h"
#include "kestrova/chart/frmdelivery.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/textbox.h"
#include "support/forms/controls.h"
#include "support/forms/looks.h"
#include "support/forms/scripteddialogs.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include "platform/forms/textarea.h"
#include <QPushButton>
#include <QTimeEdit>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using namespace chartrecords;

TEST(frmDelivery, OpensWithThePatientTheAgeAndPickersBoundedByAdmissionAndServerDate)
{
    // Declared before the records and the form, so it is destroyed after both of them and outlives
    // any dialog they could open.
    ScriptedDialogs dialogs;
    Records r;
    const QDateTime opened(QDate(2027, 1, 3), QTime(6, 45, 10));
    // The clock is moved after the fixture is built and before the form exists, so the bounds
    // below can match this moment only if the form asks the server itself. Moving the line under
    // the constructor would test the fixture's own time instead.
    r.t.database().clock().setFixed(opened); // read anew on opening
    frmDelivery entry(r.ws());
    EXPECT_EQ(entry.windowTitle(), QStringLiteral("Delivery List Entry"));
    const char *const shown[][2] = {{"ID Number", "260411"}, {"Hosp. No.", "0100234"},
                                    {"Name", "DEL ROSARIO ,CAMILLE SANTOS"}, {"Room No.", "305"}, {"Age", "31"}};
    // Captions sit in labels 0 to 4 and their values five places further on: for i = 4, label 4
    // reads "Age" and label 9 reads "31". The tests below read the age from label 9 for this
    // reason.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(entry.lblInfo[size_t(i)]->text(), QString::fromLatin1(shown[i][0]));
        EXPECT_EQ(entry.lblInfo[size_t(i + 5)]->text(), QString::fromLatin1(shown[i][1]));
    }
    EXPECT_EQ(entry.dtpDel[0]->minimumDate(), kAdmitted.date());
    EXPECT_EQ(entry.dtpDel[0]->maximumDate(), opened.date());
    EXPECT_EQ(entry.dtpDel[0]->date(), opened.date());
    EXPECT_EQ(entry.dtpDel[1]->time(), opened.time());
    // The editor holds an out-of-range date at the nearest bound instead of refusing it: 4 January
    // falls back to the 3rd, the day of opening, and 26 December below is lifted to the admission
    // date.
    entry.dtpDel[0]->setDate(QDate(2027, 1, 4));
    EXPECT_EQ(entry.dtpDel[0]->date(), opened.date()) << "no date after the server date";
    entry.dtpDel[0]->setDate(QDate(2026, 12, 26));
    EXPECT_EQ(entry.dtpDel[0]->date(), kAdmitted.date()) << "none before the admission";
    // The form is not shown in this test, so isVisible would be false for every child. isVisibleTo
    // asks whether the box would appear once the form does, which is what tells the hidden code
    // boxes from the name boxes.
    EXPECT_FALSE(entry.txtDoctor[1]->isVisibleTo(&entry));
    EXPECT_FALSE(entry.txtType[1]->isVisibleTo(&entry));
}

// The expected ages put the server date at 31 December 2026. A birth on 1 January 1996 is then
// 11322 days back, and dividing by 365 would give 31 although the 31st birthday is a day away, so
// the second case holds the form to calendar years.
TEST(frmDelivery, TheAgeIsInWholeYearsAndEmptyWithoutABirthDate)
{
    const struct
    {
        const char *what;
        Value birthDate;
        const char *age;
    } cases[] = {
        {"the birthday today", Value(QDateTime(QDate(1995, 12, 31), QTime(0, 0))), "31"},
        {"the birthday tomorrow", Value(QDateTime(QDate(1996, 1, 1), QTime(0, 0))), "30"},
        {"no birth date", Value(), ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDialogs dialogs;
        Records r;
        // There is no WHERE, so every master row gets the birth date, whichever patient the
        // fixture selected. It has to run before the form is built, because the age is checked
        // straight after construction with nothing to refresh it.
        r.db().execute(QStringLiteral("UPDATE PATIENT_DATA.tbMaster SET BirthDate = ?"), {c.birthDate});
        frmDelivery entry(r.ws());
        EXPECT_EQ(entry.lblInfo[9]->text(), QString::fromLatin1(c.age));
    }
}

TEST(frmDelivery, SaveSendsTheNineArgumentsInOrderAndTheRowJoinsTheDeliveryList)
{
    ScriptedDialogs dialogs;
    Records r;
    frmDelivery entry(r.ws());
    testui::showActive(entry);
    // Moved after the form is open, so the entry date read back at the end, 16:00, proves that the
    // row is stamped when it is saved and not when the form was opened.
    r.t.database().clock().setFixed(QDateTime(QDate(2026, 12, 31), QTime(16, 0, 0)));

    entry.txtDoctor[0]->setFocus();
    // A full code resolves without a list: no dialog is scripted here, and Enter replaces the code
    // with the doctor's name. The code itself moves to the hidden box beside it, from which the
    // save takes it.
    testui::type(*entry.txtDoctor[0], QStringLiteral("1001"));
    testui::press(*entry.txtDoctor[0], Qt::Key_Return);
    EXPECT_EQ(entry.txtDoctor[0]->text(), QStringLiteral("SANTOS ,MARIA"));
    entry.txtType[0]->setFocus();
    // Blanks around the code and small letters do not stop the match. The argument checked below
    // is "DL001", so the save sends the code as the table has it and not the text as typed.
    testui::type(*entry.txtType[0], QStringLiteral("  dl001 "));
    testui::press(*entry.txtType[0], Qt::Key_Return);
    EXPECT_EQ(entry.txtType[0]->text(), QStringLiteral("NORMAL SPONTANEOUS DELIVERY"));
    entry.txtRemarks->setPlainText(QStringLiteral("Live birth, baby girl\n3.1 kg"));
    entry.dtpDel[0]->setDate(QDate(2026, 12, 29));
    entry.dtpDel[1]->setTime(QTime(3, 20, 0));

    // Queued before the click, because the message opens and is answered while the click is still
    // being handled.
    dialogs.expect({QStringLiteral("Data Successfully Saved !"), QString(), Dialogs::Icon::None, Dialogs::Answer::Ok,
                    Dialogs::Buttons::Ok});
    testui::click(*entry.cmdOption[0]);
    dialogs.verifyAllShown();
    EXPECT_FALSE(entry.isVisible());

    const auto calls = r.callsOf("STATION..sp_Save_Delivery_List");
    ASSERT_EQ(calls.size(), 1);
    // The order of the entries is the check: entry i is compared with argument i of the call, so a
    // new parameter has to be inserted here at its own place. The delivery time joins both pickers
    // into one text, 29 December and 03:20 giving "12/29/2026 03:20:00 AM".
    const struct
    {
        const char *what;
        Value value;
    } arguments[] = {
        {"hospital number", Value("0100234")},
        {"admission number", Value("260411")},
        {"age shown", Value("31")},
        {"room", Value("305")},
        {"date and time of delivery chosen", Value("12/29/2026 03:20:00 AM")},
        {"doctor's code", Value("1001")},
        {"type of delivery's code", Value("DL001")},
        {"remarks", Value("Live birth, baby girl\n3.1 kg")},
        {"employee code", Value("2001")},
    };
    // Stops the test on a wrong count, since the loop below would otherwise index past the end of
    // a shorter call.
    ASSERT_EQ(calls[0].size(), int(std::size(arguments)));
    for (int i = 0; i < int(std::size(arguments)); ++i)
        EXPECT_EQ(calls[0][i], arguments[i].value) << "argument " << i + 1 << ": " << arguments[i].what;
    EXPECT_FALSE(r.db().inTransaction()) << "written statement by statement";

    // What the delivery list report reads for the day.
    const Recordset row = r.db().execute(QStringLiteral(
        "SELECT d.DeliveryDate, d.EntryDate, d.Age, d.RoomID, m.LastName, doc.LastName AS Doctor, t.OtherRevenue AS Type"
        "  FROM STATION.tbNurseDeliveryList d"
        "  JOIN PATIENT_DATA.tbMaster m ON m.HospNum = d.HospNum"
        "  JOIN BUILD_FILE.tbCoDoctor doc ON doc.DoctorID = d.DoctorID"
        "  JOIN BUILD_FILE.tbCoOtherRevenue t ON t.OtherSectionID = 'ZTK' AND t.OtherRevenueID = d.DeliveryTypeID"
        " WHERE d.DeliveryDate >= '2026-12-29' AND d.DeliveryDate < '2026-12-30'"));
    // The inner joins return the row only when the stored hospital number, doctor and type are
    // real codes; a name saved in place of a code would give no row. The half-open date range
    // takes in any time on the 29th, here 03:20.
    ASSERT_EQ(row.recordCount(), 1);
    EXPECT_EQ(row.field(u"DeliveryDate").toDateTime(), QDateTime(QDate(2026, 12, 29), QTime(3, 20, 0)));
    EXPECT_EQ(row.field(u"EntryDate").toDateTime(), QDateTime(QDate(2026, 12, 31), QTime(16, 0, 0)));
    EXPECT_EQ(row.field(u"Age").toString(), QStringLiteral("31"));
    EXPECT_EQ(row.field(u"Type").toString(), QStringLiteral("NORMAL SPONTANEOUS DELIVERY"));
}

TEST(frmDelivery, LooksUpDoctorsAndTypesOfDeliveryWithTheKeysAsTyped)
{
    ScriptedDialogs dialogs;
    Records r;
    frmDelivery entry(r.ws());
    testui::showActive(entry);
    entry.txtDoctor[0]->setFocus();
    testui::type(*entry.txtDoctor[0], QStringLiteral("san "));
    EXPECT_EQ(entry.txtDoctor[0]->text(), QStringLiteral("san ")) << "no capitals";
    // The handler runs when the list opens, inside the Enter pressed further down, so it has to be
    // queued first. Row 0 is the heading; the doctor wanted is the second one listed, and a double
    // click on any column of the row picks the code.
    dialogs.expectModal<Dalmoret::CodeSearchListing>([](Dalmoret::CodeSearchListing &list) {
        EXPECT_TRUE(list.windowTitle().endsWith(QStringLiteral("List of Doctors")));
        EXPECT_EQ(list.grdList->textMatrix(2, 0), QStringLiteral("1001"));
        testui::doubleClickCell(*list.grdList, 2, 1);
    });
    testui::press(*entry.txtDoctor[0], Qt::Key_Return);
    EXPECT_EQ(entry.txtDoctor[1]->text(), QStringLiteral("1001"));
    EXPECT_EQ(entry.txtDoctor[0]->text(), QStringLiteral("SANTOS ,MARIA"));

    // Set directly, without key presses, so the padding reaches the lookup as it stands. The
    // search ignores it and the letter case, yet the box must still show both after Cancel.
    entry.txtType[0]->setText(QStringLiteral("  dl0  "));
    dialogs.expectModal<Dalmoret::CodeSearchListing>([](Dalmoret::CodeSearchListing &list) {
        EXPECT_TRUE(list.windowTitle().endsWith(QStringLiteral("List of Services")));
        EXPECT_EQ(list.grdList->rows(), 3) << "the unit's two services beginning with DL";
        testui::click(*list.cmdCancel);
    });
    // The button runs the same lookup as Enter in the box. Cancelling it leaves the hidden code
    // empty as well as the text unchanged.
    testui::click(*entry.cmdType);
    dialogs.verifyAllShown();
    EXPECT_TRUE(entry.txtType[1]->text().isEmpty());
    EXPECT_EQ(entry.txtType[0]->text(), QStringLiteral("  dl0  ")) << "nothing picked, nothing changed";
}

// Name box and hidden code box are separate state: a lookup writes both, while typing changes just
// the name. The save reads the code, so it can differ from the name on show.
TEST(frmDelivery, ANameTypedOrEditedKeepsTheCodeOfTheLastLookup)
{
    ScriptedDialogs dialogs;
    Records r;
    frmDelivery entry(r.ws());
    testui::showActive(entry);
    entry.txtDoctor[0]->setText(QStringLiteral("1003"));
    testui::click(*entry.cmdDoctor);
    entry.txtDoctor[0]->setText(QStringLiteral("REYES ,ANA MARIE")); // edited by hand
    entry.txtType[0]->setText(QStringLiteral("NORMAL")); // typed, never looked up
    dialogs.expectMessage(QStringLiteral("Data Successfully Saved !"), QString(), Dialogs::Icon::None);
    testui::click(*entry.cmdOption[0]);
    const auto calls = r.callsOf("STATION..sp_Save_Delivery_List");
    ASSERT_EQ(calls.size(), 1);
    // Counted from 0, argument 5 is the doctor's code, still 1003 from the lookup after the name
    // was edited. Argument 6 is the type's code, empty because "NORMAL" was never looked up, and
    // argument 7 the remarks, left blank.
    EXPECT_EQ(calls[0][5], Value("1003"));
    EXPECT_EQ(calls[0][6], Value(""));
    EXPECT_EQ(calls[0][7], Value(""));

    // Every save is its own row.
    frmDelivery again(r.ws());
    testui::showActive(again);
    dialogs.expectMessage(QStringLiteral("Data Successfully Saved !"), QString(), Dialogs::Icon::None);
    testui::click(*again.cmdOption[0]);
    EXPECT_EQ(r.scalar("SELECT COUNT(*) FROM STATION.tbNurseDeliveryList"), Value(qint64(2)));
}

TEST(frmDelivery, RefusesWithoutAPatientAndKeepsTheEntryWhenTheSaveFails)
{
    ScriptedDialogs dialogs;
    Records r;
    // Cleared before the form is built, so the opening itself is also tried without a patient and
    // has to leave the age empty.
    r.ws().SelectedPatient = SelectedPatientRecord();
    frmDelivery none(r.ws());
    testui::showActive(none);
    EXPECT_TRUE(none.lblInfo[9]->text().isEmpty());
    dialogs.expectMessage(QStringLiteral("No Patient Selected! Please select the Patient in the Patient List first."),
                          QStringLiteral("Message"), Dialogs::Icon::Exclamation);
    testui::click(*none.cmdOption[0]);
    dialogs.verifyAllShown();
    EXPECT_TRUE(none.isVisible());
    EXPECT_TRUE(r.callsOf("STATION..sp_Save_Delivery_List").isEmpty());

    // A second set of records with its own database, so the call and row counts below start from
    // zero and owe nothing to the refused save above.
    Records s;
    frmDelivery entry(s.ws());
    testui::showActive(entry);
    entry.txtRemarks->setPlainText(QStringLiteral("Twins"));
    // Armed after the form has opened, so the failure hits the save alone. Its text, "Injected
    // failure", is what the form appends to its own message after two blanks.
    s.db().faults().failOnCall(QStringLiteral("STATION..sp_Save_Delivery_List"));
    dialogs.expect({QStringLiteral("Error While Saving Delivery List  Injected failure"), QString(), Dialogs::Icon::None,
                    Dialogs::Answer::Ok, Dialogs::Buttons::Ok});
    testui::click(*entry.cmdOption[0]);
    dialogs.verifyAllShown();
    EXPECT_TRUE(entry.isVisible());
    EXPECT_EQ(entry.txtRemarks->toPlainText(), QStringLiteral("Twins"));
    EXPECT_EQ(s.scalar("SELECT COUNT(*) FROM STATION.tbNurseDeliveryList"), Value(qint64(0)));

    testui::click(*entry.cmdOption[1]);
    EXPECT_FALSE(entry.isVisible());
    // The one call recorded is the failed save, since a call that fails is counted too. Leaving by
    // Exit must not add a second.
    EXPECT_EQ(s.callsOf("STATION..sp_Save_Delivery_List").size(), 1) << "Exit writes nothing";
}

TEST(frmDelivery, LooksLikeADeliveryListEntry)
{
    ScriptedDialogs dialogs;
    Records r;
    frmDelivery entry(r.ws());
    entry.txtDoctor[0]->setText(QStringLiteral("SANTOS ,MARIA"));
    entry.txtType[0]->setText(QStringLiteral("NORMAL SPONTANEOUS DELIVERY"));
    entry.txtRemarks->setPlainText(QStringLiteral("Live birth, baby girl, 3.1 kg"));
    // The boxes are filled before the form is shown, so the layout is judged and the picture taken
    // with realistic text in place.
    testui::showActive(entry);
    EXPECT_TRUE(testui::looksWhole(entry));
    testui::saveScreenshot(entry, QStringLiteral("frmDelivery"));
}

} // namespace
