#pragma once

#include <QMutex>
#include <QThread>
#include <QWaitCondition>
#include <atomic>

class DDeviceKeyboardLink;

// The macro player of one device link. run() plays the link's macro loop
// with the parameters set before start(). Waits between macro items sleep
// on a condition, so a stop request ends them at once, and the loop checks
// the stop flag between items; nobody ever has to wait for a playback.
class playMacroThread : public QThread
{
    Q_OBJECT
public:
    explicit playMacroThread(DDeviceKeyboardLink *owner);

    void setPlayParameters(int mode, int count, int macroIndex);
    int mode() const { return m_mode; }
    int count() const { return m_count; }
    int macroIndex() const { return m_macroIndex; }

    // Safe from any thread; returns at once.
    void requestStop();
    bool isStopRequested() const { return m_stop.load(); }
    // Only while the thread is not running, before the next start().
    void clearStopRequest();

    // Sleeps ms milliseconds unless a stop is requested first; false when
    // the sleep was cut short (or a stop was pending).
    bool sleepFor(int ms);

protected:
    void run() override;

private:
    DDeviceKeyboardLink *m_owner;
    int m_mode = 0;
    int m_count = 0;
    int m_macroIndex = 0;
    std::atomic<bool> m_stop{false};
    QMutex m_sleepLock;
    QWaitCondition m_wake;
};
