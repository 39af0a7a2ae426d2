// The chart's operating-room page on the demo schedule: the day's rooms and
// appointments, the month rules of the month view, the request entry's
// range and time check against the schedule database's clock, the searches,
// and what a save sends.
#include "kestrova/chart/orschedulepage.h"

#include "components/codesearchlisting.h"
#include "kestrova/common/testworkstation.h"
#include "testchart.h"
#include "platform/forms/dayscheduleview.h"
#include "platform/forms/flexgrid.h"
#include "platform/values/datetimes.h"
#include "support/forms/controls.h"
#include "support/forms/scripteddialogs.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

// Runs ORSchedulePage on the demo database and looks at it from two sides: what its widgets show,
// and which procedure calls reached the database with which arguments. Page repeats the chart's
// load steps, and its helpers fill a request, press Save and count appointments straight from the
// tables. A request is sent only with a patient in the header, complete codes and a start later
// than the schedule database's clock; tests stop it at each of these. Table-driven tests build a
// new database in each round, so a saved request or a changed clock does not reach the next case.
const QString kSave = QStringLiteral("SCHEDULE..sp_Save_RequestORSchedule");
const QString kClock = QStringLiteral("SCHEDULE..sp_Get_TransactionDate");
const QDate kToday(2026, 12, 31); // the demo's day, 8:00 AM

// The page as the chart shows it after its load and header load.
struct Page
{
    Page()
    {
        page.resize(1000, 440); // the chart's tab page
        page.showServerDate();
        // Date, rooms and reset run in this order: the reset takes its date and hour from the
        // server time and loads the day's appointments, which are shown by room.
        page.Get_ORRooms();
        page.Reset_ORScheduleEntry();
        // Switched on last, so the calls made while loading are not in the record. Tests can then
        // read an empty list as "nothing was asked since".
        t.db().faults().setRecording(true);
    }

    Workstation &ws() { return t.ws(); }
    DayScheduleModel &schedule() { return page.Schedule1->model(); }
    TextBox &box(ControlArray<TextBox> &boxes, int index) { return *boxes[index]; }
    QList<ValueList> saves() { return t.db().faults().callsOf(kSave); }

    // A request the save accepts, its boxes filled as the searches fill them.
    void fillRequest(const QString &start = QStringLiteral("6:00:00 PM"))
    {
        // In each pair index 0 holds the code and index 1 the name shown. A save judges
        // completeness by the codes.
        page.txtOperation[0]->setText("OR-0101");
        page.txtOperation[1]->setText("APPENDECTOMY");
        page.txtSurgeon[0]->setText("1003");
        page.txtSurgeon[1]->setText("REYES ,JOSE");
        page.txtAnesthesiologist[0]->setText("1008");
        page.txtAnesthesiologist[1]->setText("CRUZ ,ANA");
        // setEditText takes any text, also one that is not in the list, which the time test needs
        // for entries such as "after lunch".
        page.cboStartTime->setEditText(start);
        page.txtScheduleRemarks->setPlainText("NPO after midnight");
    }

    // The button array is shared: index 0 saves, index 1 leaves the chart and index 2 hides the
    // details panel.
    void save() { testui::click(*page.cmdSaveSchedule[0]); }

    // Counts in the tables, independently of the page. Appointments in rooms that are not active
    // are left out, because the page does not list those rooms.
    int appointmentsOn(const QDate &day)
    {
        return int(t.database()
                       .scalar("SELECT COUNT(*) FROM SCHEDULE.tbORSchedule s JOIN SCHEDULE.tbORRoom r ON r.RoomID = s.RoomID "
                               "WHERE r.Status = 'A' AND date(s.StartTime) = ?",
                               {Value(day.toString(Qt::ISODate))})
                       .toInteger());
    }

    ScriptedDialogs dialogs;
    TestWorkstation t;
    TestChart chart;
    // Built from t and chart, so it stands after them and is destroyed before them; dialogs comes
    // first and outlives all three.
    ORSchedulePage page{t.ws(), chart};
};

