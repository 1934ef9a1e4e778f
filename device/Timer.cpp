/*
 * Wraps a precise QTimer that is created on the first start and re-emitted as sigTimeout; start
 * and stop keep the created flag in step with whether a start is in effect.
 */
#include "device/Timer.h"

#include <QTimer>

Timer::Timer(QObject *parent)
    : QObject(parent)
{
}

void Timer::start(int timeInterval)
{
    if (!m_timer) {
        m_timer = new QTimer(this);
        m_timer->setTimerType(Qt::PreciseTimer);
        connect(m_timer, &QTimer::timeout, this, &Timer::sigTimeout);
    }
    m_timer->start(timeInterval);
    m_timerId = static_cast<unsigned>(m_timer->timerId());
    m_isCreated = true;
}

void Timer::stop()
{
    // A stop before any start finds no timer id and only clears the flags.
    if (m_timerId != 0 && m_timer)
        m_timer->stop();
    m_timerId = 0;
    m_isCreated = false;
}

bool Timer::GetIsCreateFlag()
{
    return m_isCreated;
}
