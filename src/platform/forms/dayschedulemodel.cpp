/*
 * Stores rooms, day settings and appointments, and emits changed() once the new state is in place.
 * Appointments name their room as text that roomIndex looks up on request, so rooms and
 * appointments can be filled in either order.
 */
#include "dayschedulemodel.h"

#include <algorithm>

void DayScheduleModel::clearRooms()
{
    m_rooms.clear();
    emit changed();
}

void DayScheduleModel::addRoom(const QString &name)
{
    m_rooms << name;
    emit changed();
}

int DayScheduleModel::roomIndex(const QString &name) const
{
    const QString wanted = name.trimmed();
    for (int i = 0; i < m_rooms.size(); ++i)
        if (m_rooms[i].trimmed().compare(wanted, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void DayScheduleModel::setDaySettings(const QTime &dayStart, int dayLength, int increment)
{
    // Seconds are dropped and an invalid time becomes midnight. Keeping the increment at 1 or more
    // protects the division in slotCount.
    m_dayStart = dayStart.isValid() ? QTime(dayStart.hour(), dayStart.minute()) : QTime(0, 0);
    m_dayLength = std::max(1, dayLength);
    m_increment = std::max(1, increment);
    emit changed();
}

// Rounds up: 100 minutes in rows of 30 give (100 + 29) / 30 = 4 rows.
int DayScheduleModel::slotCount() const { return (m_dayLength + m_increment - 1) / m_increment; }

int DayScheduleModel::slotMinute(int slot) const
{
    return m_dayStart.hour() * 60 + m_dayStart.minute() + slot * m_increment;
}

void DayScheduleModel::setDay(const QDate &day)
{
    m_day = day;
    emit changed();
}

void DayScheduleModel::clearAppointments()
{
    m_appointments.clear();
    emit appointmentsCleared();
    emit changed();
}

int DayScheduleModel::addAppointment(const ScheduleAppointment &appointment)
{
    m_appointments << appointment;
    emit changed();
    return int(m_appointments.size()) - 1;
}
