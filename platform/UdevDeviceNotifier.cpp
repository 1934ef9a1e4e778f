#include "platform/UdevDeviceNotifier.h"

#include "platform/hidDevicePath.h"

#include <QRegularExpression>
#include <QSocketNotifier>

#include <libudev.h>

UdevDeviceNotifier::UdevDeviceNotifier(QObject *parent)
    : DeviceNotifier(parent)
{
}

UdevDeviceNotifier::~UdevDeviceNotifier()
{
    delete m_notifier;
    if (m_monitor)
        udev_monitor_unref(m_monitor);
    if (m_udev)
        udev_unref(m_udev);
}

bool UdevDeviceNotifier::start()
{
    if (m_monitor)
        return true;
    m_udev = udev_new();
    if (!m_udev)
        return false;
    m_monitor = udev_monitor_new_from_netlink(m_udev, "udev");
    if (!m_monitor)
        return false;
    udev_monitor_filter_add_match_subsystem_devtype(m_monitor, "hidraw", nullptr);
    if (udev_monitor_enable_receiving(m_monitor) < 0) {
        udev_monitor_unref(m_monitor);
        m_monitor = nullptr;
        return false;
    }
    m_notifier = new QSocketNotifier(udev_monitor_get_fd(m_monitor), QSocketNotifier::Read);
    connect(m_notifier, &QSocketNotifier::activated, this, &UdevDeviceNotifier::onReadable);
    return true;
}

QString UdevDeviceNotifier::canonicalPath(const QString &devNode, const QByteArray &devPath)
{
    // The HID device's own name carries bus, vendor and product
    // ("0003:0416:B23C.0001"); the USB interface above it ends in
    // ":<configuration>.<interface>" ("1-1:1.2").
    static const QRegularExpression hidName(
        QStringLiteral("/([0-9A-Fa-f]{4}):([0-9A-Fa-f]{4}):([0-9A-Fa-f]{4})\\.[0-9A-Fa-f]+/hidraw/"));
    static const QRegularExpression usbInterface(QStringLiteral("/[0-9.-]+:[0-9]+\\.([0-9]+)/[^/]+/hidraw/"));
    const QString path = QString::fromLatin1(devPath);
    const QRegularExpressionMatch hid = hidName.match(path);
    if (devNode.isEmpty() || !hid.hasMatch())
        return QString();
    // The same path the enumeration reports for the device, so the two can
    // be compared; a device not on USB has no interface number.
    const QRegularExpressionMatch usb = usbInterface.match(path);
    const int interfaceNumber = usb.hasMatch() ? usb.captured(1).toInt() : -1;
    return hidDevicePath::canonical(devNode, static_cast<unsigned short>(hid.captured(2).toUInt(nullptr, 16)),
                                    static_cast<unsigned short>(hid.captured(3).toUInt(nullptr, 16)),
                                    interfaceNumber);
}

void UdevDeviceNotifier::onReadable()
{
    struct udev_device *dev = udev_monitor_receive_device(m_monitor);
    if (!dev)
        return;
    const char *action = udev_device_get_action(dev);
    const char *node = udev_device_get_devnode(dev);
    const char *devPath = udev_device_get_devpath(dev);
    const QString path = canonicalPath(QString::fromLocal8Bit(node ? node : ""), QByteArray(devPath ? devPath : ""));
    const QByteArray kind(action ? action : "");
    udev_device_unref(dev);
    if (path.isEmpty())
        return;
    if (kind == "add")
        emit deviceArrived(path);
    else if (kind == "remove")
        emit deviceRemoved(path);
}
