/*
 * Builds the effects' working copy of a received zone record, keeping the record as received in
 * raw.
 */
#include "lighting/lightWorkingRecord.h"

lightWorkingRecord lightWorkingRecord::fromColorInfo(const colorInfoData &info)
{
    lightWorkingRecord w;
    static_cast<colorInfoData &>(w) = info;
    w.raw = info;
    // A received brightness of 0 becomes 1.
    w.ledBrightness = info.ledBrightness + 1;
    // Clockwise and anticlockwise animate like Right and Left.
    if (info.ledDirection == 6)
        w.ledDirection = 0;
    else if (info.ledDirection == 7)
        w.ledDirection = 1;
    // Any nonzero mode type counts as full colour.
    w.fullColor = info.ledModeType != 0;
    return w;
}
