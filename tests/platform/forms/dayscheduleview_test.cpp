/*
 * Checks how a day's settings and appointments become rows, room columns and boxes, and how a
 * click on the painted day finds its appointment again. The view tests build a Schedule, add
 * appointments through the view's model and keep the index they get back, which then names the
 * appointment in appointmentRect, selectedIndex and the selection signal. Boxes are compared with
 * slotRect cells rather than with fixed pixels, so a change of row height or margins need not
 * break them. Tests that click show the window first.
 */
#include "platform/forms/dayscheduleview.h"
#include "support/forms/controls.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// The last day of a year, so kDay.addDays(1) in the tests is 1 January 2027.
const QDate kDay(2026, 12, 31);

// Two rooms, the day from 7:00 AM for twelve hours in half-hour rows of 24
// pixels, in a view big enough to show it all unless a test shrinks it.
struct Schedule
{
    Schedule()
    {
        view.resize(600, 800);
        DayScheduleModel &m = view.model();
        m.addRoom("Room 1");
        m.addRoom("Room 2");
        // Row r starts at 7:00 plus 30 * r minutes, so rows 0 to 23 run from 7:00 AM to 6:30 PM;
        // the row numbers in the tests are counted from these settings.
        m.setDaySettings(QTime(7, 0), 12 * 60, 30);
        m.setDay(kDay);
    }

    int add(const QString &room, QTime start, int length, const QString &text = "Appendectomy",
            const QDate &day = kDay)
    {
        return view.model().addAppointment({"", day, room, start, length, text, ""});
    }

    // Takes viewport coordinates, the same ones appointmentRect and slotRect answer in, so a test
    // can pass a point of such a box without mapping it.
    void clickAt(const QPoint &pos) { QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, pos); }

    DayScheduleView view;
};

} // namespace

TEST(DayScheduleModel, TimeRowsFollowTheDaySettings)
{
    struct Case
    {
        QTime start;
        int length, increment;
        // Minutes since midnight; lastMinute is where the last row starts, not where the day ends.
        // For 8:00 with 100 minutes in steps of 30 the fourth row starts at 9:30, although the day
        // is over at 9:40.
        int rows, firstMinute, lastMinute;
    } cases[] = {
        {QTime(7, 0), 720, 30, 24, 7 * 60, 18 * 60 + 30},
        {QTime(6, 0), 60, 15, 4, 6 * 60, 6 * 60 + 45},
        {QTime(8, 0), 100, 30, 4, 8 * 60, 9 * 60 + 30}, // a part row counts as a row
        {QTime(0, 0), 24 * 60, 60, 24, 0, 23 * 60},
        {QTime(9, 0), 10, 0, 10, 9 * 60, 9 * 60 + 9}, // no increment: one minute
    };
    for (const Case &c : cases) {
        DayScheduleModel m;
        m.setDaySettings(c.start, c.length, c.increment);
        EXPECT_EQ(m.slotCount(), c.rows) << c.start.toString().toStdString() << " " << c.length;
        EXPECT_EQ(m.slotMinute(0), c.firstMinute);
        EXPECT_EQ(m.slotMinute(m.slotCount() - 1), c.lastMinute);
    }
}

TEST(DayScheduleView, AnAppointmentSpansItsLengthInItsRoomsColumn)
{
    Schedule s;
    const int i = s.add("Room 2", QTime(9, 0), 90);
    const QRect box = s.view.appointmentRect(i);
    // An empty box intersects nothing, so without this stop the two EXPECT_FALSE checks below
    // would pass for an appointment that isn't drawn.
    ASSERT_FALSE(box.isEmpty());
    // 9:00 is the fifth half-hour row; 90 minutes are three rows.
    EXPECT_TRUE(s.view.slotRect(1, 4).contains(box.topLeft())) << "starts in the 9:00 row of Room 2";
    // QRect's bottomRight is the last pixel inside the box, so an appointment ending at 10:30 ends
    // in row 6 and leaves row 7, which starts at 10:30, untouched.
    EXPECT_TRUE(s.view.slotRect(1, 6).contains(box.bottomRight())) << "ends in the 10:00 row";
    EXPECT_FALSE(s.view.slotRect(1, 7).intersects(box));
    EXPECT_FALSE(s.view.slotRect(0, 5).intersects(box)) << "nothing in Room 1";
}

