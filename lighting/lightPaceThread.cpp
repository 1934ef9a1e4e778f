#include "lighting/lightPaceThread.h"

lightPaceThread::lightPaceThread(int intervalMs, QObject *parent)
    : QThread(parent)
    , m_intervalMs(intervalMs)
{
    connect(this, &QThread::finished, this, &lightPaceThread::onRunEnded, Qt::QueuedConnection);
}

lightPaceThread::~lightPaceThread()
{
    stopAndWait();
}

void lightPaceThread::setRunning(bool running)
{
    // Under the lock, so a held loop cannot miss the end of its run.
    QMutexLocker locker(&m_holdLock);
    m_running = running;
    m_holdChanged.wakeAll();
}

void lightPaceThread::setHeld(bool held)
{
    QMutexLocker locker(&m_holdLock);
    m_held = held;
    m_holdChanged.wakeAll();
}

void lightPaceThread::setQuiet(bool quiet)
{
    QMutexLocker locker(&m_holdLock);
    m_quiet = quiet;
    m_holdChanged.wakeAll();
}

void lightPaceThread::waitWhileHeld()
{
    QMutexLocker locker(&m_holdLock);
    while ((m_held || m_quiet) && m_running)
        m_holdChanged.wait(&m_holdLock);
}

void lightPaceThread::startPacing()
{
    setRunning(true);
    if (!isRunning())
        start(QThread::InheritPriority);
}

void lightPaceThread::stopPacing()
{
    setRunning(false);
}

void lightPaceThread::stopAndWait()
{
    setRunning(false);
    wait();
}

void lightPaceThread::run()
{
    while (m_running) {
        waitWhileHeld();
        if (!m_running)
            break;
        QThread::msleep(static_cast<unsigned long>(m_intervalMs.load()));
        if (!m_running)
            break;
        if (!m_held && !m_quiet)
            emit sigTick();
    }
}

void lightPaceThread::onRunEnded()
{
    // Started again while the loop was already on its way out. A start that
    // came after the loop had ended runs a new loop already: waiting for that
    // one would block for good, so the wait only covers the old loop's last
    // moments.
    if (m_running && (!isRunning() || wait(20)))
        start(QThread::InheritPriority);
}
