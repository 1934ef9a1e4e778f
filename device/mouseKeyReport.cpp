/*
 * Turns one mouse button's assignment into 0x47 reports for the button's slot. A simple assignment
 * gives one report with 0x3A in byte 5 and its fields from byte 6; a macro gives up to four parts
 * of an image, an 8-byte header plus 4 bytes per event, then an end report. A required number that
 * does not parse leaves the result empty with a problem text.
 */
#include "device/mouseKeyReport.h"

#include "config/fixedText.h"
#include "device/KeyOperateType.h"

#include <QStringList>

namespace {

QByteArray emptyReport(int slot)
{
    QByteArray report(mouseKeyReport::reportSize, '\0');
    report[0] = char(0x01);
    report[1] = char(0x47);
    report[2] = char(slot);
    return report;
}

bool toNumber(const char *field, std::size_t size, int *out)
{
    bool ok = false;
    *out = fixedTextRead(field, size).trimmed().toInt(&ok);
    return ok;
}

} // namespace

// Values 3 and 4 are wheel steps, 0x01 and 0xFF being +1 and -1 as a signed byte; the others are
// button bits, and unknown values give 0.
int mouseFunctionCode(int value)
{
    switch (value) {
    case 0: return 0x01;
    case 1: return 0x04;
    case 2: return 0x02;
    case 3: return 0x01;
    case 4: return 0xFF;
    case 5: return 0x08;
    case 6: return 0x10;
    default: return 0x00;
    }
}

// Indexes the table by the value 0-12, e.g. 11 gives 0x23; any other value gives 0.
int multimediaCode(int value)
{
    static const int codes[] = {0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x30, 0x32, 0x34, 0x23, 0x20};
    return value >= 0 && value <= 12 ? codes[value] : 0x00;
}

// Parses "mask,key" and keeps at most two modifiers, the lowest and highest set bits, as usage 224
// plus the bit. E.g. "5,4" gives 224, 226 and key 4; a mask of 7 drops bit 1.
bool combinationKeys(const QString &value, int keys[3])
{
    const QStringList parts = value.split(QLatin1Char(','));
    if (parts.size() != 2)
        return false;
    bool modifiersOk = false;
    bool keyOk = false;
    const int modifiers = parts.at(0).trimmed().toInt(&modifiersOk);
    const int key = parts.at(1).trimmed().toInt(&keyOk);
    if (!modifiersOk || !keyOk || modifiers < 0 || modifiers > 255)
        return false;
    keys[0] = keys[1] = 0;
    int bit = 0;
    for (; bit < 8; ++bit) {
        if (modifiers & (1 << bit)) {
            keys[0] = 224 + bit;
            break;
        }
    }
    for (int high = 7; high > bit; --high) {
        if (modifiers & (1 << high)) {
            keys[1] = 224 + high;
            break;
        }
    }
    keys[2] = key;
    return true;
}

// Index 0 and anything outside 0-7 map to 0xFF; indices 2 and 6 share a slot, as do 3 and 7.
int mouseKeyReport::mouseButtonSlot(int buttonIndex)
{
    static const int buttonSlots[] = {0xFF, 4, 2, 3, 1, 0, 2, 3};
    return buttonIndex >= 0 && buttonIndex < 8 ? buttonSlots[buttonIndex] : 0xFF;
}

// Each event becomes code, flags and a big-endian delay. The listed mouse message pairs become
// button codes, and a key event keeps the low byte of its key code; 0x10 marks a down event and
// 0x01 a mouse event.
QByteArray mouseKeyReport::encodeEvent(const macroItemInfo &event)
{
    const QString type = fixedTextRead(event.type);
    const QString keyCode = fixedTextRead(event.keyCode).trimmed();
    const bool mouse = type.contains(QLatin1String("mouse"));
    int code = 0;
    if (mouse) {
        // An unknown mouse message keeps its place with code 0.
        if (keyCode == QLatin1String("513") || keyCode == QLatin1String("514"))
            code = 0x01;
        else if (keyCode == QLatin1String("519") || keyCode == QLatin1String("520"))
            code = 0x04;
        else if (keyCode == QLatin1String("516") || keyCode == QLatin1String("517"))
            code = 0x02;
    } else if (type.contains(QLatin1String("key"))) {
        code = keyCode.toInt() & 0xFF;
    }
    int flags = fixedTextRead(event.operateExplain) == QLatin1String("down") ? 0x10 : 0x00;
    if (mouse)
        flags |= 0x01;
    bool ok = false;
    qlonglong delay = fixedTextRead(event.delay).trimmed().toLongLong(&ok);
    // The delay always fits two bytes: unparsable or negative gives 0 and anything above 65535 is
    // capped. E.g. 300 gives 0x01 0x2C.
    if (!ok || delay < 0)
        delay = 0;
    if (delay > 65535)
        delay = 65535;
    QByteArray bytes(4, '\0');
    bytes[0] = char(code);
    bytes[1] = char(flags);
    bytes[2] = char((delay >> 8) & 0xFF);
    bytes[3] = char(delay & 0xFF);
    return bytes;
}

