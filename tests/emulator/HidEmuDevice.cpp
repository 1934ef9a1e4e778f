/*
 * Builds one emulated device from a firmware and the endpoints of interfaces 0 and 2; a keyboard
 * also gets a bootloader firmware on its own interface-0 endpoint, which starts unplugged.
 * Firmware requests raised during a write come back through the endpoints' request handlers to
 * onRequest, which swaps between the keyboard's endpoints and the bootloader's by unplugging,
 * flipping m_inBootloader and plugging again. m_inBootloader picks the identifiers, interfaces and
 * endpoints shown, and tell reports each path change to the listener. Most settings run on the
 * vendor endpoint's firmware through withFirmware, under that endpoint's lock.
 */
#include "tests/emulator/HidEmuDevice.h"

#include "tests/emulator/HidEmuBackend.h"
#include "tests/emulator/HidEmuBootloaderFirmware.h"
#include "tests/emulator/HidEmuEndpoint.h"

HidEmuDevice::HidEmuDevice(int number, HidEmuFirmware::Kind kind, const QString &model,
                           unsigned short vendorId, unsigned short productId, const QString &product,
                           HidEmuRecorder *recorder)
    : m_number(number)
    , m_kind(kind)
    , m_model(model)
    , m_vendorId(vendorId)
    , m_productId(productId)
    , m_product(product)
    , m_firmware(HidEmuFirmware::create(kind, model))
    , m_plain(std::make_unique<HidEmuEndpoint>(number, 0, nullptr, recorder))
    , m_vendor(std::make_unique<HidEmuEndpoint>(number, 2, m_firmware.get(), recorder))
{
    // Other kinds leave m_boot null, which enterBootloader, withBootloader, setReplyDelayMs and
    // setWriteTimeMs check for.
    if (kind != HidEmuFirmware::Keyboard)
        return;
    m_bootFirmware = HidEmuFirmware::create(HidEmuFirmware::Bootloader, model);
    m_boot = std::make_unique<HidEmuEndpoint>(number, 0, m_bootFirmware.get(), recorder);
    // Kept unplugged so the host cannot open it until the keyboard enters the bootloader.
    m_boot->unplug();
    m_vendor->setRequestHandler([this](int request) { onRequest(request); });
    m_boot->setRequestHandler([this](int request) { onRequest(request); });
}

unsigned short HidEmuDevice::vendorId() const
{
    return m_inBootloader ? HidEmuBootloaderFirmware::vendorId : m_vendorId;
}

unsigned short HidEmuDevice::productId() const
{
    return m_inBootloader ? HidEmuBootloaderFirmware::productId : m_productId;
}

QList<int> HidEmuDevice::currentInterfaces() const
{
    return m_inBootloader ? QList<int>{0} : interfaceNumbers();
}

void HidEmuDevice::setChangeListener(std::function<void(const QString &, bool)> listener)
{
    std::lock_guard<std::mutex> locker(m_listenerLock);
    m_listener = std::move(listener);
}

void HidEmuDevice::tell(const QList<int> &interfaces, bool arrived)
{
    // The listener is copied under the lock and called without it, so a listener may replace
    // itself or take other locks without blocking on m_listenerLock.
    std::function<void(const QString &, bool)> listener;
    {
        std::lock_guard<std::mutex> locker(m_listenerLock);
        listener = m_listener;
    }
    if (!listener)
        return;
    for (int i : interfaces)
        listener(HidEmuBackend::pathOf(this, i), arrived);
}

void HidEmuDevice::onRequest(int request)
{
    // Called by an endpoint after its write has released the endpoint lock, since each case plugs
    // or unplugs endpoints, which take that lock.
    switch (request) {
    case HidEmuFirmware::IntoBootloader:
        enterBootloader();
        break;
    case HidEmuFirmware::OutOfBootloader:
        leaveBootloader();
        break;
    case HidEmuFirmware::Vanish:
        unplug();
        break;
    default:
        break;
    }
}

void HidEmuDevice::enterBootloader()
{
    if (!m_boot || m_inBootloader)
        return;
    // Order matters: unplug while still the keyboard so removal is told for interfaces 0 and 2,
    // set the flag, then plug so arrival is told for interface 0 alone. restart() clears the image
    // and block count but keeps status, reply and unplug settings.
    unplug();
    withBootloader([](HidEmuBootloaderFirmware *b) { b->restart(); });
    m_inBootloader = true;
    plug();
}

int HidEmuDevice::infoOffsetOf(const QByteArray &chip)
{
    // An unknown chip gives 0, and leaveBootloader then keeps the old version.
    if (chip == "M252")
        return 0xFE1C;
    if (chip == "NUC" || chip == "NUC121")
        return 0x7E1C;
    if (chip == "SN" || chip == "MQ70")
        return 0x76C0;
    return 0;
}

