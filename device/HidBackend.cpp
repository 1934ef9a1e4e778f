/*
 * Chooses and hands out the process-wide HID backend, and forwards path conversion to
 * hidDevicePath. A backend given through setInstance wins; otherwise instance() builds the default
 * once, under instanceLock, and keeps it.
 */
#include "device/HidBackend.h"

#include "device/HidApiBackend.h"
#include "platform/hidDevicePath.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

QMutex instanceLock;
// Not owned here; while null, instance() falls back to the default.
HidBackend *chosen = nullptr;
HidBackend *defaultBackend = nullptr;
HidBackend *(*createEmulation)() = nullptr;

} // namespace

HidBackend *HidBackend::instance()
{
    QMutexLocker locker(&instanceLock);
    if (chosen)
        return chosen;
    // Built only on the first call, so a later setEmulation or change of HIDEMU_DEVICES no longer
    // alters the default.
    if (!defaultBackend) {
        if (createEmulation && qEnvironmentVariableIsSet("HIDEMU_DEVICES"))
            defaultBackend = createEmulation();
        else
            defaultBackend = new HidApiBackend();
    }
    return defaultBackend;
}

int HidBackend::openError(const QString &)
{
    // Without a backend-specific check, nothing is known to stand in the way.
    return 0;
}

void HidBackend::setEmulation(HidBackend *(*create)())
{
    QMutexLocker locker(&instanceLock);
    createEmulation = create;
}

void HidBackend::setInstance(HidBackend *backend)
{
    QMutexLocker locker(&instanceLock);
    chosen = backend;
}

QString HidBackend::canonicalPath(const QString &nativePath, unsigned short vendorId,
                                  unsigned short productId, int interfaceNumber)
{
    return hidDevicePath::canonical(nativePath, vendorId, productId, interfaceNumber);
}

QString HidBackend::nativePath(const QString &path)
{
    return hidDevicePath::native(path);
}
