// Writes the udev rules that let the user logged in at the computer open the
// program's devices: one rule per vendor and product id of the
// supported-device list, and one per bootloader the firmware update talks to.
// Given the AppStream metadata's template too, writes the metadata with the
// same ids as modaliases, so a software centre offers the program for a
// device that is plugged in: the marker line "<!-- modaliases -->" becomes
// one <modalias> line per id, with the marker's indent.
//
// udevRulesGen <supported-device list> <rules file> [<metainfo template> <metainfo file>]
//
// An id that is not four hexadecimal digits fails the run and writes nothing:
// it would be written into the rules as it stands.

#include "config/fixedText.h"
#include "config/hidSupportInfo.h"
#include "config/xmlInterface.h"
#include "device/bootloaderIds.h"

#include <QCoreApplication>
#include <QFile>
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

// The kernel writes a USB device's modalias with upper-case ids; any
// device release matches.
QString modalias(const QString &vendor, const QString &product)
{
    return QStringLiteral("<modalias>usb:v%1p%2d*</modalias>").arg(vendor.toUpper(), product.toUpper());
}

int fail(const QString &message)
{
    std::fprintf(stderr, "udevRulesGen: %s\n", qPrintable(message));
    return 1;
}

bool save(const QString &path, const QString &text, QString *error)
{
    QSaveFile out(path);
    if (out.open(QIODevice::WriteOnly) && out.write(text.toUtf8()) >= 0 && out.commit())
        return true;
    *error = QStringLiteral("cannot write %1: %2").arg(path, out.errorString());
    return false;
}

// The template with its marker line replaced by the modaliases; sets error
// when the template cannot be read or has no single marker.
QString metainfoText(const QString &templatePath, const QStringList &modaliases, QString *error)
{
    QFile in(templatePath);
    if (!in.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(templatePath, in.errorString());
        return QString();
    }
    static const QString marker = QStringLiteral("<!-- modaliases -->");
    QStringList lines = QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'));
    int found = -1;
    for (int i = 0; i < lines.size(); ++i) {
        if (lines.at(i).trimmed() != marker)
            continue;
        if (found >= 0) {
            *error = QStringLiteral("%1 holds the line %2 more than once").arg(templatePath, marker);
            return QString();
        }
        found = i;
    }
    if (found < 0) {
        *error = QStringLiteral("%1 has no line %2").arg(templatePath, marker);
        return QString();
    }
    const QString indent = lines.at(found).left(lines.at(found).indexOf(marker));
    QStringList provided;
    for (const QString &line : modaliases)
        provided << indent + line;
    lines.removeAt(found);
    for (int i = 0; i < provided.size(); ++i)
        lines.insert(found + i, provided.at(i));
    return lines.join(QLatin1Char('\n'));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3 && argc != 5)
        return fail(QStringLiteral(
            "usage: udevRulesGen <supported-device list> <rules file> [<metainfo template> <metainfo file>]"));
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
    QStringList modaliases;
    auto add = [&](const QString &vendor, const QString &product) {
        const QString key = (vendor + QLatin1Char(':') + product).toLower();
        if (written.contains(key))
            return;
        written << key;
        text += rule(vendor, product);
        modaliases << modalias(vendor, product);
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

    QString error;
    QString metainfo;
    if (argc == 5) {
        metainfo = metainfoText(QString::fromLocal8Bit(argv[3]), modaliases, &error);
        if (!error.isEmpty())
            return fail(error);
    }
    if (!save(QString::fromLocal8Bit(argv[2]), text, &error))
        return fail(error);
    if (argc == 5 && !save(QString::fromLocal8Bit(argv[4]), metainfo, &error))
        return fail(error);
    return 0;
}
