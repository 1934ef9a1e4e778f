/*
 * Rebuilds a keyboard image from 0x0C block reports: each block's bytes arrive inverted and are
 * inverted back into a 0x10000-byte image at block × 48. The block count, the end flag and a reply
 * status are kept, and requests set in m_request (leave the bootloader, vanish) are left for the
 * device to act on after the write.
 */
#include "tests/emulator/HidEmuBootloaderFirmware.h"

HidEmuBootloaderFirmware::HidEmuBootloaderFirmware(const QString &model)
    : HidEmuFirmware(model)
    , m_image(imageBytes, '\0')
{
}

void HidEmuBootloaderFirmware::setStatus(unsigned char status, int block)
{
    m_status = status;
    m_statusBlock = block;
}

void HidEmuBootloaderFirmware::restart()
{
    m_image.fill('\0', imageBytes);
    m_blocks = 0;
    m_finished = false;
}

QList<QByteArray> HidEmuBootloaderFirmware::answerOwn(const QByteArray &in)
{
    // Any other report, or one shorter than 64 bytes, changes nothing and gets no reply.
    if (static_cast<unsigned char>(in[1]) != 0x0C || in.size() < 64)
        return {};
    // Bytes 3 and 4 hold the block number high byte first: 0x01, 0x02 gives block 258, stored from
    // offset 12384.
    const int block = static_cast<unsigned char>(in[3]) << 8 | static_cast<unsigned char>(in[4]);
    if (block == 0xFFFF) {
        m_finished = true;
        m_request = OutOfBootloader;
        return {};
    }
    // With -1 this never matches, as a two-byte block number is never negative.
    if (block == m_unplugBlock) {
        m_request = Vanish;
        return {};
    }
    // Byte 5 counts the data and two filler bytes; a count past the block is cut.
    const int count = static_cast<unsigned char>(in[5]);
    // Count 50 stores 48 bytes, count 1 stores none, count 255 is cut to 48.
    const int length = qBound(0, count - 2, blockBytes);
    // Block 1365 starts at 65520, so only its first 16 bytes fit.
    for (int i = 0; i < length && block * blockBytes + i < imageBytes; ++i)
        m_image[block * blockBytes + i] = static_cast<char>(~static_cast<unsigned char>(in[6 + i]));
    // A block counts even when it stored no bytes.
    ++m_blocks;
    if (!m_replies)
        return {};
    const bool statusApplies = m_statusBlock < 0 || m_statusBlock == block;
    QByteArray reply = report(0x0C, QByteArray(), 0);
    reply[2] = static_cast<char>(statusApplies ? m_status : 0);
    reply[3] = in[3];
    reply[4] = in[4];
    return {reply};
}
