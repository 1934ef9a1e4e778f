/*
 * Builds a test bench around one emulated HID device: the bench's emulated backend becomes the
 * process-wide HID backend, a device of the given kind is added, a profile file holding profiles 1
 * and 2 is written to a temporary directory, and a device link is bound to that file on profile 1.
 * open() passes the link the device's path and identifiers, then pumps events until light
 * capabilities arrive. assign, setFeatures and bindMacro edit the profile file, while the written
 * methods read the recorder back, keeping host writes on interface 2 without the 0x01 keep-alive.
 * The free functions build reports through the emulator for comparisons.
 */
#include "LinkTestSupport.h"

#include "config/fixedText.h"
#include "device/HidBackend.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <list>

// m_kind is 1 for a mouse and 0 otherwise. It is the type stored with both profiles and the type
// passed to the link in open().
LinkBench::LinkBench(HidEmuFirmware::Kind kind, const QString &model)
    : m_kind(kind == HidEmuFirmware::Mouse ? 1 : 0)
{
    HidBackend::setInstance(&m_backend);
    // The backend is installed before the device and the link exist. An empty model picks MQ70 for
    // a mouse and VR43RGB otherwise.
    const QString code = !model.isEmpty() ? model
                                          : (kind == HidEmuFirmware::Mouse ? QStringLiteral("MQ70") : QStringLiteral("VR43RGB"));
    m_device = m_backend.addDevice(kind, code);
    m_store.CreateXmlFile(storePath());
    m_store.AddConfigNode(storePath(), "1", "Profile1", "", "", m_kind);
    m_store.AddConfigNode(storePath(), "2", "Profile2", "", "", m_kind);
    m_link = std::make_unique<DDeviceKeyboardLink>(1);
    m_link->setXmlInterface(&m_store, profilePath());
    m_link->setProfileIndex(1);
}

LinkBench::~LinkBench()
{
    // The link is destroyed first, while the backend is still installed. The global instance is
    // cleared only if it still points at this bench's backend, so a backend installed later stays
    // in place.
    m_link.reset();
    if (HidBackend::instance() == &m_backend)
        HidBackend::setInstance(nullptr);
}

std::string LinkBench::storePath() const
{
    // The store takes std::string paths, so the file name is converted with the local 8-bit
    // file-name encoding.
    return QFile::encodeName(profilePath()).toStdString();
}

