/*
 * Stands in for a HID library with emulated devices: it builds them from HIDEMU_DEVICES entries
 * and their options, lists the interfaces of the plugged ones, and opens each path as a handle
 * bound to one endpoint and the port that endpoint gave. Each later handle call (write, read,
 * interrupt, close) is passed on to that endpoint with that port. Devices report plug changes
 * through tellChange to the listeners registered here. A device's number is its place in
 * m_devices, and that number is also the first field of its native path
 * "hidemu:<device>:<interface>".
 */
#include "tests/emulator/HidEmuBackend.h"

#include "tests/emulator/HidEmuDevice.h"
#include "tests/emulator/HidEmuEndpoint.h"
#include "tests/emulator/HidEmuModels.h"
#include "tests/emulator/HidEmuRecorder.h"
#include "tests/emulator/HidEmuScript.h"

#include <QDebug>
#include <QMutexLocker>
#include <QRegularExpression>

#include <cerrno>

namespace {

const char *const manufacturer = "HIDEMU";

// What openPath hands out: the device and endpoint the path named, the port the endpoint opened,
// and whether read should return at once.
class HidEmuHandle : public HidHandle
{
public:
    HidEmuHandle(HidEmuDevice *d, HidEmuEndpoint *e, std::shared_ptr<HidEmuEndpoint::Port> p)
        : device(d), endpoint(e), port(std::move(p)) {}
    HidEmuDevice *device;
    HidEmuEndpoint *endpoint;
    std::shared_ptr<HidEmuEndpoint::Port> port;
    bool nonBlocking = false;
};

// Unchecked static_cast, so it only holds for handles this backend made in openPath.
HidEmuHandle *cast(HidHandle *handle) { return static_cast<HidEmuHandle *>(handle); }

// Case-sensitive match of the text before ':' in a device entry; for any other text it returns
// false and leaves kind unset.
bool kindFromText(const QString &text, HidEmuFirmware::Kind *kind)
{
    if (text == QLatin1String("keyboard"))
        *kind = HidEmuFirmware::Keyboard;
    else if (text == QLatin1String("mouse"))
        *kind = HidEmuFirmware::Mouse;
    else if (text == QLatin1String("bootloader"))
        *kind = HidEmuFirmware::Bootloader;
    else
        return false;
    return true;
}

} // namespace

HidEmuBackend::HidEmuBackend()
    : m_recorder(std::make_unique<HidEmuRecorder>())
{
}

HidEmuBackend::~HidEmuBackend()
{
    // The script thread injects into the devices: it goes first.
    m_script.reset();
}

// Devices are added before HIDEMU_WRITE_MS is read because setWriteTimeMs only reaches devices
// that already exist. A failing variable only logs a warning; the backend is returned either way.
HidEmuBackend *HidEmuBackend::fromEnvironment()
{
    auto *backend = new HidEmuBackend();
    const QString devices = qEnvironmentVariable("HIDEMU_DEVICES");
    if (!backend->addDevices(devices))
        qWarning().noquote() << "HIDEMU_DEVICES: entries skipped in" << devices;
    const QString writeMs = qEnvironmentVariable("HIDEMU_WRITE_MS");
    if (!writeMs.isEmpty() && !backend->setWriteTimeMs(writeMs))
        qWarning().noquote() << "HIDEMU_WRITE_MS: not a number of milliseconds:" << writeMs;
    const QString log = qEnvironmentVariable("HIDEMU_LOG");
    if (!log.isEmpty() && !backend->setLogFile(log))
        qWarning().noquote() << "HIDEMU_LOG: cannot append to" << log;
    const QString script = qEnvironmentVariable("HIDEMU_SCRIPT");
    if (!script.isEmpty() && !backend->runScript(script))
        qWarning().noquote() << "HIDEMU_SCRIPT: cannot read" << script;
    return backend;
}

