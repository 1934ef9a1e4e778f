#include "tests/emulator/HidEmuDevice.h"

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
}

HidEmuDevice::~HidEmuDevice() = default;

HidEmuEndpoint *HidEmuDevice::endpoint(int interfaceNumber) const
{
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
    for (int i = 0; i < keys.size() && i < 6; ++i)
        state[2 + i] = static_cast<char>(keys[i]);
    return HidEmuFirmware::report(0x04, state, 0x09);
}

QByteArray HidEmuDevice::fullKeyReport(const QByteArray &thirteenBytes)
{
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
    m_plain->unplug();
    m_vendor->unplug();
}

void HidEmuDevice::plug()
{
    m_plain->plug();
    m_vendor->plug();
}

bool HidEmuDevice::isPlugged() const
{
    return m_vendor->isPlugged();
}

int HidEmuDevice::openHandles() const
{
    return m_vendor->openHandles();
}

void HidEmuDevice::setRefuseOpen(bool refuse)
{
    m_plain->setRefuseOpen(refuse);
    m_vendor->setRefuseOpen(refuse);
}

void HidEmuDevice::setReplyDelayMs(int ms) { m_vendor->setReplyDelayMs(ms); }
void HidEmuDevice::dropReplies(int n) { m_vendor->dropReplies(n); }
void HidEmuDevice::setWriteTimeMs(int ms) { m_vendor->setWriteTimeMs(ms); }
void HidEmuDevice::holdWrites(bool hold) { m_vendor->holdWrites(hold); }
int HidEmuDevice::heldWrites() const { return m_vendor->heldWrites(); }

void HidEmuDevice::setSerialMode(HidEmuFirmware::SerialMode mode)
{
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