// Clicks a day of the month the calendar shows, as the user does after
// paging to that month.
void clickCalendarDay(QCalendarWidget &calendar, const QDate &date)
{
    // setCurrentPage turns the page without changing the selected date, so the selection comes
    // from the mouse click alone.
    calendar.setCurrentPage(date.year(), date.month());
    // This is the name Qt gives the calendar's inner table. QCalendarWidget has no public call
    // that tells where a date is drawn, so the cell has to be found in the table's model.
    auto &view = testui::control<QTableView>(&calendar, "qt_calendar_calendarview");
    QAbstractItemModel &model = *view.model();
    // The grid also holds the end of the month before and the start of the month after. A 30 in
    // the top row is met while the count is still 0 and is passed over; a 5 after the second 1
    // belongs to the next month and is passed over too.
    int ones = 0; // the 1st seen once: the shown month; twice: the next
    for (int row = 0; row < model.rowCount(); ++row) {
        for (int col = 0; col < model.columnCount(); ++col) {
            const QModelIndex at = model.index(row, col);
            bool number = false;
            // Weekday names do not convert to a number, which is how heading cells are skipped.
            const int day = model.data(at).toInt(&number);
            if (!number)
                continue;
            if (day == 1)
                ++ones;
            if (ones == 1 && day == date.day()) {
                QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(at).center());
                return;
            }
        }
    }
    // Throwing fails the test at once; returning quietly would let it go on as if a day had been
    // clicked.
    throw std::runtime_error("the calendar shows no such day");
}

// Picks the row of the code search's list whose first column is the code.
std::function<void(Dalmoret::CodeSearchListing &)> pickCode(const QString &code)
{
    // The handler runs later, while the modal list is open, so it keeps its own copy of the code
    // instead of a reference to the caller's string.
    return [code](Dalmoret::CodeSearchListing &list) {
        // Starts at 1 because row 0 is the grid's heading.
        for (int row = 1; row < list.grdList->rows(); ++row) {
            if (list.grdList->textMatrix(row, 0) == code) {
                testui::clickCell(*list.grdList, row, 0);
                testui::click(*list.cmdOK);
                return;
            }
        }
        ADD_FAILURE() << "no row for " << code.toStdString();
        // Closes the list although nothing was picked; otherwise the modal dialog would go on
        // waiting and the failure would never be reported.
        list.reject();
    };
}

} // namespace

TEST(ORSchedulePage, ShowsTheDaysAppointmentsInBothRoomsWithTheScheduleSettings)
{
    Page p;
    EXPECT_EQ(p.schedule().rooms(), QStringList({"OR ROOM 1", "OR ROOM 2"})) << "a closed room is not listed";
    EXPECT_EQ(p.schedule().dayStart(), QTime(6, 0));
    // The length is in minutes: 14 hours from 6:00 make a day that ends at 20:00.
    EXPECT_EQ(p.schedule().dayLength(), 14 * 60);
    EXPECT_EQ(p.schedule().increment(), 30);
    EXPECT_EQ(p.schedule().day(), kToday);
    ASSERT_EQ(p.schedule().appointmentCount(), p.appointmentsOn(kToday));
    // Collects the distinct rooms, so the final count of 2 means that each of the two rooms has at
    // least one appointment.
    QSet<QString> rooms;
    for (int i = 0; i < p.schedule().appointmentCount(); ++i) {
        const ScheduleAppointment &a = p.schedule().appointment(i);
        rooms << a.room;
        EXPECT_EQ(a.day, kToday);
        EXPECT_TRUE(a.text.startsWith("Patient Name :")) << a.text.toStdString();
        EXPECT_FALSE(p.page.Schedule1->appointmentRect(i).isEmpty()) << "drawn: " << a.text.toStdString();
    }
    EXPECT_EQ(rooms.size(), 2);
}

TEST(ORSchedulePage, RoomsAndDaySettingsAreReloadedAndKeptWhenTheSettingsRowIsMissing)
{
    Page p;
    // The settings were read once when Page was built. With their row gone, the second load has
    // nothing to apply and must leave 6:00 and 30 minutes standing.
    p.t.db().execute("DELETE FROM SCHEDULE.tbORApplication");
    p.t.db().execute("UPDATE SCHEDULE.tbORRoom SET Status = 'A' WHERE RoomID = 'OR3'");
    p.page.Get_ORRooms();
    EXPECT_EQ(p.schedule().rooms(), QStringList({"OR ROOM 1", "OR ROOM 2", "OR ROOM 3"})) << "cleared, not added to";
    EXPECT_EQ(p.schedule().dayStart(), QTime(6, 0)) << "no settings row: the control keeps its settings";
    EXPECT_EQ(p.schedule().increment(), 30);
}

