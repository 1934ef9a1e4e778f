#pragma once

#include "device/lightTypeInfo.h"

// Reads the effect lists of the light-mode replies: effect codes up to a
// marker (0xA5 or 0x5A), then the speed and brightness maxima. A reply can
// hold several lists back to back (the three zones of a mouse).
class lightTypeListReader
{
public:
    static constexpr unsigned char markerA = 0xA5;
    static constexpr unsigned char markerB = 0x5A;
    static constexpr int firstByte = 6;
    static constexpr int lastByte = 63;

    // Reads one list starting at `start`; never looks past byte 63 of the
    // 64-byte report. *next (when given) is the position after the list's
    // brightness byte, or 64 when the report ended first.
    static lightTypeInfo read(const unsigned char *report, int start, int *next = nullptr);
};