// Entries are split on ',' and options on '/'. For example "keyboard:VR43RGB/ack19=none" adds one
// keyboard and drops its 0x19 acks. An entry with a bad kind or model adds nothing. A bad option
// still leaves its device added; either case makes the result false.
bool HidEmuBackend::addDevices(const QString &devices)
{
    bool allGood = true;
    for (const QString &item : devices.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList parts = item.trimmed().split(QLatin1Char('/'));
        const QString entry = parts.first();
        const int colon = entry.indexOf(QLatin1Char(':'));
        HidEmuFirmware::Kind kind;
        HidEmuModel model;
        if (colon < 0 || !kindFromText(entry.left(colon), &kind)
            || !HidEmuModels::find(entry.mid(colon + 1), &model)) {
            allGood = false;
            continue;
        }
        HidEmuDevice *d = addDevice(kind, model.code);
        for (int i = 1; i < parts.size(); ++i) {
            if (!applyOption(d, parts.at(i))) {
                qWarning().noquote() << "HIDEMU_DEVICES: option not understood:" << parts.at(i);
                allGood = false;
            }
        }
    }
    return allGood;
}

// Accepts 0 to 60000 after trimming, so " 250 " sets 250 ms on every device present; anything else
// changes nothing.
bool HidEmuBackend::setWriteTimeMs(const QString &ms)
{
    bool ok = false;
    const int value = ms.trimmed().toInt(&ok);
    // A minute per report would only hang the program: such a value is a typo.
    if (!ok || value < 0 || value > 60000)
        return false;
    for (int i = 0; i < deviceCount(); ++i)
        device(i)->setWriteTimeMs(value);
    return true;
}

// Takes "name=value" with a non-empty name; an unknown name, or a value a branch does not accept,
// returns false.
bool HidEmuBackend::applyOption(HidEmuDevice *device, const QString &option)
{
    const int eq = option.indexOf(QLatin1Char('='));
    if (!device || eq <= 0)
        return false;
    const QString name = option.left(eq);
    const QString value = option.mid(eq + 1);
    bool ok = true;
    // "none" drops the command's acks; a number is a delay in ms, and a negative or non-numeric
    // one is refused.
    if (name == QLatin1String("ack19") || name == QLatin1String("ack18")) {
        const unsigned char command = name == QLatin1String("ack19") ? 0x19 : 0x18;
        if (value == QLatin1String("none")) {
            device->dropAcks(command, -1);
        } else {
            const int ms = value.toInt(&ok);
            if (!ok || ms < 0)
                return false;
            device->setAckDelayMs(command, ms);
        }
    } else if (name == QLatin1String("version") && !value.contains(QLatin1Char(','))) {
        device->setInfoField(5, value.toLatin1());
    } else if (name == QLatin1String("chip") && !value.contains(QLatin1Char(','))) {
        device->setInfoField(0, value.toLatin1());
    } else if (name == QLatin1String("bootstatus")) {
        // "status@block": the status is read with base 0, so "0x10@3" gives status 16 and block 3.
        // Without '@' the block is -1. Three or more parts, or a status outside 0 to 255, fail.
        const QStringList p = value.split(QLatin1Char('@'));
        const int status = p.at(0).toInt(&ok, 0);
        bool blockOk = true;
        const int block = p.size() > 1 ? p.at(1).toInt(&blockOk) : -1;
        if (!ok || !blockOk || status < 0 || status > 255 || p.size() > 2)
            return false;
        device->setBootStatus(static_cast<unsigned char>(status), block);
    } else if (name == QLatin1String("open") && value == QLatin1String("refused")) {
        device->setRefuseOpen(true);
    } else if (name == QLatin1String("bootreply") && value == QLatin1String("none")) {
        device->setBootReplies(false);
    } else if (name == QLatin1String("bootunplug")) {
        const int block = value.toInt(&ok);
        if (!ok || block < 0)
            return false;
        device->setBootUnplugAtBlock(block);
    } else {
        return false;
    }
    return true;
}

