#include "ui/mainwidget/devicePage/lightDeal/lightPaceThread.h"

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

void lightPaceThread::startPacing()
{
    m_running = true;
    if (!isRunning())
        start(QThread::InheritPriority);
}

void lightPaceThread::stopPacing()
{
    m_running = false;
}

void lightPaceThread::stopAndWait()
{
    m_running = false;
    wait();
}

void lightPaceThread::run()
{
    while (m_running) {
        QThread::msleep(static_cast<unsigned long>(m_intervalMs.load()));
        if (!m_running)
            break;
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
