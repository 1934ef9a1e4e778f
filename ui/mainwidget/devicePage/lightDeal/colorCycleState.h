#pragma once

#include "ui/mainwidget/devicePage/lightDeal/ledRgb.h"

// The colour list that the breathing and neon effects of the keys and the
// side light walk together, with the hold that keeps a colour dark for a
// while between two of its entries.
struct colorCycleState
{
    static constexpr int maxColors = 7;
    ledRgb colors[maxColors];
    int index = 0;
    int count = 0;
    int holdCounter = 0;
    unsigned char flags = 0; // bit 0: holding

    bool holding() const { return flags & 1; }
    void setHolding(bool on) { flags = on ? (flags | 1) : (flags & ~1); }
    // The current colour; an index outside the list gives its first entry.
    ledRgb current() const;
    // Counts one held position; the seventh ends the hold.
    void stepHoldCounter();
};