// Each call takes the next id, which removeChangeListener needs to remove this listener again.
int HidEmuBackend::addChangeListener(ChangeListener listener)
{
    QMutexLocker locker(&m_listenerLock);
    const int id = m_nextListener++;
    m_listeners[id] = std::move(listener);
    return id;
}

void HidEmuBackend::removeChangeListener(int id)
{
    QMutexLocker locker(&m_listenerLock);
    m_listeners.erase(id);
}

void HidEmuBackend::tellChange(const QString &path, bool arrived)
{
    // Called under the lock, so a listener being removed is never running.
    QMutexLocker locker(&m_listenerLock);
    for (const auto &entry : m_listeners)
        entry.second(path, arrived);
}

// The listener is hooked up before the device is stored, so every change it reports goes through
// tellChange. The pointer returned stays valid as the vector grows, because the unique_ptr keeps
// owning the device.
HidEmuDevice *HidEmuBackend::adopt(std::unique_ptr<HidEmuDevice> device)
{
    device->setChangeListener([this](const QString &path, bool arrived) { tellChange(path, arrived); });
    QMutexLocker locker(&m_lock);
    m_devices.push_back(std::move(device));
    return m_devices.back().get();
}

// The number given is deviceCount() before the push, so it equals the device's index in m_devices.
// An unknown model gives nullptr.
HidEmuDevice *HidEmuBackend::addDevice(HidEmuFirmware::Kind kind, const QString &model)
{
    HidEmuModel m;
    if (!HidEmuModels::find(model, &m))
        return nullptr;
    return adopt(std::make_unique<HidEmuDevice>(deviceCount(), kind, m.code, m.vendorId, m.productId, m.likeName,
                                                m_recorder.get()));
}

// The model text serves as both code and product name, with ids chosen by the caller.
HidEmuDevice *HidEmuBackend::addDevice(HidEmuFirmware::Kind kind, const QString &model, unsigned short vendorId,
                                       unsigned short productId)
{
    return adopt(std::make_unique<HidEmuDevice>(deviceCount(), kind, model, vendorId, productId, model,
                                                m_recorder.get()));
}

// Out-of-range numbers, negative ones included, give nullptr.
HidEmuDevice *HidEmuBackend::device(int number) const
{
    QMutexLocker locker(&m_lock);
    if (number < 0 || number >= static_cast<int>(m_devices.size()))
        return nullptr;
    return m_devices[static_cast<std::size_t>(number)].get();
}

int HidEmuBackend::deviceCount() const
{
    QMutexLocker locker(&m_lock);
    return static_cast<int>(m_devices.size());
}

bool HidEmuBackend::setLogFile(const QString &path)
{
    return m_recorder->setLogFile(path);
}

bool HidEmuBackend::runScript(const QString &path)
{
    if (!m_script)
        m_script = std::make_unique<HidEmuScript>(this);
    return m_script->start(path);
}

QString HidEmuBackend::nativePathOf(int device, int interfaceNumber)
{
    return QStringLiteral("hidemu:%1:%2").arg(device).arg(interfaceNumber);
}

QString HidEmuBackend::pathOf(const HidEmuDevice *device, int interfaceNumber)
{
    return canonicalPath(nativePathOf(device->number(), interfaceNumber), device->vendorId(), device->productId(),
                         interfaceNumber);
}

// A zero vendorId or productId matches any. Each plugged device gives one entry per current
// interface.
QList<HidDeviceEntry> HidEmuBackend::enumerate(unsigned short vendorId, unsigned short productId)
{
    QList<HidDeviceEntry> list;
    const int count = deviceCount();
    for (int n = 0; n < count; ++n) {
        HidEmuDevice *d = device(n);
        if (!d->isPlugged())
            continue;
        if ((vendorId && vendorId != d->vendorId()) || (productId && productId != d->productId()))
            continue;
        for (int i : d->currentInterfaces()) {
            HidDeviceEntry entry;
            entry.vendorId = d->vendorId();
            entry.productId = d->productId();
            entry.interfaceNumber = i;
            entry.path = pathOf(d, i);
            entry.manufacturer = QString::fromLatin1(manufacturer);
            entry.product = d->product();
            list.append(entry);
        }
    }
    return list;
}

