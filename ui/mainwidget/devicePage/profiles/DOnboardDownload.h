#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

class DDevicePage;
class MainHidInterFace;

// Writes the current on-board configuration into the keyboard: the Default
// and FN1 layers as 0x18 reports, the macros their keys play as 0x19 slot
// reports, a pause, then the slots no key took, cleared. Every 0x19 report
// waits for the keyboard's acknowledgement of the one before, resending it
// up to three times; a fourth timeout fails the download and nothing more
// is sent. It runs on the GUI thread from timers and acknowledgements and
// never blocks; the on-board controls are disabled meanwhile.
class DOnboardDownload : public QObject
{
    Q_OBJECT
public:
    static constexpr int ackTimeoutMs = 100;
    static constexpr int resendLimit = 3;
    static constexpr int pauseMs = 400;
    static constexpr int drainPollMs = 5;

    explicit DOnboardDownload(DDevicePage &page);

    bool isRunning() const { return m_running; }
    // The device a running download writes to is going away: the download
    // ends as failed at once, before the page takes its views down.
    void deviceLeaving(MainHidInterFace *hid);

public slots:
    void start();
    void onAcknowledged0x19();

signals:
    void sigFinished(bool succeeded);

private:
    struct Step
    {
        QByteArray report;
        bool macro = false;
        bool pauseBefore = false;
    };

    // The whole run's reports in wire order; false with the user told
    // when the configuration cannot go to the keyboard.
    bool plan();
    void advance();
    bool send(const QByteArray &report);
    void onAckTimeout();
    void finish(bool succeeded);
    void setControlsEnabled(bool enabled);

    DDevicePage &m_page;
    QPointer<MainHidInterFace> m_hid;
    QList<Step> m_steps;
    int m_next = 0;
    bool m_running = false;
    bool m_acked = true;
    bool m_paused = false;
    int m_timeouts = 0;
    QByteArray m_last0x19;
    QTimer m_ackTimer;
    QTimer m_pauseTimer;
    // Polls until the queued layer reports have left for the keyboard, so
    // the pause counts from the last one on the wire.
    QTimer m_drainTimer;
};
