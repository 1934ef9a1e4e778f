/*
 * Builds the fixed vendor reports of one device link and queues them on the MainHidInterFace given
 * through setHidInterface. Each send method fills a hidReport for its command, sets byte 5 and
 * copies its payload from byte 6, then hands the bytes to queue. A failed send is only logged, and
 * sendMouseButtonData does not log it. Nothing here reads a reply.
 */
#include "device/DDeviceHidCmdSend.h"

#include "device/MainHidInterFace.h"
#include "device/hidReport.h"

#include <QDebug>
#include <QUuid>
#include <cstring>

namespace {

// Most bytes of a serial copied into a WriteSN report; the bytes of a longer serial past 32 are
// dropped.
constexpr int serialBytes = 32;

void logFailure(const char *line)
{
    qDebug().noquote() << line;
}

} // namespace

DDeviceHidCmdSend::DDeviceHidCmdSend(QObject *parent)
    : QObject(parent)
{
}

// False when no transport has been set yet, or when sendHidData returns a negative value; every
// report goes out at hidReport::size bytes.
bool DDeviceHidCmdSend::queue(unsigned char *report)
{
    return m_hidInterface && m_hidInterface->sendHidData(report, hidReport::size) >= 0;
}

// A new UUID's text has 38 characters with its braces and four dashes; removing them leaves 32 hex
// digits, which is the length and character set DDeviceKeyboardLink::isValidSerial accepts.
QString DDeviceHidCmdSend::newSerial()
{
    return QUuid::createUuid().toString().remove(QLatin1Char('{')).remove(QLatin1Char('}')).remove(QLatin1Char('-'));
}

// The chosen text is returned even when queueing fails. It is encoded with toLocal8Bit, and at
// most 32 of its bytes are copied, from byte 6.
QString DDeviceHidCmdSend::sendWriteSnData(QString sn)
{
    const QString text = sn.isEmpty() ? newSerial() : sn;
    const QByteArray bytes = text.toLocal8Bit();
    hidReport report(hidCommand::WriteSN);
    report[5] = 0x20;
    std::memcpy(report.bytes + 6, bytes.constData(), qMin(bytes.size(), serialBytes));
    if (!queue(report.data()))
        logFailure("USB serial port [Write SN] Failed ...");
    return text;
}

void DDeviceHidCmdSend::sendSixKeyData(const unsigned char *keyState)
{
    hidReport report(hidCommand::SixKey);
    report[5] = 0x09;
    std::memcpy(report.bytes + 6, keyState, 8);
    if (!queue(report.data()))
        logFailure("USB serial port [Write Key] Failed ...");
}

// Echoes bytes 6 to 18 of the report the device sent, 13 bytes, under the FullKey command.
void DDeviceHidCmdSend::sendFullKeyData(const unsigned char *received)
{
    hidReport report(hidCommand::FullKey);
    report[5] = 0x15;
    std::memcpy(report.bytes + 6, received + 6, 13);
    if (!queue(report.data()))
        logFailure("USB serial port [Write Key] Failed ...");
}

void DDeviceHidCmdSend::sendMultimediaWebToolData(const unsigned char *media)
{
    hidReport report(hidCommand::Multimedia);
    report[5] = 0x03;
    std::memcpy(report.bytes + 6, media, 3);
    if (!queue(report.data()))
        logFailure("USB serial port [Write Multimedia] Failed ...");
}

// Same layout as the mouse's button report read in DDeviceKeyboardLink::dealMouseHidData: buttons
// at byte 6, wheel at byte 11.
void DDeviceHidCmdSend::sendMouseKeyData(const unsigned char *mouseState)
{
    hidReport report(hidCommand::MouseKey);
    report[5] = 0x06;
    report[6] = mouseState[0];
    report[11] = mouseState[1];
    if (!queue(report.data()))
        logFailure("USB serial port [Write MouseKey] Failed ...");
}

void DDeviceHidCmdSend::sendMouseButtonData(const unsigned char *mouseState)
{
    hidReport report(hidCommand::MouseButtons);
    report[5] = 0x06;
    report[6] = mouseState[0];
    report[11] = mouseState[1];
    // Unlike the other commands, a failed send is not logged here.
    queue(report.data());
}

// The inquiries carry no payload beyond what hidReport's constructor sets; the reply comes back as
// an input report of the same command.
void DDeviceHidCmdSend::sendInquireLightMode()
{
    hidReport report(hidCommand::InquireLightMode);
    if (!queue(report.data()))
        logFailure("---------- *** Inquire [Light Mode] Failed *** ----------");
}

void DDeviceHidCmdSend::sendInquireSideLightMode()
{
    hidReport report(hidCommand::InquireSideLightMode);
    if (!queue(report.data()))
        logFailure("---------- *** Inquire [Side Light Mode] Failed *** ----------");
}

void DDeviceHidCmdSend::sendCheckMouseLightModeList()
{
    hidReport report(hidCommand::CheckMouseLightModeList);
    if (!queue(report.data()))
        logFailure("USB serial port [Check Mouse Light mode list] Failed ...");
}
