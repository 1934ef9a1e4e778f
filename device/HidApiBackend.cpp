#include "device/HidApiBackend.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QMutexLocker>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <hidapi.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace {

// hidapi cannot wake a thread blocked in hid_read_timeout. So a handle also
// watches its hidraw node on a read-only descriptor of its own (hidraw hands
// every report to every reader) together with an eventfd that interruptRead
// signals, and sleeps in poll() on both. Without the watch descriptor, long
// waits are cut into slices and the interrupt flag is checked between them.
class HidApiHandle : public HidHandle
{
public:
    explicit HidApiHandle(hid_device *d, const QString &nativePath) : device(d)
    {
        watchFd = ::open(QFile::encodeName(nativePath).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (watchFd >= 0) {
            wakeFd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
            if (wakeFd < 0) {
                ::close(watchFd);
                watchFd = -1;
            }
        }
    }
    ~HidApiHandle() override
    {
        if (watchFd >= 0)
            ::close(watchFd);
        if (wakeFd >= 0)
            ::close(wakeFd);
    }
    hid_device *device;
    int watchFd = -1;
    int wakeFd = -1;
    std::atomic<bool> interrupted{false};
    bool nonBlocking = false;
};

HidApiHandle *cast(HidHandle *handle) { return static_cast<HidApiHandle *>(handle); }

QString fromWide(const wchar_t *text)
{
    return text ? QString::fromWCharArray(text) : QString();
}

constexpr int waitSliceMs = 1;

void drain(int fd)
{
    char scratch[256];
    while (::read(fd, scratch, sizeof scratch) > 0) {
    }
}

int remainingMs(const QDeadlineTimer &deadline)
{
    return deadline.isForever() ? -1 : static_cast<int>(deadline.remainingTime());
}

// The wait of a handle with a watch descriptor.
int watchedRead(HidApiHandle *h, unsigned char *data, std::size_t length, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs < 0 ? QDeadlineTimer::Forever : QDeadlineTimer(timeoutMs));
    for (;;) {
        // Reports that came with an earlier wake-up are read first.
        const int n = hid_read_timeout(h->device, data, length, 0);
        if (n != 0)
            return n;
        pollfd fds[2] = {{h->watchFd, POLLIN, 0}, {h->wakeFd, POLLIN, 0}};
        const int ready = ::poll(fds, 2, remainingMs(deadline));
        if (ready < 0 && errno != EINTR)
            return -1;
        if (fds[1].revents & POLLIN) {
            drain(h->wakeFd);
            return 0;
        }
        if (fds[0].revents & (POLLERR | POLLHUP | POLLNVAL)) {
            // The node went away: hidapi says so too, or the read counts as failed.
            const int last = hid_read_timeout(h->device, data, length, 0);
            return last != 0 ? last : -1;
        }
        if (fds[0].revents & POLLIN)
            drain(h->watchFd);
        if (ready == 0 || deadline.hasExpired())
            return hid_read_timeout(h->device, data, length, 0);
    }
}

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
    return new HidApiHandle(device, nativePath(path));
}

int HidApiBackend::openError(const QString &path)
{
    // hidapi keeps only a text; the node's own answer tells a refusal from a
    // device that went away.
    if (::access(QFile::encodeName(nativePath(path)).constData(), R_OK | W_OK) == 0)
        return 0;
    return errno;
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
    if (h->watchFd >= 0)
        return watchedRead(h, data, length, timeoutMs);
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
    HidApiHandle *h = cast(handle);
    if (h->wakeFd >= 0) {
        const uint64_t one = 1;
        // A full counter already wakes the reader; nothing is lost then.
        (void)!::write(h->wakeFd, &one, sizeof one);
    } else {
        h->interrupted = true;
    }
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