// The path is brought back to its native form first. "hidemu:2:1" gives device 2's endpoint 1.
// owner is set whenever the form matches, even when there is no such device or endpoint.
HidEmuEndpoint *HidEmuBackend::endpointOf(const QString &path, HidEmuDevice **owner) const
{
    static const QRegularExpression form(QStringLiteral("^hidemu:(\\d+):(\\d+)$"));
    const QRegularExpressionMatch m = form.match(nativePath(path));
    if (!m.hasMatch())
        return nullptr;
    HidEmuDevice *d = device(m.captured(1).toInt());
    if (owner)
        *owner = d;
    return d ? d->endpoint(m.captured(2).toInt()) : nullptr;
}

// Null when the path names no endpoint or the endpoint gives no port.
HidHandle *HidEmuBackend::openPath(const QString &path)
{
    HidEmuDevice *d = nullptr;
    HidEmuEndpoint *e = endpointOf(path, &d);
    if (!e)
        return nullptr;
    auto port = e->open();
    if (!port)
        return nullptr;
    return new HidEmuHandle(d, e, port);
}

// ENOENT for a missing or unplugged endpoint, EACCES when the endpoint refuses opens, otherwise 0.
int HidEmuBackend::openError(const QString &path)
{
    HidEmuEndpoint *e = endpointOf(path, nullptr);
    if (!e || !e->isPlugged())
        return ENOENT;
    return e->refusesOpen() ? EACCES : 0;
}

// The port goes back to its endpoint before the handle that holds it is deleted.
void HidEmuBackend::close(HidHandle *handle)
{
    if (!handle)
        return;
    cast(handle)->endpoint->close(cast(handle)->port);
    delete handle;
}

int HidEmuBackend::write(HidHandle *handle, const unsigned char *data, std::size_t length)
{
    return cast(handle)->endpoint->write(cast(handle)->port, data, length);
}

int HidEmuBackend::readTimeout(HidHandle *handle, unsigned char *data, std::size_t length, int timeoutMs)
{
    return cast(handle)->endpoint->read(cast(handle)->port, data, length, timeoutMs);
}

// A non-blocking handle reads with timeout 0; otherwise -1 is passed to the endpoint's read.
int HidEmuBackend::read(HidHandle *handle, unsigned char *data, std::size_t length)
{
    return readTimeout(handle, data, length, cast(handle)->nonBlocking ? 0 : -1);
}

// Only records the flag for read; always returns 0.
int HidEmuBackend::setNonBlocking(HidHandle *handle, int nonBlock)
{
    cast(handle)->nonBlocking = nonBlock != 0;
    return 0;
}

void HidEmuBackend::interruptRead(HidHandle *handle)
{
    cast(handle)->endpoint->interrupt(cast(handle)->port);
}

// The text depends only on whether the handle's device is still plugged; a null handle gets the
// general text.
QString HidEmuBackend::error(HidHandle *handle)
{
    if (handle && !cast(handle)->device->isPlugged())
        return QStringLiteral("emulated device unplugged");
    return QStringLiteral("emulated device error");
}

QString HidEmuBackend::manufacturerString(HidHandle *handle)
{
    Q_UNUSED(handle);
    return QString::fromLatin1(manufacturer);
}

QString HidEmuBackend::productString(HidHandle *handle)
{
    return cast(handle)->device->product();
}

// Emulated devices have no serial, so this is always empty.
QString HidEmuBackend::serialNumberString(HidHandle *handle)
{
    Q_UNUSED(handle);
    return QString();
}
