// The database server's clock, which GETDATE() reads. Tests and the demo can
// set it to a fixed moment or shift it; otherwise it is the machine's time.
#pragma once

#include <QDateTime>
#include <mutex>

class ServerClock
{
public:
    QDateTime now() const;
    // The clock stands still at this moment.
    void setFixed(const QDateTime &moment);
    // The clock runs, showing this moment now.
    void setRunningFrom(const QDateTime &moment);
    void useSystemTime();

private:
    mutable std::mutex m_mutex;
    enum class Mode { System, Fixed, Offset } m_mode = Mode::System;
    QDateTime m_fixed;
    qint64 m_offsetMs = 0;
};
