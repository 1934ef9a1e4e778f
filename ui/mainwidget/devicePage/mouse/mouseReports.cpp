/*
 * Builds the mouse's 64-byte setting reports and sends them through MainHidInterFace. Each report
 * starts with byte 0x01 followed by a command byte. The builders fill only the bytes they set, and
 * the rest stay zero. send logs one debug line for success or failure.
 */
#include "ui/mainwidget/devicePage/mouse/mouseReports.h"

#include "config/colorInfoData.h"
#include "device/MainHidInterFace.h"
#include "ui/mainwidget/devicePage/mouse/DMousePerformanceView.h"

#include <QDebug>
#include <QtGlobal>

int mouseReports::boundedRateIndex(int rateIndex)
{
    // For example, 7 gives 3 and -1 gives 0.
    return qBound(0, rateIndex, rateCount - 1);
}

QByteArray mouseReports::rateReport(int rateIndex)
{
    QByteArray report(64, '\0');
    report[0] = 0x01;
    report[1] = 0x46;
    report[5] = 1;
    report[6] = static_cast<char>(DMousePerformanceView::rateInterval(rateIndex));
    return report;
}

QByteArray mouseReports::lightReport(int zone, const colorInfoData &record, bool scrollLinked, bool logoLinked)
{
    QByteArray report(64, '\0');
    // Only the low byte of each value is stored, so 256 would be sent as 0.
    auto put = [&report](int at, int value) { report[at] = static_cast<char>(value & 0xFF); };
    put(0, 0x01);
    put(1, 0x42);
    put(2, zone);
    put(5, 14);
    put(6, record.ledType);
    put(7, record.ledBrightness);
    put(8, record.ledSpeed);
    put(9, record.ledModeR);
    put(10, record.ledModeG);
    put(11, record.ledModeB);
    put(12, record.ledBgR);
    put(13, record.ledBgG);
    put(14, record.ledBgB);
    put(16, record.ledModeType);
    // Bytes 15 and 17 are sent only for zone 0, and byte 18 only for zones 1 and 2; any other zone
    // gets neither.
    if (zone == 0) {
        put(15, record.ledDirection);
        put(17, record.ledOpenOrClose);
    } else if (zone == 1) {
        put(18, scrollLinked ? 0 : 1);
    } else if (zone == 2) {
        put(18, logoLinked ? 0 : 1);
    }
    return report;
}

bool mouseReports::send(MainHidInterFace *hid, const QByteArray &report, const char *what)
{
    return send(hid, report, QStringLiteral("USB serial port [%1] Failed ...").arg(QLatin1String(what)),
                QStringLiteral("USB serial port [%1] Successful ...").arg(QLatin1String(what)));
}

bool mouseReports::send(MainHidInterFace *hid, const QByteArray &report, const QString &failedLine,
                        const QString &sentLine)
{
    QByteArray buffer = report;
    // Exactly 64 bytes are always handed to the device, and a longer report is cut.
    buffer.resize(64);
    // A null device and a negative result from sendHidData both count as failure.
    if (!hid || hid->sendHidData(reinterpret_cast<unsigned char *>(buffer.data()), 64) < 0) {
        qDebug().noquote() << failedLine;
        return false;
    }
    qDebug().noquote() << sentLine;
    return true;
}
