#pragma once

#include <QMutex>
#include <QThread>
#include <QWaitCondition>
#include <atomic>

// A thread that only paces frames: it sleeps its interval and announces a
// tick, while its running flag is set. The receivers live on the GUI thread,
// so every frame runs there. A start that comes while the previous run is
// still in its last sleep is not lost: the run goes on, or starts again once
// it has ended.
class lightPaceThread : public QThread
{
    Q_OBJECT
public:
    explicit lightPaceThread(int intervalMs, QObject *parent = nullptr);
    ~lightPaceThread() override;

    void setIntervalMs(int ms) { m_intervalMs = ms; }
    int intervalMs() const { return m_intervalMs; }
    bool isPacing() const { return m_running; }
    void startPacing();
    // Ends the loop after its current sleep; nobody waits for it.
    void stopPacing();
    // Ends the loop and waits for the thread (before its owner goes).
    void stopAndWait();
    // A held thread keeps pacing in name but sleeps without ticks or
    // wake-ups until it is let go (or stopped).
    void setHeld(bool held);
    bool isHeld() const { return m_held; }
    // A quiet thread keeps pacing but leaves its ticks to another thread that
    // serves them: it sleeps like a held one.
    void setQuiet(bool quiet);
    bool isQuiet() const { return m_quiet; }

signals:
    void sigTick();

protected:
    void run() override;

private slots:
    void onRunEnded();

private:
    void waitWhileHeld();
    void setRunning(bool running);

    QMutex m_holdLock;
    QWaitCondition m_holdChanged;
    std::atomic<bool> m_held{false};
    std::atomic<bool> m_quiet{false};
    std::atomic<bool> m_running{false};
    std::atomic<int> m_intervalMs;
};
