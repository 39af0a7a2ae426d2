/*
 * Derives the time from the current mode, holding one mutex for reads and changes so that no
 * reader meets a new mode with the old moment or offset.
 */
#include "serverclock.h"

#include "platform/values/datetimes.h"

QDateTime ServerClock::now() const
{
    std::lock_guard lock(m_mutex);
    const QDateTime system = values::naive(QDateTime::currentDateTime());
    switch (m_mode) {
    case Mode::Fixed:
        return m_fixed;
    case Mode::Offset:
        return system.addMSecs(m_offsetMs);
    case Mode::System:
        break;
    }
    return system;
}

void ServerClock::setFixed(const QDateTime &moment)
{
    std::lock_guard lock(m_mutex);
    m_mode = Mode::Fixed;
    m_fixed = values::naive(moment);
}

void ServerClock::setRunningFrom(const QDateTime &moment)
{
    std::lock_guard lock(m_mutex);
    m_mode = Mode::Offset;
    // Set to 10:00 while the machine says 09:00, this keeps 3600000 ms.
    m_offsetMs = values::naive(QDateTime::currentDateTime()).msecsTo(values::naive(moment));
}

void ServerClock::useSystemTime()
{
    std::lock_guard lock(m_mutex);
    m_mode = Mode::System;
}
