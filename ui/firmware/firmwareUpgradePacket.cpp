/*
 * Builds the bootloader's block and end reports from an image cut into 48-byte blocks.
 */
#include "ui/firmware/firmwareUpgradePacket.h"

int firmwareUpgradePacket::blockCount(int imageSize)
{
    // Rounds up: an imageSize of 100 gives (100 + 47) / 48 = 3 blocks.
    return imageSize <= 0 ? 0 : (imageSize + blockData - 1) / blockData;
}

int firmwareUpgradePacket::blockLength(int imageSize, int index)
{
    const int n = blockCount(imageSize);
    if (index < 0 || index >= n)
        return 0;
    // For imageSize 100, block 2 holds 100 - 96 = 4 bytes.
    return index < n - 1 ? blockData : imageSize - blockData * (n - 1);
}

hidReport firmwareUpgradePacket::block(const QByteArray &image, int imageSize, int index,
                                       const std::function<int()> &filler)
{
    hidReport r(hidCommand::BootloaderBlock);
    const int length = blockLength(imageSize, index);
    const bool last = index == blockCount(imageSize) - 1;
    // Block index, high byte first.
    r[3] = static_cast<unsigned char>(index >> 8);
    r[4] = static_cast<unsigned char>(index & 0xFF);
    // A 4-byte last block counts 6, though its filler bytes are not written.
    r[5] = static_cast<unsigned char>(last ? length + 2 : fullCount);
    const int start = index * blockData;
    for (int i = 0; i < length; ++i) {
        const int at = start + i;
        // Bytes past the end of image go out as 0, inverted to 0xFF.
        const unsigned char b = at < image.size() ? static_cast<unsigned char>(image.at(at)) : 0;
        r[hidReport::payloadOffset + i] = static_cast<unsigned char>(~b);
    }
    if (!last && filler) {
        r[hidReport::payloadOffset + blockData] = static_cast<unsigned char>(filler() & 0xFF);
        r[hidReport::payloadOffset + blockData + 1] = static_cast<unsigned char>(filler() & 0xFF);
    }
    return r;
}

hidReport firmwareUpgradePacket::endReport()
{
    hidReport r(hidCommand::BootloaderBlock);
    // Index 0xFFFF: an image of at most 64 KiB needs at most 1366 blocks, so no data block carries
    // this index.
    r[3] = 0xFF;
    r[4] = 0xFF;
    return r;
}

bool firmwareUpgradePacket::isEndReport(const unsigned char *report)
{
    return report[1] == hidCommand::BootloaderBlock && report[3] == 0xFF && report[4] == 0xFF;
}