void HidEmuDevice::leaveBootloader()
{
    if (!m_inBootloader)
        return;
    // Unplugged while the flag is still set, so removal is told for the bootloader's interface 0.
    unplug();
    // The keyboard starts the image it was given: its version is the one
    // the image's information text names.
    const QByteArray image = bootImage();
    const QByteArray info = infoText();
    // The chip is the first comma field of the information text, so a text starting "M252," reads
    // at 0xFE1C.
    const int offset = infoOffsetOf(info.split(',').value(0));
    if (offset > 0) {
        QByteArray text = image.mid(offset, 51);
        const int nul = text.indexOf('\0');
        // The text counts only when a NUL ends it within those 51 bytes; otherwise, or when the
        // image is shorter than the offset, it is empty and gives a single field, so nothing
        // changes.
        text = nul >= 0 ? text.left(nul) : QByteArray();
        const QList<QByteArray> fields = text.split(',');
        // The sixth field is the version: "a,b,c,d,e,V2\0" sets field 5 to "V2"; an empty field
        // keeps the old one.
        if (fields.size() >= 6 && !fields.at(5).isEmpty())
            setInfoField(5, fields.at(5));
    }
    // Plugging after the flag is cleared tells arrival of 0 and 2, and the new generation of each
    // endpoint leaves handles from before the bootloader dead.
    m_inBootloader = false;
    plug();
}

HidEmuDevice::~HidEmuDevice() = default;

HidEmuEndpoint *HidEmuDevice::endpoint(int interfaceNumber) const
{
    // While the bootloader runs, interface 2 has no endpoint and interface 0 is the bootloader's.
    if (m_inBootloader)
        return interfaceNumber == 0 ? m_boot.get() : nullptr;
    if (interfaceNumber == 0)
        return m_plain.get();
    if (interfaceNumber == 2)
        return m_vendor.get();
    return nullptr;
}

void HidEmuDevice::inject(const QByteArray &report, int delayMs)
{
    m_vendor->inject(report, delayMs);
}

QByteArray HidEmuDevice::keyReport(unsigned char modifiers, const QList<unsigned char> &keys)
{
    QByteArray state(8, '\0');
    state[0] = static_cast<char>(modifiers);
    // At most six keys fill bytes 2 to 7; further keys are dropped.
    for (int i = 0; i < keys.size() && i < 6; ++i)
        state[2 + i] = static_cast<char>(keys[i]);
    return HidEmuFirmware::report(0x04, state, 0x09);
}

QByteArray HidEmuDevice::fullKeyReport(const QByteArray &thirteenBytes)
{
    // The state is cut or zero-padded to exactly 13 bytes.
    return HidEmuFirmware::report(0x05, thirteenBytes.left(13).leftJustified(13, '\0'), 0x15);
}

QByteArray HidEmuDevice::mediaReport(unsigned char media, unsigned char browser, unsigned char tools)
{
    QByteArray bits(3, '\0');
    bits[0] = static_cast<char>(media);
    bits[1] = static_cast<char>(browser);
    bits[2] = static_cast<char>(tools);
    return HidEmuFirmware::report(0x06, bits, 0x03);
}

QByteArray HidEmuDevice::mouseReport(unsigned char buttons, signed char wheel)
{
    QByteArray state(6, '\0');
    state[0] = static_cast<char>(buttons);
    state[5] = static_cast<char>(wheel);
    return HidEmuFirmware::report(0x40, state, 0x06);
}

void HidEmuDevice::unplug()
{
    // Taken first so a removal is told only once: unplugging an unplugged device tells nothing.
    const bool wasPlugged = isPlugged();
    if (m_inBootloader) {
        m_boot->unplug();
    } else {
        m_plain->unplug();
        m_vendor->unplug();
    }
    // The flag is unchanged here, so the interfaces told are the ones just unplugged.
    if (wasPlugged)
        tell(currentInterfaces(), false);
}

void HidEmuDevice::plug()
{
    const bool wasPlugged = isPlugged();
    if (m_inBootloader) {
        m_boot->plug();
    } else {
        m_plain->plug();
        m_vendor->plug();
    }
    if (!wasPlugged)
        tell(currentInterfaces(), true);
}

bool HidEmuDevice::isPlugged() const
{
    // The plain endpoint does not count; the vendor or bootloader endpoint decides.
    return m_inBootloader ? m_boot->isPlugged() : m_vendor->isPlugged();
}

int HidEmuDevice::openHandles() const
{
    // Handles on interface 0 or on the bootloader are not counted.
    return m_vendor->openHandles();
}

void HidEmuDevice::setRefuseOpen(bool refuse)
{
    // The bootloader endpoint keeps accepting opens.
    m_plain->setRefuseOpen(refuse);
    m_vendor->setRefuseOpen(refuse);
}