TEST(DayScheduleView, DrawsOnlyWhatFallsInTheDayAndItsRooms)
{
    Schedule s;
    // The day runs from 7:00 to 19:00. 6:00 plus 90 minutes leaves the part from 7:00 to 7:30, row
    // 0; 18:30 plus 120 minutes is cut at 19:00, row 23. An appointment starting at 19:00 exactly
    // is already outside.
    struct Case
    {
        const char *what;
        QString room;
        QTime start;
        int length;
        QDate day;
        bool shown;
        int firstRow, lastRow; // rows of Room 1 the box covers when shown
    } cases[] = {
        {"room named with other case and blanks", " room 1 ", QTime(8, 0), 30, kDay, true, 2, 2},
        {"another day", "Room 1", QTime(8, 0), 60, kDay.addDays(1), false, 0, 0},
        {"a room not in the list", "Room 9", QTime(8, 0), 60, kDay, false, 0, 0},
        {"wholly before the day starts", "Room 1", QTime(5, 0), 60, kDay, false, 0, 0},
        {"wholly after the day ends", "Room 1", QTime(19, 0), 60, kDay, false, 0, 0},
        {"no length", "Room 1", QTime(8, 0), 0, kDay, false, 0, 0},
        {"begun before the day starts", "Room 1", QTime(6, 0), 90, kDay, true, 0, 0},
        {"running past the day's end", "Room 1", QTime(18, 30), 120, kDay, true, 23, 23},
    };
    for (const Case &c : cases) {
        // The schedule is shared by the cases; an appointment left over from the previous one
        // could take part of the column.
        s.view.model().clearAppointments();
        const int i = s.view.model().addAppointment({"", c.day, c.room, c.start, c.length, "x", ""});
        const QRect box = s.view.appointmentRect(i);
        EXPECT_EQ(!box.isEmpty(), c.shown) << c.what;
        if (!c.shown || box.isEmpty())
            continue;
        EXPECT_TRUE(s.view.slotRect(0, c.firstRow).contains(box.topLeft())) << c.what;
        EXPECT_TRUE(s.view.slotRect(0, c.lastRow).contains(box.bottomRight())) << c.what;
    }
}

TEST(DayScheduleView, OverlappingAppointmentsShareTheirColumnSideBySide)
{
    Schedule s;
    const int first = s.add("Room 1", QTime(8, 0), 120);
    const int second = s.add("Room 1", QTime(9, 0), 60);
    // 8:00 to 10:00 and 9:00 to 10:00 overlap; 13:00 to 14:00 meets neither, so it must not be
    // narrowed by them.
    const int later = s.add("Room 1", QTime(13, 0), 60);
    const QRect column = s.view.slotRect(0, 0);
    const QRect a = s.view.appointmentRect(first), b = s.view.appointmentRect(second), c = s.view.appointmentRect(later);
    EXPECT_FALSE(a.intersects(b));
    EXPECT_LT(a.right(), b.left());
    for (const QRect &r : {a, b, c}) {
        EXPECT_GE(r.left(), column.left());
        EXPECT_LE(r.right(), column.right());
    }
    EXPECT_GT(c.width(), column.width() * 3 / 4) << "an appointment alone at its time takes the whole column";
    EXPECT_LT(a.width(), column.width() / 2 + 1);
}

TEST(DayScheduleView, AClickOnAnAppointmentSelectsItEveryTime)
{
    Schedule s;
    testui::showActive(s.view);
    s.add("Room 1", QTime(8, 0), 60, "Cholecystectomy");
    const int hernia = s.add("Room 2", QTime(10, 0), 30, "Herniorrhaphy");
    QSignalSpy selected(&s.view, &DayScheduleView::appointmentSelected);

    s.clickAt(s.view.appointmentRect(hernia).center());
    s.clickAt(s.view.appointmentRect(hernia).center());
    ASSERT_EQ(selected.size(), 2) << "clicking the selected one again raises the event again";
    EXPECT_EQ(selected[0][0].toInt(), hernia);
    EXPECT_EQ(s.view.selectedIndex(), hernia);
    EXPECT_EQ(s.view.model().appointment(s.view.selectedIndex()).text, "Herniorrhaphy");

    // Row 10 is 12:00, when Room 1 is free: the click gives up the selection without a signal.
    s.clickAt(s.view.slotRect(0, 10).center());
    EXPECT_EQ(selected.size(), 2) << "an empty time raises nothing";
    EXPECT_EQ(s.view.selectedIndex(), -1);

    // Selects again first, because the click on the empty time has already set the index to -1 and
    // clearing would prove nothing.
    s.clickAt(s.view.appointmentRect(hernia).center());
    s.view.model().clearAppointments();
    EXPECT_EQ(s.view.selectedIndex(), -1) << "a cleared list leaves nothing selected";
}

