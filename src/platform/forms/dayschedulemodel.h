// What a day-schedule view shows: a list of rooms, the day's settings (when
// it starts, how long it lasts, the length of one time row) and a list of
// appointments, each in one room for a stretch of one day. The model only
// holds them; DayScheduleView draws them and lets the user pick one.
//
//     model.clearRooms();
//     model.addRoom("Room 1");
//     model.setDaySettings(QTime(7, 0), 12 * 60, 30);
//     model.addAppointment({"", day, "Room 1", QTime(9, 0), 90, "Appendectomy", "ELECTIVE"});
//
// Lengths, the day's length and the increment are in minutes. Every change
// raises changed() once.
#pragma once

#include <QDate>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QTime>

struct ScheduleAppointment
{
    QString key;
    QDate day;
    QString room;
    QTime start;
    int length = 0; // minutes
    QString text;
    QString category;
};

class DayScheduleModel : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Rooms, in the order they were added (the columns, left to right).
    void clearRooms();
    void addRoom(const QString &name);
    const QStringList &rooms() const { return m_rooms; }
    // The column of a room name (blanks around it and case do not count),
    // -1 for a room not in the list.
    int roomIndex(const QString &name) const;

    // A day length or increment below one minute is taken as one minute.
    void setDaySettings(const QTime &dayStart, int dayLength, int increment);
    QTime dayStart() const { return m_dayStart; }
    int dayLength() const { return m_dayLength; }
    int increment() const { return m_increment; }
    // The time rows: the day's length in increments, a part row counting as one.
    int slotCount() const;
    // Minutes after midnight at which the row begins (may pass 24 hours).
    int slotMinute(int slot) const;

    // The day whose appointments are shown.
    void setDay(const QDate &day);
    QDate day() const { return m_day; }

    void clearAppointments();
    // Returns the appointment's index.
    int addAppointment(const ScheduleAppointment &appointment);
    int appointmentCount() const { return int(m_appointments.size()); }
    const ScheduleAppointment &appointment(int index) const { return m_appointments[index]; }

signals:
    void changed();
    // Raised by clearAppointments() before changed(): indexes held by a
    // view no longer mean anything.
    void appointmentsCleared();

private:
    QStringList m_rooms;
    QTime m_dayStart{8, 0};
    int m_dayLength = 10 * 60;
    int m_increment = 30;
    QDate m_day;
    QList<ScheduleAppointment> m_appointments;
};
