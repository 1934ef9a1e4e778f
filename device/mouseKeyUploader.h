#pragma once

#include "device/mouseKeyReport.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>

class MainHidInterFace;
class QTimer;

// Sends mouse button reports (command 0x47) in order. A macro's reports
// each wait for the mouse's answer to the one before, or 100 ms; a timer
// drives the waits, so the GUI thread never blocks. Uploads are queued:
// a save during a running upload never interleaves its reports with it.
class mouseKeyUploader : public QObject
{
    Q_OBJECT
public:
    static constexpr int answerWaitMs = 100;

    // acked: the flag that the mouse's answer sets (true when none is due).
    mouseKeyUploader(bool *acked, QObject *parent = nullptr);

    void setTransport(MainHidInterFace *hid);
    void enqueue(const mouseKeyReport::Encoded &encoded);
    // The mouse answered: a waiting report goes at once.
    void acknowledge();
    int pendingCount() const { return m_queue.size(); }

private:
    struct Pending
    {
        QByteArray report;
        bool waits;
        bool logged;
    };
    void pump();

    bool *m_acked;
    QPointer<MainHidInterFace> m_hid;
    QList<Pending> m_queue;
    QElapsedTimer m_waitTimer;
    QTimer *m_timer;
};
