// Writes the udev rules that let the user logged in at the computer open the
// program's devices: one rule per vendor and product id of the
// supported-device list, and one per bootloader the firmware update talks to.
//
// udevRulesGen <supported-device list> <rules file>
//
// An id that is not four hexadecimal digits fails the run and writes nothing:
// it would be written into the rules as it stands.

#include "config/fixedText.h"
#include "config/hidSupportInfo.h"
#include "config/xmlInterface.h"
#include "device/bootloaderIds.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringList>

#include <cstdio>
#include <list>

namespace {

bool isUsbId(const QString &text)
{
    static const QRegularExpression fourHex(QStringLiteral("^[0-9A-Fa-f]{4}$"));
    return fourHex.match(text).hasMatch();
}

QString rule(const QString &vendor, const QString &product)
{
    // sysfs gives the ids in lower case.
    return QStringLiteral("KERNEL==\"hidraw*\", SUBSYSTEM==\"hidraw\", ATTRS{idVendor}==\"%1\", "
                          "ATTRS{idProduct}==\"%2\", TAG+=\"uaccess\"\n")
        .arg(vendor.toLower(), product.toLower());
}

int fail(const QString &message)
{
    std::fprintf(stderr, "udevRulesGen: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return fail(QStringLiteral("usage: udevRulesGen <supported-device list> <rules file>"));
    const QString listPath = QString::fromLocal8Bit(argv[1]);
    if (!QFileInfo(listPath).isFile())
        return fail(QStringLiteral("no device list at %1").arg(listPath));

    std::list<hidSupportInfo> rows;
    xmlInterface store;
    store.GetHidSupportList(QFile::encodeName(listPath).toStdString(), &rows);
    if (rows.empty())
        return fail(QStringLiteral("%1 names no device").arg(listPath));

    QString text = QStringLiteral(
        "# Lets the user logged in at this computer open the keyboards and mice\n"
        "# of BRAXOLT, and their bootloaders for firmware updates, through their\n"
        "# hidraw nodes. Made from the program's device lists when it is built.\n"
        "# Installed in /usr/lib/udev/rules.d (package), <prefix>/lib/udev/rules.d\n"
        "# (cmake --install) or copied to /etc/udev/rules.d; then:\n"
        "#   sudo udevadm control --reload && sudo udevadm trigger\n");
    QStringList written;
    auto add = [&](const QString &vendor, const QString &product) {
        const QString key = (vendor + QLatin1Char(':') + product).toLower();
        if (written.contains(key))
            return;
        written << key;
        text += rule(vendor, product);
    };

    text += QStringLiteral("\n# Supported devices\n");
    int row = 0;
    for (const hidSupportInfo &info : rows) {
        ++row;
        const QString vendor = fixedTextRead(info.Vid);
        const QString product = fixedTextRead(info.Pid);
        if (!isUsbId(vendor) || !isUsbId(product))
            return fail(QStringLiteral("row %1 of %2: ids \"%3\" \"%4\" are not four hexadecimal digits each")
                            .arg(row)
                            .arg(listPath, vendor, product));
        add(vendor, product);
    }
    text += QStringLiteral("\n# Bootloaders\n");
    for (const bootloaderIds::Pair &ids : bootloaderIds::table)
        add(QLatin1String(ids.vendor), QLatin1String(ids.product));

    QSaveFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || out.write(text.toUtf8()) < 0 || !out.commit())
        return fail(QStringLiteral("cannot write %1: %2").arg(out.fileName(), out.errorString()));
    return 0;
}
