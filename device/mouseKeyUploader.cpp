/*
 * Queues mouse button reports and sends them one by one, in order, through the HID transport.
 * enqueue marks every report of a macro as waiting and every report except a macro's end report as
 * logged, then pumps. pump sends from the head of the queue until a waiting report finds the
 * shared acknowledged flag false with its 100 ms window still open; then it arms the single-shot
 * timer for the rest of that window. acknowledge sets the flag and pumps again, so the held report
 * goes at once.
 */
#include "device/mouseKeyUploader.h"

#include "device/MainHidInterFace.h"

#include <QDebug>
#include <QTimer>

mouseKeyUploader::mouseKeyUploader(bool *acked, QObject *parent)
    : QObject(parent), m_acked(acked), m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &mouseKeyUploader::pump);
}

// Reports meant for one mouse never go to another.
void mouseKeyUploader::setTransport(MainHidInterFace *hid)
{
    // A new transport drops what is left of the old upload, and sets the flag so the next macro
    // report does not wait for an answer from the old mouse.
    if (m_hid != hid) {
        m_queue.clear();
        m_timer->stop();
        *m_acked = true;
    }
    m_hid = hid;
}

void mouseKeyUploader::enqueue(const mouseKeyReport::Encoded &encoded)
{
    for (int n = 0; n < encoded.reports.size(); ++n) {
        const bool end = encoded.isMacro && n == encoded.reports.size() - 1;
        m_queue.append({encoded.reports.at(n), encoded.isMacro, !end});
    }
    pump();
}

void mouseKeyUploader::acknowledge()
{
    *m_acked = true;
    if (!m_queue.isEmpty())
        pump();
}

void mouseKeyUploader::pump()
{
    while (!m_queue.isEmpty()) {
        const Pending &head = m_queue.first();
        // A waiting report is held only while an answer is due and the window is open; once the
        // window has run out it goes without the answer. The extra 1 ms makes sure elapsed() has
        // reached the limit when the timer fires.
        if (head.waits && !*m_acked && m_waitTimer.isValid() && m_waitTimer.elapsed() < answerWaitMs) {
            m_timer->start(int(answerWaitMs - m_waitTimer.elapsed()) + 1);
            return;
        }
        // Copied out before removeFirst, because the head reference dies with the element.
        QByteArray report = head.report;
        const bool waits = head.waits;
        const bool logged = head.logged;
        m_queue.removeFirst();
        // Sending a waiting report clears the flag and restarts the window, so the next waiting
        // report is held until this one is answered.
        if (waits) {
            *m_acked = false;
            m_waitTimer.start();
        }
        // With no transport the result is -1, logged as a failure; the report has already left the
        // queue either way.
        const int result = m_hid ? m_hid->sendHidData(reinterpret_cast<unsigned char *>(report.data()),
                                                      mouseKeyReport::reportSize)
                                 : -1;
        if (logged) {
            qDebug().noquote() << (result < 0 ? "USB serial port [Mouse 0x47] Failed ..."
                                              : "USB serial port [Mouse 0x47] Successful ...");
        }
    }
}
