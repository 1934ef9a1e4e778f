#pragma once

#include "device/hidReport.h"

#include <QByteArray>
#include <functional>

// The reports that carry an image to the bootloader: 48 image bytes per
// block, bit-inverted, with the block index, a count and two filler bytes;
// then an end report that is not answered.
class firmwareUpgradePacket
{
public:
    static constexpr int blockData = 48;
    // Full blocks count their 48 bytes and the two filler bytes.
    static constexpr unsigned char fullCount = 0x32;

    static int blockCount(int imageSize);
    // Bytes in block `index` (48 but for a shorter last block).
    static int blockLength(int imageSize, int index);
    // Block `index` of the first `imageSize` bytes of `image`; `filler`
    // gives the two filler bytes of full blocks.
    static hidReport block(const QByteArray &image, int imageSize, int index, const std::function<int()> &filler);
    static hidReport endReport();
    static bool isEndReport(const unsigned char *report);
};
