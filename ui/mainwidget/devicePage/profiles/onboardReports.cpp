/*
 * Turns key items and macro events into the raw bytes of the on-board memory and cuts them into
 * HID reports. keyCode maps a key item to four bytes by its operation kind, using the Value
 * helpers for combinations, multimedia and mouse keys. macroEvent and slotImage build a slot's
 * 256-byte image. slotReports and layerReports wrap images and a layer's positions into reports,
 * writing slot or layer, sequence number and length into the header bytes.
 */
#include "ui/mainwidget/devicePage/profiles/onboardReports.h"

#include "config/customKeyInfo.h"
#include "config/fixedText.h"
#include "config/macroItemInfo.h"
#include "device/hidReport.h"

#include <QList>
#include <QString>

namespace onboardReports {

namespace {

// These are the operation kinds a key item's operateType text holds.
enum { RemapKey = 0, Macro = 1, Combination = 2, Multimedia = 3, Mouse = 4 };

// Parses decimal text after trimming spaces; empty or non-numeric text gives the fallback.
int number(const char *text, int fallback = 0)
{
    bool ok = false;
    const int value = QByteArray(text).trimmed().toInt(&ok);
    return ok ? value : fallback;
}

// Each argument keeps only its low byte, so -1 becomes 0xFF and 300 becomes 0x2C.
QByteArray fourBytes(int b0, int b1, int b2, int b3)
{
    QByteArray bytes(4, '\0');
    bytes[0] = char(b0 & 0xFF);
    bytes[1] = char(b1 & 0xFF);
    bytes[2] = char(b2 & 0xFF);
    bytes[3] = char(b3 & 0xFF);
    return bytes;
}

} // namespace

int multimediaCode(int value)
{
    static const int codes[] = {0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x30, 0x32, 0x34, 0x23, 0x20};
    return value >= 0 && value < int(std::size(codes)) ? codes[value] : 0x00;
}

int mouseWheelFlag(int value)
{
    return value == 3 || value == 4 ? 1 : 0;
}

int mouseButtonCode(int value)
{
    static const int codes[] = {0x01, 0x04, 0x02, 0x01, 0xFF, 0x08, 0x10};
    return value >= 0 && value < int(std::size(codes)) ? codes[value] : 0x00;
}

void combinationKeys(const QByteArray &value, int *first, int *second, int *key)
{
    *first = *second = *key = 0;
    // The mask is the text before the comma and the key the text after it; with no comma the whole
    // text is the mask and the key stays 0.
    const int comma = value.indexOf(',');
    bool ok = false;
    const int mask = (comma < 0 ? value : value.left(comma)).trimmed().toInt(&ok) & 0xFF;
    if (ok && mask) {
        // Only the lowest and highest set bits become codes, 0xE0 plus the bit number. For "5,4"
        // the mask 5 has bits 0 and 2, giving 0xE0, 0xE2 and key 4. A one-bit mask sets only
        // first, and bits between the two are not carried.
        int low = 0, high = 7;
        while (!(mask & (1 << low)))
            ++low;
        while (!(mask & (1 << high)))
            --high;
        *first = 0xE0 + low;
        if (high != low)
            *second = 0xE0 + high;
    }
    if (comma >= 0) {
        const int k = value.mid(comma + 1).trimmed().toInt(&ok);
        *key = ok ? (k & 0xFF) : 0;
    }
}

QByteArray keyCode(const customKeyInfo *item, int slot)
{
    if (!item)
        return fourBytes(0, 0, 0, 0);
    const int value = number(item->Value);
    switch (number(item->operateType, -1)) {
    case RemapKey:
        // -20 is the FN1 item, as onboardKeyItems::isFn1Item also tests.
        if (value == -20)
            return fourBytes(0x14, 0, 0, 0);
        if (value == -10)
            return fourBytes(0x01, 0, 0, 0);
        return fourBytes(0, value, 0, 0);
    case Macro:
        // A macro key carries its keyCode and the slot the caller assigned; the events themselves
        // go out in that slot's image.
        return fourBytes(0x10, number(item->keyCode), slot, 0);
    case Combination: {
        int first, second, key;
        // Value is a fixed char array that need not end in a zero, so its length is bounded by the
        // array size.
        combinationKeys(QByteArray(item->Value, int(qstrnlen(item->Value, sizeof item->Value))), &first, &second, &key);
        // Without a second modifier the key moves up into the third byte and the fourth stays
        // zero.
        return second ? fourBytes(0x13, first, second, key) : fourBytes(0x13, first, key, 0);
    }
    case Multimedia:
        return fourBytes(0x07, multimediaCode(value), 0, 0);
    case Mouse:
        return fourBytes(0x12, mouseWheelFlag(value), mouseButtonCode(value), 0);
    default:
        return fourBytes(0, 0, 0, 0);
    }
}

QByteArray macroEvent(const macroItemInfo &event)
{
    const QByteArray type(event.type, int(qstrnlen(event.type, sizeof event.type)));
    // A type naming both key and mouse counts as a key event.
    const bool key = type.contains("key");
    const bool mouse = type.contains("mouse") && !key;
    const int code = number(event.keyCode);
    int byte0 = 0;
    if (key) {
        byte0 = code & 0xFF;
    } else if (mouse) {
        // The buttons the recorder records; any other has no on-board code.
        if (code == 513 || code == 514)
            byte0 = 0x01;
        else if (code == 516 || code == 517)
            byte0 = 0x02;
        else if (code == 519 || code == 520)
            byte0 = 0x04;
    }
    // Any operateExplain other than "down" counts as a release.
    const bool down = QByteArray(event.operateExplain) == "down";
    const int flags = (down ? 0x10 : 0x00) | (mouse ? 0x01 : 0x00);
    // The delay is clamped to 16 bits and stored high byte first, so 300 becomes 0x01, 0x2C.
    const int delay = qBound(0, number(event.delay), 65535);
    return fourBytes(byte0, flags, delay >> 8, delay);
}

QByteArray slotImage(const QList<macroItemInfo> &events, const QByteArray &mode, const QByteArray &repeatNum)
{
    QByteArray image(slotImageSize, '\0');
    bool ok = false;
    int playMode = mode.trimmed().toInt(&ok);
    // Play mode 1 to 4 is stored as 0 to 3, and anything else falls back to 1.
    if (!ok || playMode < 1 || playMode > 4)
        playMode = 1;
    int repeat = repeatNum.trimmed().toInt(&ok);
    repeat = ok ? qBound(1, repeat, 255) : 1;
    const int count = qMin(events.size(), maxMacroEvents);
    image[1] = char(playMode - 1);
    // count is at most 62, so 4 * count is at most 248 and fits one byte.
    image[3] = char((4 * count) & 0xFF);
    image[5] = char(repeat);
    for (int n = 0; n < count; ++n)
        image.replace(slotHeaderSize + 4 * n, 4, macroEvent(events.at(n)));
    return image;
}

QList<QByteArray> slotReports(int slot, const QByteArray &image)
{
    QList<QByteArray> reports;
    for (int chunk = 0; chunk < chunksPerSlot; ++chunk) {
        hidReport report(hidCommand::OnboardMacro);
        // Four 58-byte chunks and a last one of 24 bytes cover the 256-byte image exactly (232 +
        // 24). The size check keeps a shorter image from being read past its end.
        const int carried = chunk < chunksPerSlot - 1 ? 58 : 24;
        report[2] = static_cast<unsigned char>(slot);
        report[4] = static_cast<unsigned char>(chunk);
        report[5] = static_cast<unsigned char>(carried);
        for (int n = 0; n < carried && 58 * chunk + n < image.size(); ++n)
            report[hidReport::payloadOffset + n] = static_cast<unsigned char>(image.at(58 * chunk + n));
        reports.append(QByteArray(reinterpret_cast<const char *>(report.data()), hidReport::size));
    }
    return reports;
}

QList<QByteArray> layerReports(int layer, const QByteArray &layerBytes)
{
    QList<QByteArray> reports;
    // Fourteen positions of four bytes make 56 bytes per report. A 100-position layer of 400 bytes
    // takes eight reports, the last carrying 8 bytes, and an empty layer gives none.
    const int chunk = 4 * positionsPerReport;
    for (int from = 0, number = 0; from < layerBytes.size(); from += chunk, ++number) {
        const QByteArray part = layerBytes.mid(from, chunk);
        hidReport report(hidCommand::OnboardData);
        report[2] = static_cast<unsigned char>(layer);
        report[4] = static_cast<unsigned char>(number);
        report[5] = static_cast<unsigned char>(part.size());
        for (int n = 0; n < part.size(); ++n)
            report[hidReport::payloadOffset + n] = static_cast<unsigned char>(part.at(n));
        reports.append(QByteArray(reinterpret_cast<const char *>(report.data()), hidReport::size));
    }
    return reports;
}

} // namespace onboardReports
