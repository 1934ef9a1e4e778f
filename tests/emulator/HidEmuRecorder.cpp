#include "tests/emulator/HidEmuRecorder.h"

#include <QFile>
#include <QMutexLocker>

namespace {

// "<ms> <device> <W|R> " and 128 hex digits, zero-padded past size.
constexpr int maxLineLength = 40 + 2 * 64 + 1;

int formatLine(char *out, qint64 ms, int device, char direction, const char *bytes, int size)
{
    static const char digits[] = "0123456789abcdef";
    int n = std::snprintf(out, 40, "%lld %d %c ", static_cast<long long>(ms), device, direction);
    n = qBound(0, n, 39);
    for (int i = 0; i < 64; ++i) {
        const unsigned char b = i < size ? static_cast<unsigned char>(bytes[i]) : 0;
        out[n++] = digits[b >> 4];
        out[n++] = digits[b & 0x0F];
    }
    out[n++] = '\n';
    return n;
}

} // namespace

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
    // "e": close-on-exec, so that a program the emulated program launches
    // does not hold the test's report log.
    m_log = std::fopen(QFile::encodeName(path).constData(), "ae");
    return m_log != nullptr;
}

QByteArray HidEmuRecorder::logLine(qint64 ms, int device, char direction, const QByteArray &bytes)
{
    char line[maxLineLength];
    return QByteArray(line, formatLine(line, ms, device, direction, bytes.constData(), bytes.size()));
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
    // Every report is logged, in a line built without the lock and without
    // allocating: the stream writes hundreds of them per second.
    char line[maxLineLength];
    const int lineLength = formatLine(line, r.ms, device, direction, r.bytes.constData(), r.bytes.size());
    QMutexLocker locker(&m_lock);
    // A long session (the program streaming light frames) must not grow
    // without end; tests look at far fewer reports than this.
    if (m_records.size() >= maxRecords)
        m_records.erase(m_records.begin(), m_records.begin() + maxRecords / 10);
    m_records.append(r);
    if (m_log) {
        // Flushed at once: a program that crashes leaves every line so far.
        std::fwrite(line, 1, static_cast<size_t>(lineLength), m_log);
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