TEST(ORSchedulePage, OnlyDaysOfTheServersMonthCanBeViewed)
{
    // The last two cases share the month number 12 with the server's date and differ only in the
    // year, so comparing months alone would let them through. January 2027 shows the reverse: a
    // smaller month number that is still later.
    struct Case
    {
        QDate clicked;
        const char *message;
    } cases[] = {
        {QDate(2026, 11, 15), "Can't view last month's schedule!"},
        {QDate(2027, 1, 5), "Can't view next month's schedule!"}, // January after December
        {QDate(2025, 12, 10), "Can't view last month's schedule!"}, // the same month a year before
        {QDate(2027, 12, 10), "Can't view next month's schedule!"},
    };
    for (const Case &c : cases) {
        Page p;
        // The page has to be on screen for the calendar's cells to have positions that a mouse
        // click can hit.
        testui::showActive(p.page);
        const int shown = p.schedule().appointmentCount();
        p.dialogs.expectMessage(c.message, {}, Dialogs::Icon::None);
        clickCalendarDay(*p.page.MonthView1, c.clicked);
        p.dialogs.verifyAllShown();
        // The click has already moved the selection when the page refuses it, so the page must put
        // back both the date and the month shown.
        EXPECT_EQ(p.page.MonthView1->selectedDate(), kToday) << c.message;
        EXPECT_EQ(p.page.MonthView1->monthShown(), 12);
        EXPECT_EQ(p.page.MonthView1->yearShown(), 2026);
        EXPECT_EQ(p.schedule().appointmentCount(), shown) << "the schedule keeps what it showed";
        EXPECT_TRUE(p.t.db().faults().callsOf("SCHEDULE..sp_Get_ORSCHEDULE").isEmpty());
    }
}

TEST(ORSchedulePage, ADayOfTheMonthShowsItsAppointmentsAndEmptiesTheRequest)
{
    Page p;
    testui::showActive(p.page);
    p.fillRequest();
    const QDate day(2026, 12, 14);
    clickCalendarDay(*p.page.MonthView1, day);
    EXPECT_EQ(p.schedule().day(), day);
    EXPECT_EQ(p.schedule().appointmentCount(), p.appointmentsOn(day));
    // The date goes out with a trailing blank, and the comparison is exact.
    EXPECT_EQ(p.t.db().faults().callsOf("SCHEDULE..sp_Get_ORSCHEDULE"), QList<ValueList>({{Value("12/14/2026 ")}}));
    for (ControlArray<TextBox> *boxes : {&p.page.txtOperation, &p.page.txtSurgeon, &p.page.txtAnesthesiologist})
        for (int i : {0, 1})
            EXPECT_TRUE(p.box(*boxes, i).text().isEmpty()) << boxes->name().toStdString() << i;
    EXPECT_TRUE(p.page.txtScheduleRemarks->toPlainText().isEmpty());
    EXPECT_EQ(p.page.cboStartTime->currentText(), "8:00:00 AM");
}

