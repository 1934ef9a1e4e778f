/*
 * Plays a script file against the emulated devices on a thread of its own. Each line is "<ms>
 * <devices> <hex bytes>" or "<ms> <devices> plug|unplug". start parses the complete lines already
 * in the file; the thread then keeps reading lines appended later, merges them by time into its
 * pending list, and carries out each entry once the recorder's clock, which counts from the start
 * of the emulation, reaches its ms. stop sets the flag under m_lock, wakes the thread and joins
 * it, and the destructor calls it.
 */
#include "tests/emulator/HidEmuScript.h"

#include "tests/emulator/HidEmuBackend.h"
#include "tests/emulator/HidEmuDevice.h"
#include "tests/emulator/HidEmuRecorder.h"

#include <QDebug>
#include <QFile>
#include <algorithm>
#include <cctype>
#include <chrono>

namespace {

// Device numbers of a line: "2" or "0,1".
bool parseDevices(const QByteArray &field, QList<int> *devices)
{
    // "0,1" gives [0, 1]; an empty, non-numeric or negative part rejects the whole line, and a
    // missing field yields one empty part, so it fails too.
    for (const QByteArray &part : field.split(',')) {
        bool ok = false;
        const int device = part.toInt(&ok);
        if (!ok || device < 0)
            return false;
        devices->append(device);
    }
    return !devices->isEmpty();
}

// Reads what was appended to the file since offset, up to its last complete
// line; offset moves past what was taken.
QByteArray completeLinesFrom(const QString &path, qint64 *offset)
{
    QFile file(path);
    // A missing file, nothing new past offset, or a file now shorter than offset gives nothing and
    // leaves offset alone.
    if (!file.open(QIODevice::ReadOnly) || file.size() <= *offset || !file.seek(*offset))
        return QByteArray();
    const QByteArray added = file.readAll();
    // A partial last line waits for a later read: from "10 0 plug\n20 0 un" only the first 10
    // bytes are taken and offset moves by 10.
    const int end = added.lastIndexOf('\n');
    if (end < 0)
        return QByteArray();
    *offset += end + 1;
    return added.left(end + 1);
}

} // namespace

HidEmuScript::HidEmuScript(HidEmuBackend *backend)
    : m_backend(backend)
{
}

HidEmuScript::~HidEmuScript()
{
    stop();
}

QList<HidEmuScript::Entry> HidEmuScript::parse(const QByteArray &text, int *rejected)
{
    QList<Entry> entries;
    int bad = 0;
    for (const QByteArray &raw : text.split('\n')) {
        const QByteArray line = raw.trimmed();
        // Blank and "#" lines are skipped without counting as rejected.
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        // simplified folds tabs and runs of spaces, so they split like a single space.
        const QList<QByteArray> fields = line.simplified().split(' ');
        bool msOk = false;
        qint64 ms = -1;
        QList<int> devices;
        // With fewer than three fields msOk stays false and the line is rejected.
        if (fields.size() >= 3)
            ms = fields[0].toLongLong(&msOk);
        if (!msOk || ms < 0 || !parseDevices(fields.value(1), &devices)) {
            ++bad;
            continue;
        }
        Entry e;
        e.ms = ms;
        const QByteArray word = fields[2].toLower();
        // plug and unplug count only when alone and in any letter case; "10 0 plug ff" is read as
        // hex and rejected.
        if (fields.size() == 3 && (word == "unplug" || word == "plug")) {
            e.action = word == "unplug" ? Unplug : Plug;
        } else {
            QByteArray hex;
            // The hex may be split over fields: "0 1 01 0d" equals "0 1 010d".
            for (int i = 2; i < fields.size(); ++i)
                hex += fields[i];
            const bool hexOk = !hex.isEmpty() && hex.size() % 2 == 0
                               && std::all_of(hex.cbegin(), hex.cend(),
                                              [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
            if (!hexOk) {
                ++bad;
                continue;
            }
            // A report is 64 bytes; anything beyond cannot be delivered.
            e.bytes = QByteArray::fromHex(hex).left(64);
        }
        // One entry per listed device, all at the same time.
        for (int device : qAsConst(devices)) {
            e.device = device;
            entries.append(e);
        }
    }
    // Stable, so lines of the same ms keep their file order; the file need not be in time order.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) { return a.ms < b.ms; });
    if (rejected)
        *rejected = bad;
    return entries;
}

void HidEmuScript::merge(QList<Entry> &pending, const QList<Entry> &added)
{
    // Later lines of the same time come after the ones already waiting.
    for (const Entry &e : added) {
        // Relies on pending being sorted by ms, which parse and merge both keep.
        const auto at = std::upper_bound(pending.begin(), pending.end(), e,
                                         [](const Entry &a, const Entry &b) { return a.ms < b.ms; });
        pending.insert(at, e);
    }
}

bool HidEmuScript::start(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened fails here, before any running player is stopped.
    if (!file.open(QIODevice::ReadOnly))
        return false;
    file.close();
    // The old thread must be joined before m_stop is cleared, or it would keep running.
    stop();
    qint64 offset = 0;
    int rejected = 0;
    QList<Entry> entries = parse(completeLinesFrom(path, &offset), &rejected);
    if (rejected)
        qWarning().noquote() << "HIDEMU_SCRIPT:" << rejected << "malformed lines skipped";
    {
        std::lock_guard<std::mutex> locker(m_lock);
        m_stop = false;
    }
    // The thread gets its own copies of path, offset and entries.
    m_thread = std::thread(&HidEmuScript::play, this, path, offset, std::move(entries));
    return true;
}

void HidEmuScript::stop()
{
    {
        std::lock_guard<std::mutex> locker(m_lock);
        m_stop = true;
    }
    // Wakes the player out of wait_for so stop does not wait out followMs.
    m_wake.notify_all();
    // Not joinable when never started or already joined, so a second stop returns at once.
    if (m_thread.joinable())
        m_thread.join();
}

void HidEmuScript::play(QString path, qint64 offset, QList<Entry> pending)
{
    for (;;) {
        int rejected = 0;
        merge(pending, parse(completeLinesFrom(path, &offset), &rejected));
        if (rejected)
            qWarning().noquote() << "HIDEMU_SCRIPT:" << rejected << "malformed lines skipped";
        // Every entry already due runs before any wait: with entries at 100 and 150 and the clock
        // at 160, both run, in order.
        while (!pending.isEmpty() && pending.first().ms <= m_backend->recorder()->elapsedMs()) {
            perform(pending.takeFirst());
        }
        // The wait is the shorter of followMs and the time to the next entry, so appended lines
        // are still picked up while a far entry waits.
        qint64 wait = followMs;
        if (!pending.isEmpty())
            wait = std::min<qint64>(wait, pending.first().ms - m_backend->recorder()->elapsedMs());
        std::unique_lock<std::mutex> locker(m_lock);
        // A wait of zero or less means an entry is already due; the loop goes round again after
        // checking m_stop.
        if (wait > 0)
            m_wake.wait_for(locker, std::chrono::milliseconds(wait), [this] { return m_stop; });
        if (m_stop)
            return;
    }
}

void HidEmuScript::perform(const Entry &e)
{
    HidEmuDevice *device = m_backend->device(e.device);
    // A device number the backend does not have is reported and skipped; later entries still run.
    if (!device) {
        qWarning().noquote() << "HIDEMU_SCRIPT: no device" << e.device;
        return;
    }
    switch (e.action) {
    case Inject:
        device->inject(e.bytes);
        break;
    case Unplug:
        device->unplug();
        break;
    case Plug:
        device->plug();
        break;
    }
}
