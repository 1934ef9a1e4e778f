/*
 * Implements the colour cycle. startBreath fills the list and resets the index and the hold.
 * stepLevel moves an LED's level and starts the hold when the level reaches the bottom.
 * breathHoldFrame or stepHoldCounter then count the hold, and the seventh count clears it.
 */
#include "lighting/colorCycleState.h"

#include "lighting/ledColorTable.h"
#include "lighting/ledLevelFunctions.h"

ledRgb colorCycleState::current() const
{
    return index >= 0 && index < maxColors ? colors[index] : colors[0];
}

void colorCycleState::stepHoldCounter()
{
    if (!holding())
        return;
    // For example, with holdCounter at 6 the seventh call raises it to 7, sets it back to 0 and
    // ends the hold.
    if (++holdCounter >= 7) {
        holdCounter = 0;
        setHolding(false);
    }
}

void colorCycleState::startBreath(bool fullColor, const ledRgb &foreground, const ledRgb &background)
{
    index = 0;
    holdCounter = 0;
    setHolding(false);
    if (fullColor) {
        count = maxColors;
        for (int i = 0; i < maxColors; ++i)
            colors[i] = ledColorTable::breathPalette.at(i);
    } else {
        count = 2;
        colors[0] = foreground;
        colors[1] = background.isBlack() ? foreground : background;
    }
}

bool colorCycleState::breathHoldFrame()
{
    if (++holdCounter < 7)
        return false;
    holdCounter = 0;
    setHolding(false);
    // The index wraps; with count 2 it goes 0, 1, 0, 1.
    index = index + 1 >= count ? 0 : index + 1;
    return true;
}

void colorCycleState::stepLevel(keyLedData &record, int step)
{
    // Only when stepLevel reports an end of the range does the phase turn: rising becomes falling,
    // and falling becomes rising with the hold begun.
    if (!ledLevelFunctions::stepLevel(record.level, step, record.phase))
        return;
    if (record.phase == 1) {
        record.phase = 2;
    } else if (record.phase == 2) {
        setHolding(true);
        record.phase = 1;
    }
}