TEST(ORSchedulePage, TheRequestOffersTodayToSixDaysAheadFromThePresentHour)
{
    struct Case
    {
        // The start offered is the present hour with minutes and seconds dropped: 12:59:59 gives
        // "12:00:00 PM" and 23:45 gives "11:00:00 PM". For 0:30 it is "12:00:00 AM", which is not
        // among the list's entries, so the box has to accept text from outside its list.
        QTime now;
        const char *startText;
    } cases[] = {
        {QTime(8, 0), "8:00:00 AM"}, {QTime(0, 30), "12:00:00 AM"}, {QTime(12, 59, 59), "12:00:00 PM"},
        {QTime(13, 5), "1:00:00 PM"}, {QTime(23, 45), "11:00:00 PM"},
    };
    for (const Case &c : cases) {
        Page p;
        // Only the workstation's time is changed, not the database clock, so the reset is seen to
        // work from ServerNow.
        p.ws().ServerNow = QDateTime(kToday, c.now, Qt::UTC);
        p.page.Reset_ORScheduleEntry();
        QDateEdit &picker = *p.page.dtpSchedule[0];
        EXPECT_EQ(picker.date(), kToday);
        EXPECT_EQ(picker.minimumDate(), kToday);
        // Six days from December 31 cross into the next year, which catches arithmetic done on the
        // day number alone.
        EXPECT_EQ(picker.maximumDate(), QDate(2027, 1, 6));
        EXPECT_EQ(p.page.cboStartTime->currentText(), c.startText);
        // A date outside the range is pulled to the nearest bound, not ignored: January 7 becomes
        // January 6.
        picker.setDate(QDate(2027, 1, 7));
        EXPECT_EQ(picker.date(), QDate(2027, 1, 6)) << "no later than six days ahead";
        picker.setDate(QDate(2026, 12, 30));
        EXPECT_EQ(picker.date(), kToday) << "no earlier than today";
    }
    Page p;
    QStringList times;
    for (int i = 0; i < p.page.cboStartTime->count(); ++i)
        times << p.page.cboStartTime->itemText(i);
    // Entry i stands for hour i + 1, so index 10 is 11 AM, index 11 is noon and index 22 is 11 PM.
    // Midnight is not offered.
    EXPECT_EQ(times.size(), 23);
    EXPECT_EQ(times.first(), "1:00:00 AM");
    EXPECT_EQ(times[10], "11:00:00 AM");
    EXPECT_EQ(times[11], "12:00:00 PM");
    EXPECT_EQ(times.last(), "11:00:00 PM");
}

TEST(ORSchedulePage, TheStartIsCheckedAgainstTheScheduleDatabasesClock)
{
    struct Case
    {
        const char *what;
        QTime clock; // the schedule server's time at the save
        int daysAhead;
        QString start;
        // A start is accepted only if it is strictly later than the clock. 9:00:00 passes at
        // 8:59:59 and fails at 9:00:00.
        bool accepted;
    } cases[] = {
        {"the present hour, today", QTime(8, 0), 0, "8:00:00 AM", false},
        {"an hour ahead", QTime(8, 0), 0, "9:00:00 AM", true},
        {"one second ahead", QTime(8, 59, 59), 0, "9:00:00 AM", true},
        {"the same time counts as past", QTime(9, 0), 0, "9:00:00 AM", false},
        {"the clock moved on since the entry was reset", QTime(9, 30), 0, "9:00:00 AM", false},
        {"an early hour of a later day", QTime(23, 0), 1, "1:00:00 AM", true},
        {"a time typed in 24 hours", QTime(8, 0), 0, "14:30", true},
        {"not a time", QTime(8, 0), 1, "after lunch", false},
        {"no time", QTime(8, 0), 1, "", false},
        {"an hour past the day", QTime(8, 0), 1, "25:00:00", false},
        {"a date in the time box", QTime(8, 0), 1, "01/01/2027", false},
    };
    // The case with "01/01/2027" as a time guards against lenient parsing: read as a date it would
    // mean midnight of a later day and pass as being in the future.
    for (const Case &c : cases) {
        Page p;
        p.fillRequest(c.start);
        p.page.dtpSchedule[0]->setDate(kToday.addDays(c.daysAhead));
        const QDateTime clock(kToday, c.clock, Qt::UTC);
        // Set after Page was built at 8:00, so the entry was prepared with the older time and the
        // save alone meets the new one. In the 9:30 case a check against the older time would
        // still accept 9:00.
        p.t.database().clock().setFixed(clock);
        if (c.accepted)
            p.dialogs.expectMessage("Schedule Data Successfully Saved!", {}, Dialogs::Icon::None);
        else
            p.dialogs.expectMessage("Invalid Time of Operation", "Message", Dialogs::Icon::Critical);
        p.save();
        p.dialogs.verifyAllShown();
        EXPECT_EQ(p.ws().ServerNow, clock) << c.what << ": the time is renewed from the schedule database";
        // The clock is read once for each attempt, also when the start turns out not to be a time
        // at all.
        EXPECT_EQ(p.t.db().faults().callsOf(kClock).size(), 1) << c.what;
        EXPECT_EQ(p.saves().size(), c.accepted ? 1 : 0) << c.what;
        if (!c.accepted) {
            EXPECT_EQ(p.box(p.page.txtSurgeon, 0).text(), "1003") << c.what << ": the entry is kept";
        }
    }
}

