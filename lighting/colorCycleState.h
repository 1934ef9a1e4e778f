#pragma once

#include "lighting/keyLedData.h"
#include "lighting/ledRgb.h"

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

    // A breathing list from its start: the first seven breathing colours in
    // full colour, else the foreground and then the background (the
    // foreground again when the background is black, so nothing alternates).
    void startBreath(bool fullColor, const ledRgb &foreground, const ledRgb &background);
    // One frame of a breathing hold; true when it ends and the next entry of
    // the list is current.
    bool breathHoldFrame();
    // Moves a breathing or neon LED's level by step: at the top it turns to
    // fall, at the bottom it turns to rise again and the hold begins.
    void stepLevel(keyLedData &record, int step);
};
