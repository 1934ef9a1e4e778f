/*
 * Builds the part every emulated firmware shares: the 64-byte reply format, the model's
 * information text, the serial, and the keep-alive, information and serial commands. answer()
 * takes byte 1 of a host report as the command and returns zero or more replies; commands it does
 * not know go to the kind's answerOwn. Every reply passes through finish, so hostile mode can
 * corrupt it in one place. State such as the serial and the count of stale information replies
 * lives in the object and changes as commands arrive: 0x16 rewrites the serial, and each 0x0D may
 * use up a stale reply.
 */
#include "tests/emulator/HidEmuFirmware.h"

#include "tests/emulator/HidEmuBootloaderFirmware.h"
#include "tests/emulator/HidEmuKeyboardFirmware.h"
#include "tests/emulator/HidEmuModels.h"
#include "tests/emulator/HidEmuMouseFirmware.h"

namespace {

// Layout of every report: byte 0 is 0x01, byte 1 the command, bytes 2 to 4 echoed by
// acknowledgements, byte 5 the length, and the payload from byte 6, which leaves 64 - 6 = 58
// payload bytes.
constexpr int reportSize = 64;
constexpr int payloadSize = 58;

} // namespace

HidEmuFirmware::HidEmuFirmware(const QString &model)
    : m_model(model)
    , m_serial(validSerial())
{
    // Unknown models fall back to chip NUC121 and kind KB; the known mouse MQ70 (kind 1) gives
    // "SN,01,MS,0416,MQ70,V1.00".
    HidEmuModel m;
    const bool known = HidEmuModels::find(model, &m);
    const QString chip = known ? m.chip : QStringLiteral("NUC121");
    const QString kind = known && m.kind == 1 ? QStringLiteral("MS") : QStringLiteral("KB");
    m_infoText = QStringLiteral("%1,01,%2,0416,%3,V1.00").arg(chip, kind, model).toLatin1();
    // The models with a built-in image report its first five fields and an older version.
    if (model == QLatin1String("H661RGB"))
        m_infoText = "M252,01,KB,BX,H661RGB,V1.00.02";
    else if (model == QLatin1String("LV2TQ_MRGB"))
        m_infoText = "M252,01,KB,BX,LV2TQ_MRGB,V1.00.00";
}

void HidEmuFirmware::setInfoField(int index, const QByteArray &value)
{
    // Pads to six fields so any index from 0 to 5 can be set even on a short text; "A,B" with
    // index 4 becomes "A,B,,,value,". An index outside the fields changes nothing, but the padding
    // is still written back.
    QList<QByteArray> fields = m_infoText.split(',');
    while (fields.size() < 6)
        fields.append(QByteArray());
    if (index >= 0 && index < fields.size())
        fields[index] = value;
    m_infoText = fields.join(',');
}

std::unique_ptr<HidEmuFirmware> HidEmuFirmware::create(Kind kind, const QString &model)
{
    switch (kind) {
    case Keyboard:
        return std::make_unique<HidEmuKeyboardFirmware>(model);
    case Mouse:
        return std::make_unique<HidEmuMouseFirmware>(model);
    case Bootloader:
        return std::make_unique<HidEmuBootloaderFirmware>(model);
    }
    // Reached only for a kind value outside the enum.
    return nullptr;
}

QByteArray HidEmuFirmware::validSerial()
{
    return QByteArrayLiteral("5F3A9C0E1B7D4E2A8C6B0D9F1E3A5C7B");
}

void HidEmuFirmware::setSerialMode(SerialMode mode)
{
    switch (mode) {
    case SerialValid:
        m_serial = validSerial();
        break;
    case SerialEmpty:
        m_serial.clear();
        break;
    case SerialShort:
        m_serial = validSerial().left(31);
        break;
    case SerialHostile:
        // A path climb padded to the full width, so only the character test
        // can reject it.
        m_serial = QByteArrayLiteral("../x/../../etc/passwd/..\\..\\q/z.");
        break;
    }
}

