#include "device/HidApiBackend.h"

#include <QMutexLocker>
#include <atomic>
#include <hidapi.h>

namespace {

class HidApiHandle : public HidHandle
{
public:
    explicit HidApiHandle(hid_device *d) : device(d) {}
    hid_device *device;
    std::atomic<bool> interrupted{false};
    bool nonBlocking = false;
};

HidApiHandle *cast(HidHandle *handle) { return static_cast<HidApiHandle *>(handle); }

QString fromWide(const wchar_t *text)
{
    return text ? QString::fromWCharArray(text) : QString();
}

// hidapi cannot wake a thread blocked in hid_read_timeout, so long waits are
// cut into slices of this length and the interrupt flag is checked between them.
constexpr int waitSliceMs = 1;

} // namespace

int HidApiBackend::init()
{
    QMutexLocker locker(&lock);
    if (!libraryUp) {
        if (hid_init() != 0)
            return -1;
        libraryUp = true;
    }
    ++initCount;
    return 0;
}

int HidApiBackend::exit()
{
    QMutexLocker locker(&lock);
    if (initCount > 0)
        --initCount;
    releaseWhenUnused();
    return 0;
}

void HidApiBackend::releaseWhenUnused()
{
    // Another transport may still be open: the library goes only with the last user.
    if (libraryUp && initCount == 0 && openCount == 0) {
        hid_exit();
        libraryUp = false;
    }
}

QList<HidDeviceEntry> HidApiBackend::enumerate(unsigned short vendorId, unsigned short productId)
{
    QMutexLocker locker(&lock);
    QList<HidDeviceEntry> list;
    hid_device_info *all = hid_enumerate(vendorId, productId);
    for (hid_device_info *info = all; info; info = info->next) {
        HidDeviceEntry entry;
        entry.vendorId = info->vendor_id;
        entry.productId = info->product_id;
        entry.interfaceNumber = info->interface_number;
        entry.path = canonicalPath(QString::fromLatin1(info->path), info->vendor_id,
                                   info->product_id, info->interface_number);
        entry.manufacturer = fromWide(info->manufacturer_string);
        entry.product = fromWide(info->product_string);
        entry.serialNumber = fromWide(info->serial_number);
        list.append(entry);
    }
    hid_free_enumeration(all);
    return list;
}

HidHandle *HidApiBackend::openPath(const QString &path)
{
    QMutexLocker locker(&lock);
    hid_device *device = hid_open_path(nativePath(path).toLatin1().constData());
    if (!device)
        return nullptr;
    ++openCount;
    // hid_open_path initialises the library on its own when needed.
    libraryUp = true;
    return new HidApiHandle(device);
}

void HidApiBackend::close(HidHandle *handle)
{
    if (!handle)
        return;
    QMutexLocker locker(&lock);
    hid_close(cast(handle)->device);
    delete handle;
    if (openCount > 0)
        --openCount;
    releaseWhenUnused();
}

int HidApiBackend::write(HidHandle *handle, const unsigned char *data, std::size_t length)
{
    return hid_write(cast(handle)->device, data, length);
}

int HidApiBackend::readTimeout(HidHandle *handle, unsigned char *data, std::size_t length, int timeoutMs)
{
    HidApiHandle *h = cast(handle);
    if (timeoutMs == 0)
        return hid_read_timeout(h->device, data, length, 0);
    int left = timeoutMs;
    for (;;) {
        if (h->interrupted.exchange(false))
            return 0;
        const int slice = (left < 0 || left > waitSliceMs) ? waitSliceMs : left;
        const int n = hid_read_timeout(h->device, data, length, slice);
        if (n != 0)
            return n;
        if (left >= 0) {
            left -= slice;
            if (left <= 0)
                return 0;
        }
    }
}

int HidApiBackend::read(HidHandle *handle, unsigned char *data, std::size_t length)
{
    return readTimeout(handle, data, length, cast(handle)->nonBlocking ? 0 : -1);
}

int HidApiBackend::setNonBlocking(HidHandle *handle, int nonBlock)
{
    cast(handle)->nonBlocking = nonBlock != 0;
    return hid_set_nonblocking(cast(handle)->device, nonBlock);
}

void HidApiBackend::interruptRead(HidHandle *handle)
{
    cast(handle)->interrupted = true;
}

QString HidApiBackend::error(HidHandle *handle)
{
    return fromWide(hid_error(handle ? cast(handle)->device : nullptr));
}

namespace {

template <typename Getter>
QString deviceString(hid_device *device, Getter get)
{
    wchar_t text[256] = {};
    if (get(device, text, sizeof text / sizeof text[0]) != 0)
        return QString();
    text[255] = 0;
    return QString::fromWCharArray(text);
}

} // namespace

QString HidApiBackend::manufacturerString(HidHandle *handle)
{
    return deviceString(cast(handle)->device, hid_get_manufacturer_string);
}

QString HidApiBackend::productString(HidHandle *handle)
{
    return deviceString(cast(handle)->device, hid_get_product_string);
}

QString HidApiBackend::serialNumberString(HidHandle *handle)
{
    return deviceString(cast(handle)->device, hid_get_serial_number_string);
}