TEST(ORSchedulePage, IncompleteDataIsNotSent)
{
    struct Case
    {
        const char *what;
        // The flags say which codes are present. The names at index 1 stay filled in every case,
        // so a save that looked at them would wrongly go ahead.
        bool procedure, surgeon, anesthesiologist;
    } cases[] = {
        {"no procedure", false, true, true},
        {"a surgeon but no anesthesiologist", true, true, false},
        {"no surgeon", true, false, true},
        {"nothing", false, false, false},
    };
    for (const Case &c : cases) {
        Page p;
        p.fillRequest();
        if (!c.procedure)
            p.page.txtOperation[0]->clear();
        if (!c.surgeon)
            p.page.txtSurgeon[0]->clear();
        // Two blanks instead of an empty box: a code made of blanks counts as missing.
        if (!c.anesthesiologist)
            p.page.txtAnesthesiologist[0]->setText("  ");
        p.dialogs.expectMessage("Can't Save Incomplete Data!", {}, Dialogs::Icon::None);
        p.save();
        p.dialogs.verifyAllShown();
        EXPECT_TRUE(p.saves().isEmpty()) << c.what;
        EXPECT_TRUE(p.t.db().faults().callsOf(kClock).isEmpty()) << c.what << ": stops before reading the time";
        EXPECT_EQ(p.page.txtScheduleRemarks->toPlainText(), "NPO after midnight") << c.what;
    }
}

TEST(ORSchedulePage, ACompleteRequestSendsItsElevenArgumentsAndAppearsInTheSchedule)
{
    Page p;
    testui::showActive(p.page);
    const int before = p.schedule().appointmentCount();
    // Only the procedure search opens a list, since "chole" matches more than one service. "1003"
    // and "1008" are complete codes that find their doctor directly, so no second dialog is
    // announced.
    p.dialogs.expectModal<Dalmoret::CodeSearchListing>(pickCode("OR-0102"));
    testui::type(p.box(p.page.txtOperation, 1), "chole");
    testui::click(*p.page.cmdProcedure);
    testui::type(p.box(p.page.txtSurgeon, 1), "1003");
    testui::press(p.box(p.page.txtSurgeon, 1), Qt::Key_Return);
    testui::type(p.box(p.page.txtAnesthesiologist, 1), "1008");
    testui::click(*p.page.Command2);
    p.page.cboStartTime->setCurrentIndex(p.page.cboStartTime->findText("6:00:00 PM"));
    testui::type(*p.page.txtScheduleRemarks, "For frozen section");
    // The names are read before the save because the reset that follows it empties the boxes.
    const QString surgeon = p.box(p.page.txtSurgeon, 1).text();
    const QString anesthesiologist = p.box(p.page.txtAnesthesiologist, 1).text();

    p.dialogs.expectMessage("Schedule Data Successfully Saved!", {}, Dialogs::Icon::None);
    p.save();
    p.dialogs.verifyAllShown();

    const QString description = "Patient Name :SANTOS ,MARIA LUISA Procedure :CHOLECYSTECTOMY, LAPAROSCOPIC Surgeon:"
                                + surgeon + " Anesthesiologist :" + anesthesiologist + " ";
    const QList<ValueList> saves = p.saves();
    ASSERT_EQ(saves.size(), 1);
    // The start is sent twice, as first and third argument. Doctors and procedure go as codes,
    // while their names travel only inside the description.
    EXPECT_EQ(saves[0], ValueList({"12/31/2026 6:00:00 PM", description, "12/31/2026 6:00:00 PM", "260400", "2001",
                                   "OR-0102", "1003", "1008", "0100001", "ZTK", "For frozen section"}));

    // The reset after the save shows the request among the day's appointments.
    ASSERT_EQ(p.schedule().appointmentCount(), before + 1);
    bool found = false;
    for (int i = 0; i < p.schedule().appointmentCount(); ++i) {
        const ScheduleAppointment &a = p.schedule().appointment(i);
        // The description is the link between the request sent and the appointment shown; the
        // demo's own entries are skipped by it.
        if (a.text != description)
            continue;
        found = true;
        EXPECT_EQ(a.start, QTime(18, 0));
        EXPECT_EQ(a.room, "OR ROOM 1") << "the first room free at six";
        EXPECT_EQ(a.category, "FOR CONFIRMATION");
    }
    EXPECT_TRUE(found);
    EXPECT_EQ(p.t.database().scalar("SELECT Remarks FROM SCHEDULE.tbORRequest WHERE IDNum = '260400'"),
              Value("For frozen section"));
    for (ControlArray<TextBox> *boxes : {&p.page.txtOperation, &p.page.txtSurgeon, &p.page.txtAnesthesiologist})
        for (int i : {0, 1})
            EXPECT_TRUE(p.box(*boxes, i).text().isEmpty());
    EXPECT_TRUE(p.page.txtScheduleRemarks->toPlainText().isEmpty());
}

