#pragma once

#include "lighting/ledRgb.h"

// The animation state of one LED of the key matrix or the side light.
struct keyLedData
{
    int r = 0;
    int g = 0;
    int b = 0;
    int level = 0;   // 0..255, weight of the colour against the background
    int phase = 0;   // 0 idle, 1 rising, 2 falling: the mode of stepLevel
    int counter = 0; // effect-specific: palette index, hold count, 9 = none
    int extra = 0;

    ledRgb colour() const { return ledRgb(r, g, b); }
    void setColour(const ledRgb &c)
    {
        r = c.r;
        g = c.g;
        b = c.b;
    }
    static keyLedData make(const ledRgb &c, int level, int phase, int counter)
    {
        keyLedData d;
        d.setColour(c);
        d.level = level;
        d.phase = phase;
        d.counter = counter;
        return d;
    }
};