void HidEmuDevice::setReplyDelayMs(int ms)
{
    m_vendor->setReplyDelayMs(ms);
    if (m_boot)
        m_boot->setReplyDelayMs(ms);
}
void HidEmuDevice::dropReplies(int n) { m_vendor->dropReplies(n); }
void HidEmuDevice::setAckDelayMs(unsigned char command, int ms) { m_vendor->setCommandReplyDelayMs(command, ms); }
void HidEmuDevice::dropAcks(unsigned char command, int n, int after) { m_vendor->dropCommandReplies(command, n, after); }
void HidEmuDevice::setWriteTimeMs(int ms)
{
    // The bootloader runs on the same chip behind the same cable: as slow.
    m_vendor->setWriteTimeMs(ms);
    if (m_boot)
        m_boot->setWriteTimeMs(ms);
}
void HidEmuDevice::holdWrites(bool hold) { m_vendor->holdWrites(hold); }
int HidEmuDevice::heldWrites() const { return m_vendor->heldWrites(); }

void HidEmuDevice::setSerialMode(HidEmuFirmware::SerialMode mode)
{
    // Each setting runs under the vendor endpoint's lock, so it never lands midway through a
    // write's answer; a null firmware is skipped.
    m_vendor->withFirmware([mode](HidEmuFirmware *f) { if (f) f->setSerialMode(mode); });
}

void HidEmuDevice::setSerial(const QByteArray &serial)
{
    m_vendor->withFirmware([&serial](HidEmuFirmware *f) { if (f) f->setSerial(serial); });
}

QByteArray HidEmuDevice::serial() const
{
    QByteArray s;
    m_vendor->withFirmware([&s](HidEmuFirmware *f) { if (f) s = f->serial(); });
    return s;
}

void HidEmuDevice::setWinLock(bool on)
{
    m_vendor->withFirmware([on](HidEmuFirmware *f) { if (f) f->setWinLock(on); });
}

void HidEmuDevice::setInfoText(const QByteArray &text)
{
    m_vendor->withFirmware([&text](HidEmuFirmware *f) { if (f) f->setInfoText(text); });
}

void HidEmuDevice::setBuildDate(const QByteArray &text)
{
    m_vendor->withFirmware([&text](HidEmuFirmware *f) { if (f) f->setBuildDate(text); });
}

void HidEmuDevice::setSendBuildDate(bool on)
{
    m_vendor->withFirmware([on](HidEmuFirmware *f) { if (f) f->setSendBuildDate(on); });
}

void HidEmuDevice::setStaleInfoReplies(int n)
{
    m_vendor->withFirmware([n](HidEmuFirmware *f) { if (f) f->setStaleInfoReplies(n); });
}

void HidEmuDevice::setHostile(bool on)
{
    m_vendor->withFirmware([on](HidEmuFirmware *f) { if (f) f->setHostile(on); });
}

void HidEmuDevice::setLightModes(int zone, const QList<int> &ids)
{
    m_vendor->withFirmware([zone, &ids](HidEmuFirmware *f) { if (f) f->setLightModes(zone, ids); });
}

void HidEmuDevice::setInfoField(int index, const QByteArray &value)
{
    m_vendor->withFirmware([&](HidEmuFirmware *f) { if (f) f->setInfoField(index, value); });
}

QByteArray HidEmuDevice::infoText() const
{
    QByteArray text;
    m_vendor->withFirmware([&text](HidEmuFirmware *f) { if (f) text = f->infoText(); });
    return text;
}

void HidEmuDevice::withBootloader(const std::function<void(HidEmuBootloaderFirmware *)> &f) const
{
    if (!m_boot)
        return;
    // Runs under the bootloader endpoint's lock; a device without one leaves the getters below at
    // an empty image and 0.
    m_boot->withFirmware([&f](HidEmuFirmware *fw) { f(static_cast<HidEmuBootloaderFirmware *>(fw)); });
}

void HidEmuDevice::setBootStatus(unsigned char status, int block)
{
    // The settings survive restart(), so they hold for every later stay in the bootloader.
    withBootloader([=](HidEmuBootloaderFirmware *b) { b->setStatus(status, block); });
}

void HidEmuDevice::setBootReplies(bool on)
{
    withBootloader([on](HidEmuBootloaderFirmware *b) { b->setReplies(on); });
}

void HidEmuDevice::setBootUnplugAtBlock(int block)
{
    withBootloader([block](HidEmuBootloaderFirmware *b) { b->setUnplugAtBlock(block); });
}

QByteArray HidEmuDevice::bootImage() const
{
    QByteArray image;
    withBootloader([&image](HidEmuBootloaderFirmware *b) { image = b->image(); });
    return image;
}

int HidEmuDevice::bootBlocksReceived() const
{
    int n = 0;
    withBootloader([&n](HidEmuBootloaderFirmware *b) { n = b->blocksReceived(); });
    return n;
}
