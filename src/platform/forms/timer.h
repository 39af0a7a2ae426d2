// A timer of a window: off until enabled, its tick an ordinary handler that
// a test may run directly with tick(). Enabling starts the interval afresh;
// it keeps ticking while a modal window is open, as every timer does. A
// timer without an interval (0) may be enabled but never ticks.
//
//     tmrComm = new Timer("tmrComm", 5000, this, [this] { tmrComm_Timer(); });
//     tmrComm->setEnabled(true);
#pragma once

#include <QTimer>
#include <functional>

class Timer : public QTimer
{
    Q_OBJECT
public:
    Timer(const QString &name, int intervalMs, QObject *parent, std::function<void()> handler);

    void setEnabled(bool on);
    bool isEnabled() const { return isActive() || m_enabledWithoutInterval; }
    // Runs the tick handler now, as the timer would.
    void tick();

private:
    std::function<void()> m_handler;
    bool m_enabledWithoutInterval = false;
};
