#pragma once

#include "lighting/keyLedData.h"
#include "lighting/ledRgb.h"

// The level and colour steps that every effect of both lighting engines uses.
namespace ledLevelFunctions {

// Moves level one step up (mode 1) or down (mode 2), the step taken as a
// byte. True when the level was already at the end it moves toward, so a
// level that lands on 255 or 0 reports the edge only on the next call. Any
// other mode leaves the level alone.
bool stepLevel(int &level, int step, int mode);

// Moves a colour on the edge of the hue hexagon (one channel 255, one 0) by
// step: direction 0 red -> magenta -> blue -> cyan -> green -> yellow,
// direction 1 the other way. Other colours and directions are left as they are.
ledRgb hueStep(const ledRgb &colour, int direction, int step);

// The record's colour weighted by its level against target, per channel
// (colour * level + target * (255 - level)) / 256.
ledRgb blendColor(const keyLedData &record, const ledRgb &target);
ledRgb blend(const ledRgb &colour, const ledRgb &target, int level);

} // namespace ledLevelFunctions
