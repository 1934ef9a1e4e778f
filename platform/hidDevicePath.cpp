#include "platform/hidDevicePath.h"

#include <QRegularExpression>

namespace {

QString upperHex(int value, int width)
{
    return QStringLiteral("%1").arg(value, width, 16, QLatin1Char('0')).toUpper();
}

} // namespace

QString hidDevicePath::canonical(const QString &nativePath, unsigned short vendorId, unsigned short productId,
                                 int interfaceNumber)
{
    QString path = nativePath + QStringLiteral("#vid_") + upperHex(vendorId, 4)
                   + QStringLiteral("&pid_") + upperHex(productId, 4);
    // Interfaces without a USB interface number (Bluetooth) get no mi_ part,
    // so they never pass for interface 2.
    if (interfaceNumber >= 0 && interfaceNumber <= 0xFF)
        path += QStringLiteral("&mi_") + upperHex(interfaceNumber, 2);
    return path;
}

QString hidDevicePath::native(const QString &path)
{
    static const QRegularExpression suffix(
        QStringLiteral("#vid_[0-9A-Fa-f]{4}&pid_[0-9A-Fa-f]{4}(&mi_[0-9A-Fa-f]{2})?$"));
    const QRegularExpressionMatch m = suffix.match(path);
    return m.hasMatch() ? path.left(m.capturedStart()) : path;
}
