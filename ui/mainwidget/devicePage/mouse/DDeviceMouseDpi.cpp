/*
 * Turns the profile's DPI levels into the bytes the mouse takes: a table from each DPI step to the
 * sensor's code, a lookup that snaps any stored value onto that table, and a 64-byte report built
 * from the profile file's levels. buildDpiReport calls dpiCode for each level, so initDpiCodeMap
 * must run first or every resolution byte is 0. dpiColors reads the same levels only for their
 * colours.
 */
#include "ui/mainwidget/devicePage/mouse/DDeviceMouseDpi.h"

#include "config/dpiConfigInfo.h"
#include "config/xmlInterface.h"
#include "ui/mainwidget/devicePage/mouse/mouseReports.h"

#include <QtGlobal>

#include <list>

namespace {

// Clamps before the cast, so 300 gives 255 and -5 gives 0 instead of wrapping.
unsigned char byteOf(int value, int low, int high)
{
    return static_cast<unsigned char>(qBound(low, value, high));
}

} // namespace

// The sensor counts in steps of 300/7 DPI, restarting its scale at 2100.
void DDeviceMouseDpi::initDpiCodeMap()
{
    m_dpiCodeTable.clear();
    for (int dpi = minDpi; dpi <= maxDpi; dpi += dpiStep) {
        // Integer division truncates after the multiply: 300 gives 4 + 700/300 = 6, 2000 gives 46,
        // 2100 gives 48 and 5000 gives 48 + 20300/300 = 115.
        const int code = dpi <= 2000 ? 4 + 7 * (dpi - 200) / 300 : 48 + 7 * (dpi - 2100) / 300;
        m_dpiCodeTable.insert(dpi, code);
    }
}

int DDeviceMouseDpi::dpiCode(int dpi) const
{
    if (m_dpiCodeTable.isEmpty())
        return 0;
    const auto exact = m_dpiCodeTable.constFind(dpi);
    if (exact != m_dpiCodeTable.constEnd())
        return exact.value();
    // First key not below dpi. Below 200 gives the 200 code and above 5000 the 5000 code. Between
    // keys the nearer one wins: 260 takes 300's code, and 250 (50 each way) takes the lower key,
    // 200.
    auto above = m_dpiCodeTable.lowerBound(dpi);
    if (above == m_dpiCodeTable.constBegin())
        return above.value();
    if (above == m_dpiCodeTable.constEnd())
        return (above - 1).value();
    const auto below = above - 1;
    // Compared in 64 bits: a hand-edited value can sit near the int limits.
    const qint64 toBelow = static_cast<qint64>(dpi) - below.key();
    const qint64 toAbove = static_cast<qint64>(above.key()) - dpi;
    return toAbove < toBelow ? above.value() : below.value();
}

QByteArray DDeviceMouseDpi::buildDpiReport(xmlInterface *xml, const std::string &path, int profileIndex,
                                           bool sniperActive) const
{
    QByteArray report(64, '\0');
    report[0] = 0x01;
    report[1] = 0x41;
    report[5] = 0x26;
    const QByteArray key = QByteArray::number(profileIndex);
    int usingIndex = 1;
    std::list<dpiConfigInfo> items;
    if (xml) {
        usingIndex = xml->GetDpiUsingIndex(path, key.constData());
        xml->GetDpiItems(path, key.constData(), &items);
    }
    // Byte 6 holds the active level counted from 0. Sniper gives 5, and a stored 0 or 9 is held to
    // 1 or 5.
    const int active = sniperActive ? sniperLevel : qBound(1, usingIndex, 5);
    report[6] = static_cast<char>(active - 1);

    int k = 0;
    for (const dpiConfigInfo &item : items) {
        if (k == maxReportLevels)
            break;
        ++k;
        // Level k fills bytes 6k+1 to 6k+6, so the first level is at 7 to 12 and the ninth at 55
        // to 60.
        const int at = 6 * k + 1;
        report[at] = static_cast<char>(item.selectStatus != 0 ? 1 : 0);
        report[at + 1] = static_cast<char>(dpiCode(item.dpiX));
        report[at + 2] = static_cast<char>(dpiCode(item.dpiY));
        report[at + 3] = static_cast<char>(byteOf(item.dpiColorR, 0, 255));
        report[at + 4] = static_cast<char>(byteOf(item.dpiColorG, 0, 255));
        report[at + 5] = static_cast<char>(byteOf(item.dpiColorB, 0, 255));
    }
    // The end mark goes straight after the last level written: byte 61 for nine levels, byte 7
    // when the profile has none.
    report[6 * k + 7] = 1;
    return report;
}

bool DDeviceMouseDpi::sendDpiReport(MainHidInterFace *hid, const QByteArray &report)
{
    return mouseReports::send(hid, report, "Write DPI");
}

QList<QColor> DDeviceMouseDpi::dpiColors(xmlInterface *xml, const std::string &path, int profileIndex,
                                         int *usingIndex)
{
    QList<QColor> colors;
    const QByteArray key = QByteArray::number(profileIndex);
    std::list<dpiConfigInfo> items;
    int stored = 1;
    if (xml) {
        xml->GetDpiItems(path, key.constData(), &items);
        stored = xml->GetDpiUsingIndex(path, key.constData());
    }
    for (const dpiConfigInfo &item : items)
        colors.append(QColor(byteOf(item.dpiColorR, 0, 255), byteOf(item.dpiColorG, 0, 255),
                             byteOf(item.dpiColorB, 0, 255), 255));
    if (usingIndex)
        *usingIndex = qBound(1, stored, 5);
    return colors;
}