TEST(ORSchedulePage, TheScheduleServerPutsARequestInTheFirstRoomFreeForItsHour)
{
    struct Case
    {
        QTime start;
        const char *room;
    } cases[] = {
        {QTime(9, 0), "OR2"},  // OR ROOM 1 busy from 9:30
        {QTime(11, 0), "OR1"}, // OR ROOM 2 busy until 11:30
        {QTime(12, 0), "OR1"}, // ends as OR ROOM 1's next operation begins
        {QTime(13, 30), "OR1"}, // both busy: the first room, to be sorted out at the desk
    };
    for (const Case &c : cases) {
        // No page is involved: the procedure is called directly. Each round has its own database,
        // because a request stored by an earlier round would occupy a room.
        TestDatabase db(TestDatabase::Contents::Demo);
        const QString start = values::formatDateTime(QDateTime(kToday, c.start, Qt::UTC), values::DateForm::DateTimeAmPm);
        db.db().call(kSave, {Value(start), Value("x"), Value(start), Value("260400"), Value("2001"), Value("OR-0101"),
                             Value("1003"), Value("1008"), Value("0100004"), Value("ZTK"), Value("")});
        EXPECT_EQ(db.scalar("SELECT RoomID FROM SCHEDULE.tbORSchedule WHERE Description = 'x'"), Value(c.room))
            << c.start.toString().toStdString();
        EXPECT_EQ(db.scalar("SELECT Length FROM SCHEDULE.tbORSchedule WHERE Description = 'x'"), Value(60));
    }
}

TEST(ORSchedulePage, AFailedSaveSaysSoAndKeepsTheEntry)
{
    // The clock fails before the request is sent, the save procedure while it is sent. Both must
    // end in the same message and leave the entry as it was.
    for (const QString &failing : {kClock, kSave}) {
        Page p;
        p.fillRequest();
        p.t.db().faults().failOnCall(failing, "The schedule server is not available.");
        p.dialogs.expectMessage("Error While Saving Operation Schedule  The schedule server is not available.", {},
                                Dialogs::Icon::None);
        p.save();
        p.dialogs.verifyAllShown();
        EXPECT_EQ(p.t.database().scalar("SELECT COUNT(*) FROM SCHEDULE.tbORRequest"), Value(0)) << failing.toStdString();
        EXPECT_EQ(p.box(p.page.txtOperation, 1).text(), "APPENDECTOMY");
        EXPECT_EQ(p.box(p.page.txtAnesthesiologist, 0).text(), "1008");
        EXPECT_EQ(p.page.cboStartTime->currentText(), "6:00:00 PM");
        EXPECT_EQ(p.page.txtScheduleRemarks->toPlainText(), "NPO after midnight");
    }
}

TEST(ORSchedulePage, ARequestWithNoPatientInTheChartsHeaderIsNotSent)
{
    Page p;
    p.chart.name = " ";
    // The hospital number stays filled, and the page must still refuse.
    p.chart.idNum = " ";
    p.fillRequest();
    p.dialogs.expectMessage("No patient is shown in the chart: nothing was saved.", {}, Dialogs::Icon::None);
    p.save();
    p.dialogs.verifyAllShown();
    EXPECT_TRUE(p.saves().isEmpty());
    EXPECT_EQ(p.t.database().scalar("SELECT COUNT(*) FROM SCHEDULE.tbORRequest"), Value(0));
    EXPECT_EQ(p.page.txtScheduleRemarks->toPlainText(), "NPO after midnight") << "the entry stays";
}

