#pragma once

#include "platform/DeviceNotifier.h"

#include <QByteArray>
#include <QHash>

struct udev;
struct udev_monitor;
class QSocketNotifier;

// Watches the hidraw subsystem through a libudev monitor, on the GUI
// thread's event loop.
class UdevDeviceNotifier : public DeviceNotifier
{
    Q_OBJECT
public:
    explicit UdevDeviceNotifier(QObject *parent = nullptr);
    ~UdevDeviceNotifier() override;

    bool start() override;

    // The canonical path of a hidraw node from its kernel device path, e.g.
    // "/devices/.../1-1:1.2/0003:0416:B23C.0001/hidraw/hidraw0"; empty when
    // the device path does not name a HID device.
    static QString canonicalPath(const QString &devNode, const QByteArray &devPath);

private:
    void onReadable();

    struct udev *m_udev = nullptr;
    struct udev_monitor *m_monitor = nullptr;
    QSocketNotifier *m_notifier = nullptr;
};
