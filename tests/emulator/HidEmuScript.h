#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <condition_variable>
#include <mutex>
#include <thread>

class HidEmuBackend;

// Plays a timed script, one line each:
//   "<ms since start> <devices> <hex bytes>"  an input report, delivered as
//                                             read from the vendor interface
//   "<ms since start> <devices> unplug"       the device is pulled out
//   "<ms since start> <devices> plug"         the device is plugged in again
// <devices> is one device number or several joined by commas ("0,1"): the
// devices of one line act in the same millisecond, in the order given.
// Lines of the same time are played in file order. Blank lines and lines
// starting with "#" are skipped. The file is followed while the devices
// live: lines appended later are played too (a time already past plays at
// once), so a test can pull a device out at the moment it chooses.
class HidEmuScript
{
public:
    enum Action { Inject, Unplug, Plug };

    struct Entry
    {
        qint64 ms = 0;
        int device = 0;
        Action action = Inject;
        QByteArray bytes;
    };

    explicit HidEmuScript(HidEmuBackend *backend);
    ~HidEmuScript();

    // Parses the text, one entry per device of a line, in time order;
    // malformed lines are skipped and counted.
    static QList<Entry> parse(const QByteArray &text, int *rejected = nullptr);
    // Starts playing the file on a thread of its own; false when the file cannot be read.
    bool start(const QString &path);
    void stop();

    // How often the file is looked at for appended lines.
    static constexpr int followMs = 20;

private:
    void play(QString path, qint64 offset, QList<Entry> entries);
    static void merge(QList<Entry> &pending, const QList<Entry> &added);
    void perform(const Entry &entry);

    HidEmuBackend *m_backend;
    std::thread m_thread;
    std::mutex m_lock;
    std::condition_variable m_wake;
    bool m_stop = false;
};
