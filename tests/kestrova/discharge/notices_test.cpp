// The unit's discharge notices and their clearance: what the list shows and
// hands on, what closing it arms, the clear window for a notice open and
// one cleared, the clearance written once with its remarks, and the
// failures of each load and of the clearance.
#include "dischargefixture.h"

#include "kestrova/discharge/frmclearpatient.h"
#include "kestrova/discharge/frmdischargenotice.h"
#include "platform/data/databaseerror.h"
#include "platform/forms/textbox.h"
#include "platform/forms/twips.h"
#include "platform/values/datetimes.h"
#include "support/forms/controls.h"
#include "support/forms/scripteddialogs.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

using namespace dischargetest;
using Icon = Dialogs::Icon;
using values::makeDateTime;

// Notices of three more patients beside the fixture's own.
struct Notices : DischargeFixture
{
    // The base fixture is built before this body runs, so these rows join what it already holds.
    // Each patient gets a master row for the name and a patient row for the stay and the room,
    // tied by HospNum. The tests hand the same pairs of numbers to notice().
    Notices()
    {
        TestDatabase &d = database();
        const struct
        {
            const char *id, *hosp, *last, *first, *room;
        } patients[] = {{"260501", "0100501", "BONIFACIO", "ANDRES", "305"},
                        {"260502", "0100502", "CRUZ", "JUANA", "412A"},
                        {"260503", "0100503", "DIZON", "PEDRO", "305"}};
        for (const auto &p : patients) {
            d.insert(QStringLiteral("PATIENT_DATA.tbMaster"),
                     {{"HospNum", Value(p.hosp)}, {"LastName", Value(p.last)}, {"FirstName", Value(p.first)}});
            d.insert(QStringLiteral("PATIENT_DATA.tbPatient"), {{"IDNum", Value(p.id)}, {"HospNum", Value(p.hosp)},
                                                                {"AdmDate", Value(kAdmitted)}, {"RoomID", Value(p.room)}});
        }
    }

    // Writes the row straight into the table, so a test can set up a state without going through
    // the windows. The clearance fields move together: a null cleared date leaves UserID and
    // ClearRemarks null too, and a date fills both. The station is fixed to ZTK.
    void notice(const char *id, const char *hosp, const char *status, const Value &noticeDate, const Value &cleared = Value(),
                const char *nurse = "2004")
    {
        database().insert(QStringLiteral("STATION.tbNurseDcrNotice"),
                          {{"IDNum", Value(id)}, {"HospNum", Value(hosp)}, {"StationID", Value("ZTK")},
                           {"RecordStatus", Value(status)}, {"Noticedate", noticeDate}, {"DischargeNurse", Value(nurse)},
                           {"ClearDate", cleared}, {"UserID", cleared.isNull() ? Value() : Value("2004")},
                           {"ClearRemarks", cleared.isNull() ? Value() : Value("NO CHARGES LEFT")}});
    }
};

// Gathers a whole line so that one expectation compares it. It goes by the item's own column
// count, so an item with a column too few or too many fails on the length, and a line without a
// notice time must still carry an empty fifth text.
QStringList lineOf(const QTreeWidgetItem *item)
{
    QStringList line;
    for (int c = 0; c < item->columnCount(); ++c)
        line << item->text(c);
    return line;
}

