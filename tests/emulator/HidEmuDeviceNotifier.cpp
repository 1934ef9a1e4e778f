/*
 * Registers one change listener on the backend when started and removes it on destruction; each
 * arrival or removal the emulator tells from its own threads is posted to this object's thread and
 * emitted there as deviceArrived or deviceRemoved.
 */
#include "tests/emulator/HidEmuDeviceNotifier.h"

#include "tests/emulator/HidEmuBackend.h"

HidEmuDeviceNotifier::HidEmuDeviceNotifier(HidEmuBackend *backend, QObject *parent)
    : DeviceNotifier(parent)
    , m_backend(backend)
{
}

HidEmuDeviceNotifier::~HidEmuDeviceNotifier()
{
    // 0 means no listener was added, as the backend's ids start at 1.
    if (m_listener)
        m_backend->removeChangeListener(m_listener);
}

bool HidEmuDeviceNotifier::start()
{
    if (!m_backend)
        return false;
    // A second start() adds no second listener.
    if (!m_listener) {
        m_listener = m_backend->addChangeListener([this](const QString &path, bool arrived) {
            // The listener runs on emulator threads; the queued call copies path and arrived and
            // emits on this object's thread.
            QMetaObject::invokeMethod(
                this,
                [this, path, arrived] {
                    if (arrived)
                        emit deviceArrived(path);
                    else
                        emit deviceRemoved(path);
                },
                Qt::QueuedConnection);
        });
    }
    return true;
}