TEST(DayScheduleView, ClicksFindTheAppointmentUnderThePointerAfterScrolling)
{
    Schedule s;
    // Too low for the 24 rows, so the vertical scroll bar gets a range to move in.
    s.view.resize(400, 260);
    testui::showActive(s.view);
    const int early = s.add("Room 1", QTime(7, 0), 60, "Early");
    const int late = s.add("Room 1", QTime(16, 0), 60, "Late");
    QSignalSpy selected(&s.view, &DayScheduleView::appointmentSelected);

    s.view.verticalScrollBar()->setValue(s.view.verticalScrollBar()->maximum());
    const QRect box = s.view.appointmentRect(late);
    ASSERT_TRUE(s.view.viewport()->rect().contains(box.center())) << "scrolled into view";
    s.clickAt(box.center());
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected[0][0].toInt(), late);

    // One row down, the early one's first half lies under the fixed room
    // headings: a click there is on the headings, one below on the appointment.
    s.view.verticalScrollBar()->setValue(s.view.rowHeight());
    const QRect partly = s.view.appointmentRect(early);
    // With row 0 scrolled away, the top of row 1 is where the headings end. The early appointment
    // covers rows 0 and 1, so its box reaches to both sides of this line, and the two clicks lie
    // eight pixels apart.
    const int headingsEnd = s.view.slotRect(0, 1).top();
    ASSERT_LT(partly.top(), headingsEnd);
    s.clickAt(QPoint(partly.center().x(), headingsEnd - 4));
    EXPECT_EQ(selected.size(), 1) << "the headings hide what scrolled under them";
    s.clickAt(QPoint(partly.center().x(), headingsEnd + 4));
    ASSERT_EQ(selected.size(), 2);
    EXPECT_EQ(selected[1][0].toInt(), early);
}

// The fonts a screen gives the view: the hour labels fit their column in
// the large bold font, the rooms share the width, the overlapping pair of
// Room 2 stands side by side, the clicked appointment is the selected one.
TEST(DayScheduleView, TheScreensFontsFitAndTheDayReadsAsPainted)
{
    Schedule s;
    // Fourteen hours in half-hour rows make 28 rows, the last at 7:30 PM, which is why that label
    // is among those measured below.
    s.view.model().setDaySettings(QTime(6, 0), 14 * 60, 30);
    s.view.setItemFont(QFont("Courier New", 8));
    QFont time("Arial", 12);
    time.setBold(true);
    s.view.setTimeFont(time);
    s.view.setHeadingFont(QFont("Arial", 10));
    s.view.resize(560, 720);
    s.view.model().addAppointment({"", kDay, "Room 1", QTime(7, 30), 120, "Laparoscopic cholecystectomy", "ELECTIVE"});
    s.view.model().addAppointment({"", kDay, "Room 2", QTime(8, 0), 60, "Herniorrhaphy", ""});
    s.view.model().addAppointment({"", kDay, "Room 2", QTime(8, 30), 90, "Excision of mass", "URGENT"});
    testui::showActive(s.view);
    s.clickAt(s.view.appointmentRect(0).center());
    EXPECT_EQ(s.view.selectedIndex(), 0);

    // The time column starts at the viewport's left edge, so the left edge of the first room is
    // also its width.
    const int timeColumn = s.view.slotRect(0, 0).left();
    for (const char *hour : {"6:00 AM", "10:00 AM", "12:00 PM", "7:30 PM"})
        EXPECT_LE(QFontMetrics(time).horizontalAdvance(QString::fromLatin1(hour)), timeColumn) << hour;
    const QRect room1 = s.view.slotRect(0, 0), room2 = s.view.slotRect(1, 0);
    EXPECT_EQ(room1.width(), room2.width());
    EXPECT_GE(room2.right(), s.view.viewport()->width() - 2) << "the rooms fill the width";
    EXPECT_GE(room1.height(), QFontMetrics(s.view.font()).height());
    const QRect cholecystectomy = s.view.appointmentRect(0), herniorrhaphy = s.view.appointmentRect(1),
                excision = s.view.appointmentRect(2);
    EXPECT_TRUE(cholecystectomy.left() >= room1.left() && cholecystectomy.right() <= room1.right());
    for (const QRect &r : {herniorrhaphy, excision})
        EXPECT_TRUE(r.left() >= room2.left() && r.right() <= room2.right() + 1);
    EXPECT_FALSE(herniorrhaphy.intersects(excision));
    EXPECT_TRUE(s.view.viewport()->rect().contains(excision));
    testui::saveScreenshot(s.view, "dayscheduleview");
}
