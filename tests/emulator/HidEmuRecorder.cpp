#include "tests/emulator/HidEmuRecorder.h"

#include <QFile>
#include <QMutexLocker>

HidEmuRecorder::HidEmuRecorder()
{
    m_clock.start();
}

HidEmuRecorder::~HidEmuRecorder()
{
    if (m_log)
        std::fclose(m_log);
}

bool HidEmuRecorder::setLogFile(const QString &path)
{
    QMutexLocker locker(&m_lock);
    if (m_log)
        std::fclose(m_log);
    m_log = std::fopen(QFile::encodeName(path).constData(), "a");
    return m_log != nullptr;
}

QByteArray HidEmuRecorder::logLine(qint64 ms, int device, char direction, const QByteArray &bytes)
{
    QByteArray padded = bytes.left(64);
    padded.append(QByteArray(64 - padded.size(), '\0'));
    return QByteArray::number(ms) + ' ' + QByteArray::number(device) + ' ' + direction + ' '
           + padded.toHex() + '\n';
}

void HidEmuRecorder::record(int device, int interfaceNumber, char direction, const QByteArray &bytes, qint64 slotNs)
{
    HidEmuRecord r;
    r.ns = m_clock.nsecsElapsed();
    r.slotEndNs = r.ns + slotNs;
    r.ms = r.ns / 1000000;
    r.device = device;
    r.interfaceNumber = interfaceNumber;
    r.direction = direction;
    r.bytes = bytes.left(64);
    r.bytes.append(QByteArray(64 - r.bytes.size(), '\0'));
    QMutexLocker locker(&m_lock);
    // A long session (the program streaming light frames) must not grow
    // without end; tests look at far fewer reports than this.
    if (m_records.size() >= maxRecords)
        m_records.erase(m_records.begin(), m_records.begin() + maxRecords / 10);
    m_records.append(r);
    if (m_log) {
        const QByteArray line = logLine(r.ms, device, direction, r.bytes);
        std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), m_log);
        std::fflush(m_log);
    }
}

QList<HidEmuRecord> HidEmuRecorder::records() const
{
    QMutexLocker locker(&m_lock);
    return m_records;
}

void HidEmuRecorder::clear()
{
    QMutexLocker locker(&m_lock);
    m_records.clear();
}
