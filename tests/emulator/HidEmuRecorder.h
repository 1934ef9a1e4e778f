#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QMutex>
#include <QString>
#include <cstdio>

// One report that crossed between host and an emulated device.
struct HidEmuRecord
{
    qint64 ms = 0;      // since the emulation started
    qint64 ns = 0;      // the same, finer
    qint64 slotEndNs = 0; // when a paced write's slot ended (delivery); else ns
    int device = 0;     // position of the device, from 0
    int interfaceNumber = 0;
    char direction = 'W';  // 'W' host to device, 'R' device to host
    QByteArray bytes;   // always 64 bytes
};

// Keeps every report both ways and, with a log file, appends each as
// "<ms since start> <device number> <W|R> <128 hex digits>". Also the one
// clock of the emulation, shared with the script player.
class HidEmuRecorder
{
public:
    HidEmuRecorder();
    ~HidEmuRecorder();

    qint64 elapsedMs() const { return m_clock.elapsed(); }
    qint64 elapsedNs() const { return m_clock.nsecsElapsed(); }
    // False when the file cannot be opened for appending.
    bool setLogFile(const QString &path);
    // slotNs: how long after now the report's write slot ends.
    void record(int device, int interfaceNumber, char direction, const QByteArray &bytes, qint64 slotNs = 0);

    // The most recent reports (the oldest go once there are maxRecords).
    QList<HidEmuRecord> records() const;
    static constexpr int maxRecords = 100000;
    void clear();

    static QByteArray logLine(qint64 ms, int device, char direction, const QByteArray &bytes);

private:
    QElapsedTimer m_clock;
    mutable QMutex m_lock;
    QList<HidEmuRecord> m_records;
    FILE *m_log = nullptr;
};
