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
    // Started again while the loop was already on its way out.
    if (m_running) {
        wait();
        start(QThread::InheritPriority);
    }
}
