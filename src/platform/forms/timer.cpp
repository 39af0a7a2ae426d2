#include "timer.h"

Timer::Timer(const QString &name, int intervalMs, QObject *parent, std::function<void()> handler)
    : QTimer(parent), m_handler(std::move(handler))
{
    setObjectName(name);
    setInterval(intervalMs);
    connect(this, &QTimer::timeout, this, &Timer::tick);
}

void Timer::setEnabled(bool on)
{
    // Started with no interval, a QTimer would tick at every turn of the
    // event loop.
    m_enabledWithoutInterval = on && interval() <= 0;
    if (on && !m_enabledWithoutInterval)
        start();
    else
        stop();
}

void Timer::tick()
{
    if (m_handler)
        m_handler();
}
