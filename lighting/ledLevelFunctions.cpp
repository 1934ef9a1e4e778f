/*
 * Holds the per-step arithmetic of the effects: moving a level toward 0 or 255, walking a colour
 * round the hue hexagon, and blending a colour against a target by level.
 */
#include "lighting/ledLevelFunctions.h"

#include <algorithm>

namespace ledLevelFunctions {

namespace {

int addSaturate(int a, int b)
{
    return std::min(a + b, 255);
}

int subSaturate(int a, int b)
{
    return a < b ? 0 : a - b;
}

} // namespace

bool stepLevel(int &level, int step, int mode)
{
    // Only the low byte counts, so a step of 300 moves the level by 44.
    const int s = step & 0xFF;
    if (mode == 1) {
        // The edge shows one call late: 245 plus 10 lands on 255 and returns false, and the next
        // call returns true.
        if (level + s > 255) {
            level = 255;
            return true;
        }
        level += s;
        return false;
    }
    if (mode == 2) {
        if (level < s) {
            level = 0;
            return true;
        }
        level -= s;
        return false;
    }
    return false;
}

ledRgb hueStep(const ledRgb &colour, int direction, int step)
{
    ledRgb c = colour;
    const int R = c.r, G = c.g, B = c.b;
    // Each branch tests which hexagon edge the colour lies on; the guard on the moving channel
    // keeps a corner such as red (255,0,0) from matching two edges, so direction 0 with step 10
    // gives (255,0,10).
    if (direction == 0) {
        if (G == 255 && B == 0 && R != 255)
            c.r = addSaturate(R, step);
        else if (G == 0 && B == 255 && R != 0)
            c.r = subSaturate(R, step);
        else if (B == 255 && R == 0 && G != 255)
            c.g = addSaturate(G, step);
        else if (B == 0 && R == 255 && G != 0)
            c.g = subSaturate(G, step);
        else if (R == 255 && G == 0 && B != 255)
            c.b = addSaturate(B, step);
        else if (R == 0 && G == 255 && B != 0)
            c.b = subSaturate(B, step);
    } else if (direction == 1) {
        if (G == 255 && B == 0 && R != 0)
            c.r = subSaturate(R, step);
        else if (G == 0 && B == 255 && R != 255)
            c.r = addSaturate(R, step);
        else if (B == 255 && R == 0 && G != 0)
            c.g = subSaturate(G, step);
        else if (B == 0 && R == 255 && G != 255)
            c.g = addSaturate(G, step);
        else if (R == 255 && G == 0 && B != 0)
            c.b = subSaturate(B, step);
        else if (R == 0 && G == 255 && B != 255)
            c.b = addSaturate(B, step);
    }
    return c;
}

ledRgb blend(const ledRgb &colour, const ledRgb &target, int level)
{
    const int rest = 255 - level;
    // Dividing by 256 rather than 255 keeps full level just short of the colour: level 255 on 255
    // gives 254.
    return ledRgb((colour.r * level + target.r * rest) / 256, (colour.g * level + target.g * rest) / 256,
                  (colour.b * level + target.b * rest) / 256);
}

ledRgb blendColor(const keyLedData &record, const ledRgb &target)
{
    return blend(record.colour(), target, record.level);
}

} // namespace ledLevelFunctions
