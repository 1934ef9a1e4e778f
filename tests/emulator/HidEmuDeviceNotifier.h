#pragma once

#include "platform/DeviceNotifier.h"

class HidEmuBackend;

// Device arrival and removal of the emulated devices, in place of the
// system's notifications: what the emulator tells from its own threads
// reaches the notifier's thread as queued signals.
class HidEmuDeviceNotifier : public DeviceNotifier
{
    Q_OBJECT
public:
    explicit HidEmuDeviceNotifier(HidEmuBackend *backend, QObject *parent = nullptr);
    ~HidEmuDeviceNotifier() override;

    bool start() override;

private:
    HidEmuBackend *const m_backend;
    int m_listener = 0;
};