bool LinkBench::open(int timeoutMs)
{
    hidStructInfo info;
    fixedTextCopy(info.hidPath, HidEmuBackend::pathOf(m_device));
    fixedTextCopy(info.hidName, m_device->model());
    info.vendorId = m_device->vendorId();
    info.productId = m_device->productId();
    info.type = m_kind;
    // The return value of openHidDevice is ignored. Light-type readiness is the only success
    // signal, polled in 5 ms event slices until the timeout and then returned.
    m_link->openHidDevice(info);
    QElapsedTimer clock;
    clock.start();
    while (!m_link->isLightTypeReady() && clock.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return m_link->isLightTypeReady();
}

void LinkBench::assign(int profile, int code, int operateType, const QString &value, int mode, int repeat)
{
    const QByteArray key = QByteArray::number(profile);
    const QByteArray codeText = QByteArray::number(code);
    // Deleting first makes a second assignment of the same code replace the first instead of
    // adding to it. AddKeyItem receives repeat before mode, so assign(1, 30, 2, v, 3, 5) stores
    // operate type "2", repeat "5", mode "3".
    m_store.DeleteKeyItem(storePath(), key.constData(), codeText.constData());
    m_store.AddKeyItem(storePath(), key.constData(), codeText.constData(), "K",
                       QByteArray::number(operateType).constData(), QByteArray::number(repeat).constData(),
                       QByteArray::number(mode).constData(), value.toUtf8().constData());
}

void LinkBench::setFeatures(int profile, const char *f1, const char *f2, const char *f3, const char *f4)
{
    m_store.SetFunctionSetting(storePath(), QByteArray::number(profile).constData(), f1, f2, f3, f4);
}

void LinkBench::bindMacro(int profile, int macroIndex, const QList<macroItemInfo> &items)
{
    // The store takes a std::list, so the events are copied in order; macro index 3 is bound under
    // the name Macro3.
    const std::list<macroItemInfo> events(items.begin(), items.end());
    const QByteArray index = QByteArray::number(macroIndex);
    m_store.AddBindMacro(storePath(), QByteArray::number(profile).constData(), events, index.constData(),
                         ("Macro" + index).constData());
}

macroItemInfo LinkBench::item(int delay, const char *type, int keyCode, bool down)
{
    // Mark and code name are fixed ("m", "k"); only delay, type, key code and the down/up word
    // vary. For example, item(20, t, 30, false) gives delay "20", key code "30" and "up".
    macroItemInfo i;
    fixedTextCopy(i.mark, "m");
    fixedTextCopy(i.delay, QByteArray::number(delay).constData());
    fixedTextCopy(i.type, type);
    fixedTextCopy(i.keyCode, QByteArray::number(keyCode).constData());
    fixedTextCopy(i.codeName, "k");
    fixedTextCopy(i.operateExplain, down ? "down" : "up");
    return i;
}

QList<HidEmuRecord> LinkBench::writtenRecords() const
{
    QList<HidEmuRecord> out;
    for (const HidEmuRecord &r : recorder()->records()) {
        // Keeps host writes on interface 2 whose command byte, at index 1, is not the 0x01
        // keep-alive. The unsigned cast makes commands from 0x80 up compare as plain byte values.
        if (r.direction == 'W' && r.interfaceNumber == 2 && static_cast<unsigned char>(r.bytes[1]) != 0x01)
            out.append(r);
    }
    return out;
}

QList<QByteArray> LinkBench::written() const
{
    QList<QByteArray> out;
    for (const HidEmuRecord &r : writtenRecords())
        out.append(r.bytes);
    return out;
}

QList<QByteArray> LinkBench::written(unsigned char command) const
{
    QList<QByteArray> out;
    for (const HidEmuRecord &r : writtenRecords()) {
        // Applies the same filter, then keeps only reports whose command byte matches, as in
        // written(0x0F).
        if (static_cast<unsigned char>(r.bytes[1]) == command)
            out.append(r.bytes);
    }
    return out;
}

bool LinkBench::waitWritten(int n, int timeoutMs) const
{
    QElapsedTimer clock;
    clock.start();
    // Counts every matching record since the last clear(), not only those written after the call,
    // polling events in 2 ms slices. Returns true once n is reached and false on timeout.
    while (writtenRecords().size() < n && clock.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
    return writtenRecords().size() >= n;
}

QByteArray sixKey(unsigned char modifiers, const QList<unsigned char> &keys)
{
    return HidEmuDevice::keyReport(modifiers, keys);
}

QByteArray mediaKeys(unsigned char media, unsigned char browser, unsigned char tools)
{
    return HidEmuDevice::mediaReport(media, browser, tools);
}

QByteArray mouseButtons(unsigned char buttons, signed char wheel)
{
    return HidEmuDevice::mouseReport(buttons, wheel);
}

QByteArray mouseKeyState(unsigned char buttons, signed char wheel)
{
    // Six state bytes: buttons at 0, wheel at 5, and the four in between left zero.
    QByteArray state(6, '\0');
    state[0] = static_cast<char>(buttons);
    state[5] = static_cast<char>(wheel);
    return HidEmuFirmware::report(0x13, state, 0x06);
}

QByteArray keepAliveAnswer(unsigned char lock)
{
    // The keep-alive reply carries one payload byte, the lock value.
    return HidEmuFirmware::report(0x01, QByteArray(1, static_cast<char>(lock)), 1);
}

QString describe(const QList<QByteArray> &reports)
{
    QStringList lines;
    for (const QByteArray &r : reports) {
        QByteArray trimmed = r;
        // Trailing zero bytes are dropped but never below 12 bytes, so a 64-byte report with three
        // leading set bytes prints as 12 hex pairs.
        while (trimmed.size() > 12 && trimmed.endsWith('\0'))
            trimmed.chop(1);
        lines.append(QString::fromLatin1(trimmed.toHex(' ')));
    }
    return lines.join(QLatin1String(" | "));
}