TEST(ORSchedulePage, NameBoxesOfDoctorsTakeCapitalsAndShowTheNamesWithoutBlanks)
{
    Page p;
    testui::showActive(p.page);
    // The stored names are padded on both sides. The page trims each part and joins them with "
    // ,", while the blank inside "MA. LOURDES" stays.
    p.t.database().insert("BUILD_FILE.tbCoDoctor", {{"DoctorID", Value("7001")}, {"LastName", Value("  DE GUZMAN  ")},
                                                    {"FirstName", Value(" MA. LOURDES  ")}, {"Specialty", Value("ANESTHESIOLOGY")}});
    TextBox &procedure = p.box(p.page.txtOperation, 1);
    testui::type(procedure, "chole");
    EXPECT_EQ(procedure.text(), "chole") << "the procedure box takes keys as typed";
    TextBox &name = p.box(p.page.txtAnesthesiologist, 1);
    name.setFocus();
    testui::type(name, "de guz");
    EXPECT_EQ(name.text(), "DE GUZ");

    name.clear();
    // A code typed into the name box works as a search: Enter replaces it with the doctor's name
    // and puts the code into the box at index 0.
    testui::type(name, "7001");
    testui::press(name, Qt::Key_Return);
    EXPECT_EQ(name.text(), "DE GUZMAN ,MA. LOURDES");
    EXPECT_EQ(p.box(p.page.txtAnesthesiologist, 0).text(), "7001");
    EXPECT_NE(QApplication::focusWidget(), &name) << "a doctor found by Enter moves the focus on";
}

TEST(ORSchedulePage, EnterSearchesAndALeftSearchChangesNothing)
{
    Page p;
    testui::showActive(p.page);
    TextBox &procedure = p.box(p.page.txtOperation, 1);
    procedure.setFocus();
    // The procedure box works the same way with a complete code. It differs from the doctors'
    // boxes only in where the focus goes afterwards.
    testui::type(procedure, "OR-0104");
    testui::press(procedure, Qt::Key_Return);
    EXPECT_EQ(procedure.text(), "HERNIORRHAPHY, INGUINAL");
    EXPECT_EQ(p.box(p.page.txtOperation, 0).text(), "OR-0104");
    EXPECT_EQ(QApplication::focusWidget(), &procedure) << "a procedure found by Enter keeps the focus";

    // Left without a choice: the boxes keep what they held.
    procedure.setText("chole");
    p.dialogs.expectModal<Dalmoret::CodeSearchListing>([](Dalmoret::CodeSearchListing &list) { testui::click(*list.cmdCancel); });
    testui::click(*p.page.cmdProcedure);
    EXPECT_EQ(procedure.text(), "chole");
    EXPECT_EQ(p.box(p.page.txtOperation, 0).text(), "OR-0104");

    TextBox &surgeon = p.box(p.page.txtSurgeon, 1);
    surgeon.setFocus();
    testui::type(surgeon, "zz");
    // No dialog is announced for this search. The code box stays empty, so a save would still
    // count the surgeon as missing.
    testui::press(surgeon, Qt::Key_Return); // no doctor: no list, nothing found
    EXPECT_EQ(surgeon.text(), "ZZ");
    EXPECT_TRUE(p.box(p.page.txtSurgeon, 0).text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), &surgeon) << "nothing found: the focus stays";
}

TEST(ORSchedulePage, TheProcedureListHoldsOnlyTheOperatingRoomsServices)
{
    Page p;
    // A service of another section whose name also begins with the text searched for; only the
    // section can keep it out of the list.
    p.t.database().insert("BUILD_FILE.tbCoOtherRevenue", {{"OtherRevenueID", Value("ZTK-01")},
                                                          {"OtherRevenue", Value("CHOLESTEROL COUNSELLING")},
                                                          {"OtherSectionID", Value("ZTK")}});
    // The code search belongs to the workstation and keeps its section between uses. It is left on
    // a different one here, so the page has to set "OR" itself before searching.
    p.ws().CodeSearch().setOtherSectionID("ZTK");
    QStringList listed;
    // Capturing by reference is sound because the list opens and closes within the click below,
    // while listed is still in scope.
    p.dialogs.expectModal<Dalmoret::CodeSearchListing>([&listed](Dalmoret::CodeSearchListing &list) {
        for (int row = 1; row < list.grdList->rows(); ++row)
            listed << list.grdList->textMatrix(row, 0);
        testui::click(*list.cmdCancel);
    });
    p.page.txtOperation[1]->setText("CHOLE");
    testui::click(*p.page.cmdProcedure);
    EXPECT_EQ(p.ws().CodeSearch().OtherSectionID(), "OR");
    EXPECT_EQ(listed, QStringList({"OR-0102", "OR-0103"}));
}

