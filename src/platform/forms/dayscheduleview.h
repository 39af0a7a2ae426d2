// One day's appointments by room, read-only: the rooms of the model side by
// side as columns, the day's hours down the left in rows of the scheduling
// increment, each appointment a box in its room's column from its start for
// its length. Appointments that overlap in one room share the column side
// by side. The day and the room names stay in view while the body scrolls.
//
// A click on an appointment selects it and raises appointmentSelected with
// its index in the model, every time, also for the one already selected;
// a click elsewhere only clears the selection. Nothing the user does adds,
// moves or changes an appointment.
//
//     auto *view = new DayScheduleView("Schedule1", page);
//     view->model().addRoom("Room 1");
//     connect(view, &DayScheduleView::appointmentSelected, [view](int i) {
//         show(view->model().appointment(i).text);
//     });
#pragma once

#include "dayschedulemodel.h"

#include <QAbstractScrollArea>
#include <QFont>
#include <QList>

class QPainter;

class DayScheduleView : public QAbstractScrollArea
{
    Q_OBJECT
public:
    explicit DayScheduleView(QWidget *parent = nullptr);
    DayScheduleView(const QString &name, QWidget *parent);

    DayScheduleModel &model() const { return *m_model; }

    // The least width of a room column (columns widen to fill the view) and
    // the height of one time row, in pixels.
    void setColumnWidth(int pixels);
    int columnWidth() const { return m_columnWidth; }
    void setRowHeight(int pixels);
    int rowHeight() const { return m_rowHeight; }

    // Appointment texts; the hour labels; the day and the room names.
    void setItemFont(const QFont &font);
    void setTimeFont(const QFont &font);
    void setHeadingFont(const QFont &font);

    // The appointment last clicked, -1 when none is.
    int selectedIndex() const { return m_selected; }
    // The appointment's box in viewport coordinates, cut to the day's hours;
    // empty when it is not drawn (another day, a room not in the list, wholly
    // outside the day's hours).
    QRect appointmentRect(int index) const;
    // The appointment drawn at a viewport position, -1 for none.
    int appointmentAt(const QPoint &pos) const;
    // The cell of a room column and a time row, in viewport coordinates.
    QRect slotRect(int room, int slot) const;

    QSize sizeHint() const override;

signals:
    void appointmentSelected(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    // Where an appointment goes: its column, its share of the column, and
    // its stretch in minutes after the day's start.
    struct Placement
    {
        int column = -1;
        int lane = 0;
        int lanes = 1;
        int from = 0;
        int to = 0;
    };

    void relayout();
    void placeAppointments();
    int timeColumnWidth() const;
    int titleHeight() const;
    int headerHeight() const;
    int shownColumnWidth() const;
    // Where the first column and the first row begin, scrolling included.
    int bodyLeft() const;
    int bodyTop() const;
    int yOfMinute(int minute) const;

    void paintBody(QPainter &p) const;
    void paintAppointment(QPainter &p, int index) const;
    void paintTimes(QPainter &p) const;
    void paintHeadings(QPainter &p) const;

    DayScheduleModel *m_model;
    QList<Placement> m_places;
    int m_columnWidth = 150;
    int m_rowHeight = 24;
    QFont m_itemFont, m_timeFont, m_headingFont;
    int m_selected = -1;
};
