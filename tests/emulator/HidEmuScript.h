#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <condition_variable>
#include <mutex>
#include <thread>

class HidEmuBackend;

// Plays timed input reports: one line "<ms since start> <device number>
// <hex bytes>" each, delivered as read from that device's vendor interface
// at that time. Blank lines and lines starting with "#" are skipped.
class HidEmuScript
{
public:
    struct Entry
    {
        qint64 ms = 0;
        int device = 0;
        QByteArray bytes;
    };

    explicit HidEmuScript(HidEmuBackend *backend);
    ~HidEmuScript();

    // Parses the text; malformed lines are skipped and counted.
    static QList<Entry> parse(const QByteArray &text, int *rejected = nullptr);
    // Starts playing the entries on a thread of its own; false when the file cannot be read.
    bool start(const QString &path);
    void stop();

private:
    void play(QList<Entry> entries);

    HidEmuBackend *m_backend;
    std::thread m_thread;
    std::mutex m_lock;
    std::condition_variable m_wake;
    bool m_stop = false;
};