mouseKeyReport::Encoded mouseKeyReport::encode(int buttonIndex, const customKeyInfo &item,
                                               const std::list<macroItemInfo> &events)
{
    Encoded out;
    const int slot = mouseButtonSlot(buttonIndex);
    int kind = 0;
    if (!toNumber(item.operateType, sizeof item.operateType, &kind)) {
        out.problem = QStringLiteral("operateType is no number");
        return out;
    }
    // A kind outside this range gives an empty result with no problem text, unlike a bad field.
    if (kind < OperateRemapKey || kind > OperateDisable)
        return out;
    const QString value = fixedTextRead(item.Value).trimmed();
    QByteArray report = emptyReport(slot);
    report[5] = char(0x3A);
    int number = 0;
    const bool valueIsNumber = toNumber(item.Value, sizeof item.Value, &number);
    switch (kind) {
    case OperateRemapKey:
        if (!valueIsNumber) {
            out.problem = QStringLiteral("remap Value is no number");
            return out;
        }
        report[6] = 3;
        report[7] = 0x02;
        report[14] = char(number & 0xFF);
        break;
    case OperateCombinationKey: {
        int keys[3];
        if (!combinationKeys(value, keys)) {
            out.problem = QStringLiteral("combination Value is not \"n,m\"");
            return out;
        }
        report[6] = 4;
        // With one modifier, the modifier and key sit at 14 and 15 under 0x02; a second modifier
        // pushes the key to 16 under 0x03. A mask of 0 writes 0 as the modifier.
        report[7] = keys[1] ? 0x03 : 0x02;
        int at = 14;
        report[at++] = char(keys[0]);
        if (keys[1])
            report[at++] = char(keys[1]);
        report[at] = char(keys[2] & 0xFF);
        break;
    }
    case OperateMultimedia:
        if (!valueIsNumber) {
            out.problem = QStringLiteral("multimedia Value is no number");
            return out;
        }
        report[6] = 3;
        report[7] = 0x03;
        report[14] = char(multimediaCode(number));
        break;
    case OperateMouse:
        if (!valueIsNumber) {
            out.problem = QStringLiteral("mouse Value is no number");
            return out;
        }
        // The wheel values 3 and 4 take 3 and 0x01; every other mouse function takes 1 and 0x00.
        report[6] = number == 3 || number == 4 ? 3 : 1;
        report[7] = number == 3 || number == 4 ? 0x01 : 0x00;
        report[14] = char(mouseFunctionCode(number));
        break;
    // A disabled button sends the base report with byte 6 left at zero.
    case OperateDisable:
        break;
    case OperateMacro: {
        int mode = 0;
        int repeat = 0;
        if (!toNumber(item.mode, sizeof item.mode, &mode) || !toNumber(item.repeatNum, sizeof item.repeatNum, &repeat)
            || !valueIsNumber) {
            out.problem = QStringLiteral("macro mode, repeatNum or Value is no number");
            return out;
        }
        if (events.size() > std::size_t(maxMacroEvents)) {
            out.problem = QStringLiteral("macro of %1 events, a button holds %2").arg(events.size()).arg(maxMacroEvents);
            return out;
        }
        QByteArray eventBytes;
        for (const macroItemInfo &event : events)
            eventBytes += encodeEvent(event);
        const int n = eventBytes.size();
        QByteArray image(8, '\0');
        image[0] = 5;
        // The stored mode is one less than the record's, so mode 0 wraps to 0xFF; the event byte
        // count and the repeat count are each cut to a byte.
        image[1] = char((mode - 1) & 0xFF);
        image[3] = char(n & 0xFF);
        image[5] = char(repeat & 0xFF);
        image += eventBytes;
        // The first part carries the header and 48 event bytes, the second
        // and third 48 each, the fourth the rest (at most 58 with 50 events).
        static const int offsets[] = {0, 56, 104, 152};
        // The first part always goes out, even for an empty macro; later parts go only while their
        // offset lies inside the image. E.g. 20 events make an 88-byte image: parts at 0 (56
        // bytes) and 56 (32 bytes).
        for (int k = 0; k < 4 && (k == 0 || offsets[k] < image.size()); ++k) {
            const int offset = offsets[k];
            const int room = k == 0 ? 56 : k == 3 ? 58 : 48;
            const int length = qMin(room, image.size() - offset);
            QByteArray part = emptyReport(slot);
            part[4] = char(offset);
            part[5] = char(length);
            part.replace(6, length, image.mid(offset, length));
            out.reports << part;
        }
        // The end report puts 0xFF in bytes 3 and 4 and repeats the 0x3A and the header's 5 in
        // bytes 5 and 6.
        QByteArray end = emptyReport(slot);
        end[3] = char(0xFF);
        end[4] = char(0xFF);
        end[5] = char(0x3A);
        end[6] = 5;
        out.reports << end;
        out.isMacro = true;
        return out;
    }
    default:
        return out;
    }
    out.reports << report;
    return out;
}
