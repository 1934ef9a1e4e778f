#pragma once

#include <QObject>
#include <QString>

// Tells the program when a HID interface appears or goes away. Paths are
// canonical: "<native path>#vid_XXXX&pid_YYYY&mi_NN" (hex upper case), the
// same form the enumeration reports, so the callers' substring tests on the
// vendor and product texts work on both.
class DeviceNotifier : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~DeviceNotifier() override = default;

    // Starts watching; false when the system offers no notifications.
    virtual bool start() = 0;

signals:
    void deviceArrived(const QString &path);
    void deviceRemoved(const QString &path);
};