TEST(ORSchedulePage, AClickedAppointmentShowsItsDetailsUntilTheirExit)
{
    Page p;
    testui::showActive(p.page);
    EXPECT_FALSE(p.page.pictSchedule->isVisible());
    // Stays -1 if no appointment starts at 7:00, and the assertion then stops the test before -1
    // is used as an index.
    int first = -1;
    for (int i = 0; i < p.schedule().appointmentCount(); ++i)
        if (p.schedule().appointment(i).start == QTime(7, 0))
            first = i;
    ASSERT_GE(first, 0);
    // The click goes to the viewport because the schedule is a scrolling view and the
    // appointment's rectangle is measured there.
    QTest::mouseClick(p.page.Schedule1->viewport(), Qt::LeftButton, {},
                      p.page.Schedule1->appointmentRect(first).center());
    ASSERT_TRUE(p.page.pictSchedule->isVisible());
    const ScheduleAppointment &a = p.schedule().appointment(first);
    EXPECT_EQ(p.page.txtScheduleRoom[2]->text(), "OR ROOM 1");
    EXPECT_EQ(p.page.txtDuration[5]->text(), "12/31/2026");
    // The details show the hour with a leading zero, unlike the list of start times, where the
    // same hour reads "7:00:00 AM".
    EXPECT_EQ(p.page.txtDuration[2]->text(), "07:00:00 AM");
    EXPECT_EQ(p.page.txtDuration[3]->text(), "120");
    EXPECT_EQ(p.page.txtDurationDetails->toPlainText(), a.text);
    // The details text is a separate multi-line member, yet it carries the object name of index 4,
    // beside the indexes 2, 3 and 5 read from the array above.
    EXPECT_EQ(p.page.txtDurationDetails->objectName(), "txtDuration(4)");
    testui::saveScreenshot(p.page, "ORSchedulePage");

    // A reset empties the request entry, but the details panel is not part of that entry.
    p.page.Reset_ORScheduleEntry();
    EXPECT_TRUE(p.page.pictSchedule->isVisible()) << "only its Exit hides it";
    testui::click(*p.page.cmdSaveSchedule[2]);
    EXPECT_FALSE(p.page.pictSchedule->isVisible());
}

TEST(ORSchedulePage, ExitClosesTheChart)
{
    Page p;
    testui::click(*p.page.cmdSaveSchedule[1]);
    EXPECT_EQ(p.chart.closed, 1);
}

TEST(ORSchedulePage, AFailedLoadSaysSoAndThePageGoesOn)
{
    Page p;
    p.t.db().faults().failOnCall("SCHEDULE..sp_Get_ORSCHEDULE", "Timeout expired.");
    p.dialogs.expectMessage("Error While Loading Operation Schedule  Timeout expired.", {}, Dialogs::Icon::None);
    p.fillRequest();
    p.page.Reset_ORScheduleEntry();
    p.dialogs.verifyAllShown();
    // After a failed load the day shows no appointments, so those of an earlier load cannot be
    // mistaken for current ones. The rooms behave differently: when their load fails, the previous
    // list stays.
    EXPECT_EQ(p.schedule().appointmentCount(), 0);
    EXPECT_TRUE(p.box(p.page.txtSurgeon, 0).text().isEmpty()) << "the reset still empties the entry";

    p.t.db().faults().failOnCall("SCHEDULE..sp_List_ORRooms", "Timeout expired.");
    p.dialogs.expectMessage("Error While Loading Operating Rooms  Timeout expired.", {}, Dialogs::Icon::None);
    p.page.Get_ORRooms();
    p.dialogs.verifyAllShown();
    EXPECT_EQ(p.schedule().rooms().size(), 2) << "the rooms shown stay";
}
