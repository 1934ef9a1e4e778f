/*
 * Runs the owning link's macro loop on a thread of its own, using the parameters stored before
 * start(). requestStop sets the atomic flag and wakes any sleepFor while holding the same mutex,
 * so a stop that comes between the flag check and the wait still ends the wait.
 */
#include "device/playMacroThread.h"

#include "device/DDeviceKeyboardLink.h"

#include <QDeadlineTimer>

playMacroThread::playMacroThread(DDeviceKeyboardLink *owner)
    : QThread(nullptr)
    , m_owner(owner)
{
}

void playMacroThread::setPlayParameters(int mode, int count, int macroIndex)
{
    m_mode = mode;
    m_count = count;
    m_macroIndex = macroIndex;
}

void playMacroThread::requestStop()
{
    QMutexLocker locker(&m_sleepLock);
    m_stop = true;
    m_wake.wakeAll();
}

void playMacroThread::clearStopRequest()
{
    m_stop = false;
}

bool playMacroThread::sleepFor(int ms)
{
    QMutexLocker locker(&m_sleepLock);
    QDeadlineTimer deadline(ms, Qt::PreciseTimer);
    // Spurious wake-ups go back to sleep for what is left.
    while (!m_stop.load()) {
        // wait returns false when the deadline passes, which ends the sleep; true means something
        // woke it, and the loop checks the flag again.
        if (!m_wake.wait(&m_sleepLock, deadline))
            break;
    }
    return !m_stop.load();
}

void playMacroThread::run()
{
    if (m_owner)
        m_owner->runMacroLoop(m_mode, m_count, m_macroIndex);
}