// Five rows go in and three lines come out: the one with status S and the one of station 4W must
// not show. The order is then checked line by line.
TEST(frmDischargeNotice, ListsTheUnitsNoticesOpenOnesFirstWithTheirPictures)
{
    ScriptedDialogs dialogs;
    Notices f;
    // Nine o'clock is later than the half past seven of the cleared notice below. Sorting by time
    // alone would put CRUZ before BONIFACIO, so finding CRUZ last shows that being cleared counts
    // before the time.
    f.notice("260501", "0100501", "F", Value(makeDateTime(2026, 12, 31, 9, 0)));
    f.notice("260502", "0100502", "P", Value(makeDateTime(2026, 12, 31, 7, 30)), Value(makeDateTime(2026, 12, 31, 8, 0)));
    // The first null is the notice time, the second leaves the notice open. With no name to be
    // found for 2099, the list is to show the number itself.
    f.notice("260503", "0100503", "Y", Value(), Value(), "2099"); // a nurse the directory does not know
    f.notice("260500", "0100500", "S", Value());                  // saved only: no notice yet
    // Inserted by hand because notice() cannot write another station.
    f.database().insert(QStringLiteral("STATION.tbNurseDcrNotice"),
                        {{"IDNum", Value("880010B")}, {"HospNum", Value("0100510")}, {"StationID", Value("4W")},
                         {"RecordStatus", Value("F")}}); // another station's
    frmDischargeNotice list(f.ws());
    EXPECT_EQ(list.windowTitle(), QStringLiteral("Discharge Notice"));
    EXPECT_TRUE(list.windowFlags() & Qt::Tool) << "not in the task bar";
    const QTreeWidget &lvw = *list.lvwRequest;
    const QStringList headings = {lvw.headerItem()->text(0), lvw.headerItem()->text(1), lvw.headerItem()->text(2),
                                  lvw.headerItem()->text(3), lvw.headerItem()->text(4)};
    EXPECT_EQ(headings, (QStringList{"Patient", "Room", "Adm. #", "Discharge Nurse", "Notice Time"}));
    EXPECT_EQ(lvw.columnWidth(0), forms::twipsToPixels(3000));
    EXPECT_EQ(lvw.columnWidth(4), forms::twipsToPixels(2100));
    // The checks below take items 0 to 2 without asking whether they exist, and topLevelItem gives
    // null past the end, so a wrong count has to stop the test here.
    ASSERT_EQ(lvw.topLevelItemCount(), 3);
    // Open ones first in the order they came, one without a time first of all.
    EXPECT_EQ(lineOf(lvw.topLevelItem(0)), (QStringList{"DIZON ,PEDRO", "305", "260503", "2099", ""}));
    EXPECT_EQ(lineOf(lvw.topLevelItem(1)),
              (QStringList{"BONIFACIO ,ANDRES", "305", "260501", "VILLANUEVA, ROSARIO", "12/31/2026 09:00:00 AM"}));
    EXPECT_EQ(lineOf(lvw.topLevelItem(2)),
              (QStringList{"CRUZ ,JUANA", "412A", "260502", "VILLANUEVA, ROSARIO", "12/31/2026 07:30:00 AM"}));
    // The two pictures must differ from each other first. If both keys gave the same image, the
    // comparisons after this would pass whatever the list showed.
    const QImage open = frmDischargeNotice::imlStatus(QStringLiteral("open")).pixmap(16).toImage();
    const QImage clear = frmDischargeNotice::imlStatus(QStringLiteral("clear")).pixmap(16).toImage();
    EXPECT_NE(open, clear);
    EXPECT_EQ(lvw.topLevelItem(1)->icon(0).pixmap(16).toImage(), open);
    EXPECT_EQ(lvw.topLevelItem(2)->icon(0).pixmap(16).toImage(), clear);
    // The legend beside the list has to use the same pictures as the lines, or it would explain
    // signs that the list does not show.
    EXPECT_EQ(list.picCleared->pixmap().toImage(), clear);
    EXPECT_EQ(list.picNotCleared->pixmap().toImage(), open);
    // Until a button is pressed the window reports no choice, although the list holds lines.
    EXPECT_FALSE(list.Valid());
    EXPECT_TRUE(list.IDNum().isEmpty());
}

