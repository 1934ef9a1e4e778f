#include "device/HidBackend.h"

#include "device/HidApiBackend.h"
#include "tests/emulator/HidEmuBackend.h"

#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>

namespace {

QMutex instanceLock;
HidBackend *chosen = nullptr;
HidBackend *defaultBackend = nullptr;

} // namespace

HidBackend *HidBackend::instance()
{
    QMutexLocker locker(&instanceLock);
    if (chosen)
        return chosen;
    if (!defaultBackend) {
        if (qEnvironmentVariableIsSet("HIDEMU_DEVICES"))
            defaultBackend = HidEmuBackend::fromEnvironment();
        else
            defaultBackend = new HidApiBackend();
    }
    return defaultBackend;
}

int HidBackend::openError(const QString &)
{
    return 0;
}

void HidBackend::setInstance(HidBackend *backend)
{
    QMutexLocker locker(&instanceLock);
    chosen = backend;
}

namespace {

QString upperHex(int value, int width)
{
    return QStringLiteral("%1").arg(value, width, 16, QLatin1Char('0')).toUpper();
}

} // namespace

QString HidBackend::canonicalPath(const QString &nativePath, unsigned short vendorId,
                                  unsigned short productId, int interfaceNumber)
{
    QString path = nativePath + QStringLiteral("#vid_") + upperHex(vendorId, 4)
                   + QStringLiteral("&pid_") + upperHex(productId, 4);
    // Interfaces without a USB interface number (Bluetooth) get no mi_ part,
    // so they never pass for interface 2.
    if (interfaceNumber >= 0 && interfaceNumber <= 0xFF)
        path += QStringLiteral("&mi_") + upperHex(interfaceNumber, 2);
    return path;
}

QString HidBackend::nativePath(const QString &path)
{
    static const QRegularExpression suffix(
        QStringLiteral("#vid_[0-9A-Fa-f]{4}&pid_[0-9A-Fa-f]{4}(&mi_[0-9A-Fa-f]{2})?$"));
    const QRegularExpressionMatch m = suffix.match(path);
    return m.hasMatch() ? path.left(m.capturedStart()) : path;
}
