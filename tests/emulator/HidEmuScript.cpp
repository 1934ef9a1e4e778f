#include "tests/emulator/HidEmuScript.h"

#include "tests/emulator/HidEmuBackend.h"
#include "tests/emulator/HidEmuDevice.h"
#include "tests/emulator/HidEmuRecorder.h"

#include <QDebug>
#include <QFile>
#include <algorithm>
#include <cctype>
#include <chrono>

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
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QList<QByteArray> fields = line.simplified().split(' ');
        bool msOk = false;
        bool deviceOk = false;
        Entry e;
        if (fields.size() >= 3) {
            e.ms = fields[0].toLongLong(&msOk);
            e.device = fields[1].toInt(&deviceOk);
        }
        QByteArray hex;
        for (int i = 2; i < fields.size(); ++i)
            hex += fields[i];
        const bool hexOk = !hex.isEmpty() && hex.size() % 2 == 0
                           && std::all_of(hex.cbegin(), hex.cend(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
        if (!msOk || !deviceOk || e.ms < 0 || e.device < 0 || !hexOk) {
            ++bad;
            continue;
        }
        // A report is 64 bytes; anything beyond cannot be delivered.
        e.bytes = QByteArray::fromHex(hex).left(64);
        entries.append(e);
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) { return a.ms < b.ms; });
    if (rejected)
        *rejected = bad;
    return entries;
}

bool HidEmuScript::start(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    int rejected = 0;
    QList<Entry> entries = parse(file.readAll(), &rejected);
    if (rejected)
        qWarning().noquote() << "HIDEMU_SCRIPT:" << rejected << "malformed lines skipped";
    stop();
    {
        std::lock_guard<std::mutex> locker(m_lock);
        m_stop = false;
    }
    m_thread = std::thread(&HidEmuScript::play, this, std::move(entries));
    return true;
}

void HidEmuScript::stop()
{
    {
        std::lock_guard<std::mutex> locker(m_lock);
        m_stop = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void HidEmuScript::play(QList<Entry> entries)
{
    for (const Entry &e : entries) {
        std::unique_lock<std::mutex> locker(m_lock);
        const qint64 wait = e.ms - m_backend->recorder()->elapsedMs();
        if (wait > 0)
            m_wake.wait_for(locker, std::chrono::milliseconds(wait), [this] { return m_stop; });
        if (m_stop)
            return;
        locker.unlock();
        if (HidEmuDevice *device = m_backend->device(e.device))
            device->inject(e.bytes);
        else
            qWarning().noquote() << "HIDEMU_SCRIPT: no device" << e.device;
    }
}
