#pragma once

#include "config/colorInfoData.h"
#include "lighting/ledRgb.h"

// A zone's light record as the effects read it: the record's values with the
// brightness counted from 1 and the clockwise and anticlockwise directions
// folded onto Right and Left; beside it the record as received.
struct lightWorkingRecord : colorInfoData
{
    colorInfoData raw;
    bool fullColor = false;

    lightWorkingRecord() { ledBrightness = 1; }
    static lightWorkingRecord fromColorInfo(const colorInfoData &info);

    ledRgb foreground() const { return ledRgb(ledModeR, ledModeG, ledModeB); }
    ledRgb background() const { return ledRgb(ledBgR, ledBgG, ledBgB); }
    bool backgroundSet() const { return !background().isBlack(); }
};
