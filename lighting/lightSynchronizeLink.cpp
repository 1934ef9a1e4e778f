/*
 * Carries the light synchronize state to the device and starts and stops frame streaming.
 * setSynchronize sets the on flag and raises reportDue, and while on a timer raises it again every
 * 3 s; sendReport writes the report for the flag as it stands when called. startSending and
 * stopping pace the send thread and keep the view watcher in step with the stream.
 */
#include "lighting/lightSynchronizeLink.h"

#include "device/MainHidInterFace.h"
#include "lighting/keyLightFrameSender.h"
#include "lighting/lightPaceThread.h"
#include "lighting/lightViewWatcher.h"

#include <QDebug>
#include <QTimer>

namespace {

constexpr int synchronizeRepeatMs = 3000;

} // namespace

lightSynchronizeLink::lightSynchronizeLink(lightPaceThread *sendThread, lightViewWatcher *view, QObject *parent)
    : QObject(parent)
    , m_sendThread(sendThread)
    , m_view(view)
    , m_repeat(new QTimer(this))
{
    connect(m_repeat, &QTimer::timeout, this, &lightSynchronizeLink::reportDue);
}

void lightSynchronizeLink::setSynchronize(bool on)
{
    if (on) {
        m_on = true;
        emit reportDue();
        // QTimer::start restarts a running timer, so turning synchronize on twice begins a fresh 3
        // s count after the second report.
        m_repeat->start(synchronizeRepeatMs);
    } else {
        // The timer stops before m_on clears, so no timer tick follows the report that turns
        // synchronize off.
        if (m_repeat->isActive())
            m_repeat->stop();
        m_on = false;
        emit reportDue();
    }
}

bool lightSynchronizeLink::isRepeatActive() const
{
    return m_repeat->isActive();
}

bool lightSynchronizeLink::sendReport()
{
    if (!m_hid)
        return false;
    QByteArray report = keyLightFrameSender::synchronizeReport(m_on);
    // A negative return from sendHidData counts as a failed write; any other value counts as sent.
    if (m_hid->sendHidData(reinterpret_cast<unsigned char *>(report.data()), report.size()) < 0) {
        qDebug() << "USB serial port [ Into Light Synchronous ] Failed ...";
        return false;
    }
    return true;
}

void lightSynchronizeLink::startSending(bool on)
{
    if (on) {
        // The watcher is woken before pacing starts, so the send thread is not still held when its
        // first tick is due.
        m_view->wake();
        m_sendThread->startPacing();
    } else {
        // stopPacing does not wait, and streamEnded comes after it, so a view that went unseen
        // while streaming now rests fully.
        m_sendThread->stopPacing();
        m_view->streamEnded();
    }
}

bool lightSynchronizeLink::isSending() const
{
    return m_sendThread->isPacing();
}
