#pragma once

// The key presses that wait to spread as ripples: up to 20 slotCount, filled
// from the highest free slot down. A column of 0xFF marks an empty slot.
struct rippleQueue
{
    static constexpr int slotCount = 20;
    static constexpr unsigned char empty = 0xFF;

    int freeSlots = slotCount - 1;
    unsigned char row[slotCount];
    unsigned char column[slotCount];
    unsigned char radius[slotCount];
    unsigned char colourIndex[slotCount];
    unsigned char order[slotCount];

    rippleQueue() { reset(); }
    void reset()
    {
        freeSlots = slotCount - 1;
        for (int i = 0; i < slotCount; ++i) {
            row[i] = empty;
            column[i] = empty;
            radius[i] = 0;
            colourIndex[i] = 0;
            order[i] = 0;
        }
    }
    bool isEmpty(int slot) const { return column[slot] == empty; }
};
