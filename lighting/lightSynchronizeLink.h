#pragma once

#include <QObject>

class MainHidInterFace;
class QTimer;
class lightPaceThread;
class lightViewWatcher;

// What the keyboard and the mouse lighting engines share to stream their
// frames to a device: the device link, light synchronize with the 0x17
// report that keeps the device taking frames, and the start and stop of the
// send thread. The engine owns the send thread and the view watcher.
class lightSynchronizeLink : public QObject
{
    Q_OBJECT
public:
    lightSynchronizeLink(lightPaceThread *sendThread, lightViewWatcher *view, QObject *parent);

    void setHid(MainHidInterFace *hid) { m_hid = hid; }
    MainHidInterFace *hid() const { return m_hid; }

    // On: the report is due at once and then every 3 s, or the device falls
    // back to its own effect. Off: the repeat stops before the report that
    // turns synchronize off is due.
    void setSynchronize(bool on);
    bool isOn() const { return m_on; }
    bool isRepeatActive() const;
    // Writes the report for the current state; false without a device or
    // when the write fails.
    bool sendReport();

    // A resting view is woken first, so that frames go out at once.
    void startSending(bool on);
    bool isSending() const;

signals:
    void reportDue();

private:
    lightPaceThread *m_sendThread;
    lightViewWatcher *m_view;
    QTimer *m_repeat;
    MainHidInterFace *m_hid = nullptr;
    bool m_on = false;
};