// The payload is cut to 58 bytes, and byte 5 gets its size unless lengthByte is given: a 3-byte
// payload fills bytes 6 to 8 with byte 5 = 3. The rest of the report stays zero.
QByteArray HidEmuFirmware::report(unsigned char command, const QByteArray &payload, int lengthByte)
{
    QByteArray r(reportSize, '\0');
    r[0] = 0x01;
    r[1] = static_cast<char>(command);
    const QByteArray body = payload.left(payloadSize);
    r[5] = static_cast<char>(lengthByte >= 0 ? lengthByte : body.size());
    r.replace(6, body.size(), body);
    return r;
}

QByteArray HidEmuFirmware::finish(QByteArray reply) const
{
    // Claims 255 payload bytes, more than the 58 a report can carry.
    if (m_hostile)
        reply[5] = static_cast<char>(0xFF);
    return reply;
}

QByteArray HidEmuFirmware::acknowledgement(const QByteArray &write) const
{
    // Expects the write to hold at least five bytes, since it copies bytes 1 to 4; the reply
    // carries a single zero byte with length 1.
    QByteArray ack = report(static_cast<unsigned char>(write[1]), QByteArray(1, '\0'), 1);
    ack[2] = write[2];
    ack[3] = write[3];
    ack[4] = write[4];
    return finish(ack);
}

QByteArray HidEmuFirmware::typeList(const QList<int> &ids, int speedMax, int brightnessMax) const
{
    QByteArray list;
    // A hostile list fills all 58 bytes with 0xFF, so it has no 0xA5 marker.
    if (m_hostile)
        return QByteArray(payloadSize, static_cast<char>(0xFF));
    // E.g. ids 0 to 4 with maxima 4 and 4 give 00 01 02 03 04 A5 04 04.
    for (int id : ids)
        list.append(static_cast<char>(id));
    list.append(static_cast<char>(0xA5));
    list.append(static_cast<char>(speedMax));
    list.append(static_cast<char>(brightnessMax));
    return list;
}

QList<QByteArray> HidEmuFirmware::informationReplies()
{
    QByteArray date = m_buildDate;
    // A stale query gets only the date reply, unpadded even in hostile mode, and uses up one of
    // the n.
    if (m_staleInfoReplies > 0) {
        --m_staleInfoReplies;
        return {finish(report(0x0D, date))};
    }
    QByteArray info = m_infoText;
    if (m_hostile) {
        // Fields that run to the end of the report without a terminator.
        info = (info + QByteArray(payloadSize, 'Z')).left(payloadSize);
        date = (date + QByteArray(payloadSize, '9')).left(payloadSize);
    }
    if (!m_sendBuildDate)
        return {finish(report(0x0D, info))};
    // Two replies, information first, then build date.
    return {finish(report(0x0D, info)), finish(report(0x0D, date))};
}

QList<QByteArray> HidEmuFirmware::answer(const QByteArray &in)
{
    // Without byte 1 there is no command, so no reply.
    if (in.size() < 2)
        return {};
    const unsigned char command = static_cast<unsigned char>(in[1]);
    switch (command) {
    case 0x01: {
        // Keep-alive: one byte, 1 when the Windows key is locked, else 0.
        QByteArray lock(1, m_winLock ? '\x01' : '\x00');
        if (m_hostile)
            lock[0] = static_cast<char>(0x7F);
        return {finish(report(0x01, lock, 1))};
    }
    case 0x0D:
        return informationReplies();
    case 0x15:
        // Byte 5 is the serial's length, so an empty serial answers with length 0.
        return {finish(report(0x15, m_serial))};
    case 0x16: {
        // The device keeps what the host wrote, as many bytes as byte 5 says
        // (never beyond the serial field), so the next 0x15 returns it.
        const int length = qMin(in.size() > 5 ? static_cast<int>(static_cast<unsigned char>(in[5])) : 0, 32);
        m_serial = in.mid(6, length);
        const int zero = m_serial.indexOf('\0');
        if (zero >= 0)
            m_serial.truncate(zero);
        return {finish(report(0x16, QByteArray(1, '\0'), 1))};
    }
    default:
        // The kind's handler may also set m_request, which the endpoint collects through
        // takeRequest.
        return answerOwn(in);
    }
}
