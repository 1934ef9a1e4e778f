/*
 * Reads the cycle's current colour and counts the dark hold down.
 */
#include "ui/mainwidget/devicePage/lightDeal/colorCycleState.h"

ledRgb colorCycleState::current() const
{
    return index >= 0 && index < maxColors ? colors[index] : colors[0];
}

void colorCycleState::stepHoldCounter()
{
    if (!holding())
        return;
    // The seventh call while holding resets the counter and clears bit 0.
    if (++holdCounter >= 7) {
        holdCounter = 0;
        setHolding(false);
    }
}