// Runs the three ways of leaving or not leaving the list, each on a fresh fixture, so that neither
// the notices nor the count of armings carries over from one case to the next.
TEST(frmDischargeNotice, SelectHandsOnTheChosenNoticeAndCloseNone)
{
    const struct
    {
        const char *what;
        int chosen; // -1: no item
        bool close; // with "&Close" rather than "&Select"
        bool valid;
        const char *idNum;
        bool closed;
    } cases[] = {
        {"select with no item chosen", -1, false, false, "", false},
        {"select the second", 1, false, true, "260502", true},
        {"close with an item chosen", 1, true, false, "", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDialogs dialogs;
        Notices f;
        // Both notices are open, so they stand in order of time: 07:00 is item 0 and 08:00 is item
        // 1. That is why choosing item 1 has to hand on 260502.
        f.notice("260501", "0100501", "F", Value(makeDateTime(2026, 12, 31, 7, 0)));
        f.notice("260502", "0100502", "F", Value(makeDateTime(2026, 12, 31, 8, 0)));
        int armed = 0;
        // Set before the window is built, so an arming during the load would be counted as well
        // and would spoil the expected 0 or 1.
        f.ws().hooks().setArmNoticePoll([&armed] { ++armed; });
        frmDischargeNotice list(f.ws());
        // The window has to be on screen before the click. Otherwise the visibility check further
        // down would say nothing about whether the button closed it.
        testui::showActive(list);
        if (c.chosen >= 0)
            list.lvwRequest->topLevelItem(c.chosen)->setSelected(true);
        (c.close ? list.cmdClose : list.cmdSelect)->click();
        EXPECT_EQ(list.Valid(), c.valid);
        // In the closing case an item was selected, yet its number must not come through: a caller
        // sees an empty number together with Valid false.
        EXPECT_EQ(list.IDNum(), QString::fromLatin1(c.idNum));
        EXPECT_EQ(list.isVisible(), !c.closed);
        EXPECT_EQ(armed, c.closed ? 1 : 0) << "closing the list arms the poll";
    }
}

// The patients are in the database but no notice is written, so the load succeeds with no rows.
// Select then behaves as it does with no item chosen: the window stays and Valid remains false.
TEST(frmDischargeNotice, AnEmptyListShowsItsHeadingsAndOffersNothingToSelect)
{
    ScriptedDialogs dialogs;
    Notices f;
    frmDischargeNotice list(f.ws());
    testui::showActive(list);
    EXPECT_EQ(list.lvwRequest->topLevelItemCount(), 0);
    EXPECT_EQ(list.lvwRequest->columnCount(), 5);
    list.cmdSelect->click();
    EXPECT_TRUE(list.isVisible());
    EXPECT_FALSE(list.Valid());
}

TEST(frmDischargeNotice, AListThatCannotBeReadSaysSoAndStaysEmpty)
{
    ScriptedDialogs dialogs;
    Notices f;
    f.notice("260501", "0100501", "F", Value(makeDateTime(2026, 12, 31, 7, 0)));
    // The list is loaded while the window is being constructed, so both the fault and the expected
    // message must be in place before the next lines build it.
    f.db().faults().failOnCall(QStringLiteral("STATION..spZTK_LoadDischargeNotice"));
    dialogs.expectMessage(QStringLiteral("Error While Loading Discharge Notices  Injected failure"), QString(), Icon::None);
    frmDischargeNotice list(f.ws());
    dialogs.verifyAllShown();
    EXPECT_EQ(list.lvwRequest->topLevelItemCount(), 0);
    // overrideCursor gives null when no override is left. A load that set a waiting pointer and
    // left by the error path without restoring it would fail here.
    EXPECT_FALSE(QGuiApplication::overrideCursor()) << "the pointer is given back";
}

// ---------------------------------------------------------------- the clear window

TEST(frmClearPatient, ANoticeToClearShowsItsStayAndWhoIsAboutToClearIt)
{
    ScriptedDialogs dialogs;
    DischargeFixture f;
    // Leaves a notice for 260500 that nobody has cleared yet, the state in which the window offers
    // the clearance.
    f.order("F");
    frmClearPatient clear(f.ws(), QStringLiteral("260500"));
    EXPECT_EQ(clear.windowTitle(), QStringLiteral("Clear Patient"));
    // Pairs each box with its text, so the loop can name the failing box by its object name. The
    // clearance boxes are filled although nothing is cleared: the user signed on stands as the one
    // clearing, and words take the place of the date.
    const struct
    {
        TextBox *box;
        const char *text;
    } shown[] = {
        {clear.txtSname, "AQUINO"},
        {clear.txtFname, "TERESA"},
        {clear.txtMname, "MAGSAYSAY"},
        {clear.txtHospNo, "0100500"},
        {clear.txtAdmNo, "260500"},
        {clear.txtAdmDate, "12/28/2026 02:35:00 PM"},
        {clear.txtRoomNo, "301"},
        {clear.txtDoctor, "DELA CRUZ, JOSE"},
        {clear.txtNoticeDate, "12/31/2026 08:30:15 AM"},
        {clear.txtOrderDate, "12/31/2026 08:20:00 AM"},
        {clear.txtDischargeNurse, "VILLANUEVA, ROSARIO"},
        {clear.txtRemarks, "FOR HOME MEDICATION"},
        {clear.txtClearedBy, "(2001) ANA R. DELA CRUZ"},
        {clear.txtClearDate, "For clearing"},
        {clear.txtClearRemarks, ""},
    };
    for (const auto &s : shown) {
        EXPECT_EQ(s.box->text(), QString::fromLatin1(s.text)) << s.box->objectName().toStdString();
        // Here open means that the box takes typing. Just the last name and the clearance remarks
        // do; each other box in the table must be read only.
        const bool open = s.box == clear.txtSname || s.box == clear.txtClearRemarks;
        EXPECT_EQ(s.box->isReadOnly(), !open) << s.box->objectName().toStdString();
    }
    EXPECT_TRUE(clear.cmdSave->isEnabled());
    EXPECT_EQ(clear.cmdIgnore->text(), QStringLiteral("&Ignore"));
    EXPECT_EQ(clear.txtClearRemarks->maxLength(), 30);
    // What the nurse types first is the clearance's remark, not the name.
    testui::showActive(clear);
    // A focus widget is reported only for the active window, hence the call above. The check
    // matters because the name box accepts typing too and could have taken the focus.
    EXPECT_EQ(QApplication::focusWidget(), clear.txtClearRemarks);
}

// Follows one clearance from the typed remark to the stored row, then tries a second one through a
// new window and through the database call itself.
TEST(frmClearPatient, SaveClearsThePatientOnceWithTheRemarksBackQuoted)
{
    ScriptedDialogs dialogs;
    DischargeFixture f;
    f.order("P");
    frmClearPatient clear(f.ws(), QStringLiteral("260500"));
    testui::showActive(clear);
    clear.txtClearRemarks->setFocus();
    // The text is typed key by key and runs past the limit. "patient's bill settled, all ok" is
    // exactly thirty characters, so the cut falls right after "ok" and the rest is dropped.
    testui::type(*clear.txtClearRemarks, QStringLiteral("patient's bill settled, all ok and more than thirty"));
    EXPECT_EQ(clear.txtClearRemarks->text(), QStringLiteral("patient's bill settled, all ok")) << "thirty characters at most";
    dialogs.expectMessage(QStringLiteral("Patient has been cleared for discharge."), QString(), Icon::Information);
    clear.cmdSave->click();
    dialogs.verifyAllShown();
    EXPECT_FALSE(clear.isVisible());
    // The box still held the apostrophe just before the click, so the change to a back quote
    // happens on the way to the call. The values go in the order admission number, user, remarks.
    const ValueList sent = {Value("260500"), Value("2001"), Value("patient`s bill settled, all ok")};
    // Comparing with a list of one element checks the values and also that the call was made once.
    EXPECT_EQ(f.callsOf("STATION..spZTK_ClearPatientForDischarge"), QList<ValueList>{sent});
    // The date is not among the three values sent, so it is set beyond the window. Joining with ||
    // gives null as soon as one part is null, so a field left unwritten fails the comparison too.
    EXPECT_EQ(f.scalar("SELECT UserID || '|' || ClearDate || '|' || ClearRemarks FROM STATION.tbNurseDcrNotice"),
              Value("2001|2026-12-31 10:15:30.000|patient`s bill settled, all ok"));
    // The unit has cleared the stay: it posts no more charges to it.
    EXPECT_TRUE(f.ws().Is_DepartmentCleared(QStringLiteral("260500"), QStringLiteral("ZTK")));

    // Another workstation's window, opened before: the clearance stands.
    frmClearPatient late(f.ws(), QStringLiteral("260500"));
    EXPECT_FALSE(late.cmdSave->isEnabled());
    // Goes past the disabled button to show that the database refuses as well. Another user and
    // other remarks are sent, so an overwrite would be visible in the query that follows.
    EXPECT_THROW(f.db().call(QStringLiteral("STATION..spZTK_ClearPatientForDischarge"),
                             {Value("260500"), Value("2004"), Value("AGAIN")}),
                 DatabaseError);
    EXPECT_EQ(f.scalar("SELECT UserID || '|' || ClearRemarks FROM STATION.tbNurseDcrNotice"),
              Value("2001|patient`s bill settled, all ok"));
}

TEST(frmClearPatient, AClearedNoticeIsShownAsItWasClearedAndCannotBeSavedAgain)
{
    ScriptedDialogs dialogs;
    DischargeFixture f;
    // The additional fields make the notice already cleared, by 2004 and not by the user signed
    // on.
    f.order("P", {{"UserID", Value("2004")}, {"ClearDate", Value(makeDateTime(2026, 12, 31, 9, 10, 5))},
                  {"ClearRemarks", Value("CLEARED, NO CHARGES")}});
    frmClearPatient clear(f.ws(), QStringLiteral("260500"));
    testui::showActive(clear);
    // The name must come from the stored row. For an open notice the same box shows the user
    // signed on, 2001.
    EXPECT_EQ(clear.txtClearedBy->text(), QStringLiteral("(2004) ROSARIO B. VILLANUEVA"));
    EXPECT_EQ(clear.txtClearDate->text(), QStringLiteral("12/31/2026 09:10:05 AM"));
    EXPECT_EQ(clear.txtClearRemarks->text(), QStringLiteral("CLEARED, NO CHARGES"));
    EXPECT_TRUE(clear.txtClearRemarks->isReadOnly());
    EXPECT_FALSE(clear.cmdSave->isEnabled());
    EXPECT_EQ(clear.cmdIgnore->text(), QStringLiteral("&Close"));
    // Escape on the button has to close the window just as a click would, and the last check
    // proves that closing sends no clearance.
    testui::press(*clear.cmdIgnore, Qt::Key_Escape);
    EXPECT_FALSE(clear.isVisible());
    EXPECT_TRUE(f.callsOf("STATION..spZTK_ClearPatientForDischarge").isEmpty());
}

TEST(frmClearPatient, WithoutItsNoticeTheWindowStaysBlankAndOffersNoSave)
{
    const struct
    {
        const char *what;
        const char *idNum;
        bool fails;
    } cases[] = {
        {"a notice gone", "260599", false},
        {"no admission number", "", false},
        {"the notice cannot be read", "260500", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDialogs dialogs;
        DischargeFixture f;
        // The order for 260500 is there in all three cases, so a blank window in the first two
        // comes from the number asked for and not from an empty table.
        f.order("F");
        // Only a failed read brings a message. A number without a notice leaves the window blank
        // with no message expected.
        if (c.fails) {
            f.db().faults().failOnCall(QStringLiteral("STATION..spZTK_LoadDischargeNoticePatient"));
            dialogs.expectMessage(QStringLiteral("Error While Loading Discharge Notice  Injected failure"), QString(), Icon::None);
        }
        frmClearPatient clear(f.ws(), QString::fromLatin1(c.idNum));
        dialogs.verifyAllShown();
        EXPECT_TRUE(clear.txtAdmNo->text().isEmpty());
        EXPECT_TRUE(clear.txtSname->text().isEmpty());
        EXPECT_FALSE(clear.cmdSave->isEnabled());
    }
}

TEST(frmClearPatient, AFailedClearanceIsToldAndKeepsTheWindowAndTheRemarks)
{
    ScriptedDialogs dialogs;
    DischargeFixture f;
    f.order("F");
    frmClearPatient clear(f.ws(), QStringLiteral("260500"));
    testui::showActive(clear);
    clear.txtClearRemarks->setText(QStringLiteral("ALL SETTLED"));
    // Set after the window has loaded, so the notice is read normally and only the clearance
    // fails.
    f.db().faults().failOnCall(QStringLiteral("STATION..spZTK_ClearPatientForDischarge"));
    dialogs.expectMessage(QStringLiteral("Error While Clearing Patient  Injected failure"), QString(), Icon::None);
    clear.cmdSave->click();
    dialogs.verifyAllShown();
    EXPECT_TRUE(clear.isVisible());
    // The remark must survive the failure, so that the nurse can press Save again without typing
    // it anew.
    EXPECT_EQ(clear.txtClearRemarks->text(), QStringLiteral("ALL SETTLED"));
    // The row must be untouched: a clearance that failed may leave no date behind.
    EXPECT_TRUE(f.scalar("SELECT ClearDate FROM STATION.tbNurseDcrNotice").isNull());
    EXPECT_FALSE(QGuiApplication::overrideCursor());
}

} // namespace
