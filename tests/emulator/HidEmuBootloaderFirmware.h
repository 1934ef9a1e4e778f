#pragma once

#include "tests/emulator/HidEmuFirmware.h"

// A keyboard's bootloader: takes the image in 0x0C block reports (48
// inverted bytes each), answers each with a status report and, after the
// end report, leaves so that the keyboard starts again with the new image.
class HidEmuBootloaderFirmware : public HidEmuFirmware
{
public:
    static constexpr unsigned short vendorId = 0x0416;
    static constexpr unsigned short productId = 0x3F00;
    static constexpr int imageBytes = 0x10000;
    static constexpr int blockBytes = 48;

    explicit HidEmuBootloaderFirmware(const QString &model);
    Kind kind() const override { return Bootloader; }

    // Status byte of the reply to block `block`, or to every block when -1.
    void setStatus(unsigned char status, int block = -1);
    // Blocks get no reply at all.
    void setReplies(bool on) { m_replies = on; }
    // The device disappears when it receives block `block` (-1: never).
    void setUnplugAtBlock(int block) { m_unplugBlock = block; }

    // A fresh start: the stored image is cleared.
    void restart();
    QByteArray image() const { return m_image; }
    int blocksReceived() const { return m_blocks; }
    bool finished() const { return m_finished; }

protected:
    QList<QByteArray> answerOwn(const QByteArray &report) override;

private:
    QByteArray m_image;
    int m_blocks = 0;
    bool m_finished = false;
    unsigned char m_status = 0;
    int m_statusBlock = -1;
    bool m_replies = true;
    int m_unplugBlock = -1;
};
