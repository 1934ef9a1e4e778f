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

    rippleQueue()
    {
        reset();
        for (int i = 0; i < slotCount; ++i) {
            colourIndex[i] = 0;
            order[i] = 0;
        }
    }
    // Every slot empty; colour indexes and orders are left as they are.
    void reset()
    {
        freeSlots = slotCount - 1;
        for (int i = 0; i < slotCount; ++i) {
            row[i] = empty;
            column[i] = empty;
            radius[i] = 0;
        }
    }
    bool isEmpty(int slot) const { return column[slot] == empty; }
    // Slot i goes: the slots below it move up by one, slot 0 becomes empty.
    // The full removal moves colour index and order too.
    void remove(int slot, bool full)
    {
        for (int k = slot; k >= 1; --k) {
            row[k] = row[k - 1];
            column[k] = column[k - 1];
            radius[k] = radius[k - 1];
            if (full) {
                colourIndex[k] = colourIndex[k - 1];
                order[k] = order[k - 1];
            }
        }
        row[0] = empty;
        column[0] = empty;
        if (freeSlots < slotCount - 1)
            ++freeSlots;
    }
};
