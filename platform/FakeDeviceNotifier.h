#pragma once

#include "platform/DeviceNotifier.h"

// A notifier driven by hand: tests and the emulated devices call
// arrive()/remove() to report a device change.
class FakeDeviceNotifier : public DeviceNotifier
{
    Q_OBJECT
public:
    using DeviceNotifier::DeviceNotifier;

    bool start() override { return true; }
    void arrive(const QString &path) { emit deviceArrived(path); }
    void remove(const QString &path) { emit deviceRemoved(path); }
};
