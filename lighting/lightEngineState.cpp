#include "lighting/lightEngineState.h"

#include "lighting/keyLightView.h"
#include "lighting/ledColorTable.h"
#include "lighting/ledLevelFunctions.h"

#include <algorithm>

lightEngineState::lightEngineState()
{
    for (QColor &c : sideColor)
        c = QColor(0, 0, 0, 0);
}

void lightEngineState::finishKey(int row, int column, const ledRgb &colour, int alpha)
{
    keyColor[row][column] = darken.finish(colour, alpha, keyLevels.darkenFactor(keyRecord.ledBrightness));
}

void lightEngineState::finishSide(int index, const ledRgb &colour, int alpha)
{
    if (index >= 0 && index < sideLeds)
        sideColor[index] = darken.finish(colour, alpha, sideLevels.darkenFactor(sideRecord.ledBrightness));
}

int lightEngineState::fadeAlpha(const keyLedData &record) const
{
    return keyRecord.backgroundSet() ? 180 : std::min(record.level, 200);
}

int lightEngineState::trailAlpha(const keyLedData &record) const
{
    if (keyRecord.backgroundSet() || (record.counter >= 1 && record.counter <= 9))
        return 180;
    return std::min(record.level, 200);
}

ledRgb lightEngineState::keyDisplayColor(int row, int column) const
{
    const keyLedData &record = key[row][column];
    ledRgb target = keyRecord.background();
    const bool trailEffect = keyEffect == 5 || keyEffect == 6 || keyEffect == 7 || keyEffect == 11
                             || keyEffect == 15 || keyEffect == 16;
    if (trailEffect && keyRecord.fullColor && record.counter != 0 && record.counter != 9) {
        // Odd counters blend toward the next even entry; counters beyond the
        // palette take its last entry.
        const int entry = std::min(record.counter + (record.counter & 1), 9);
        target = ledColorTable::randomPalette.at(std::max(entry, 0));
    }
    return ledLevelFunctions::blendColor(record, target);
}

void lightEngineState::advancePhase(keyLedData &record, int wrapTo)
{
    if (++record.phase == 3)
        record.phase = wrapTo;
}

void lightEngineState::trailCycle(int row, int column, int step, bool toBackground)
{
    keyLedData &d = key[row][column];
    if (ledLevelFunctions::stepLevel(d.level, step, d.phase)) {
        if (d.counter == 0) {
            d.phase = 0;
            if (toBackground)
                d.setColour(keyRecord.background());
        } else if (--d.counter == 0) {
            d.phase = 2;
        } else {
            if (d.counter & 1)
                d.setColour(ledColorTable::randomPalette.at(d.counter));
            advancePhase(d, 1);
        }
    }
    finishKey(row, column, keyDisplayColor(row, column), trailAlpha(d));
}

void lightEngineState::fadeBehindFront(int row, int column)
{
    if (keyRecord.fullColor) {
        trailCycle(row, column, 40, false);
        return;
    }
    keyLedData &d = key[row][column];
    if (ledLevelFunctions::stepLevel(d.level, 7, d.phase))
        d.phase = 0;
    finishKey(row, column, keyDisplayColor(row, column), fadeAlpha(d));
}

void lightEngineState::fillKeys(const keyLedData &record)
{
    for (auto &row : key)
        for (keyLedData &d : row)
            d = record;
}

void lightEngineState::finishCustomKeys()
{
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const ledRgb colour = key[r][c].colour();
            finishKey(r, c, colour, colour.isBlack() ? 0 : solidAlpha);
        }
}

void lightEngineState::applyKeyLedData(int effect)
{
    keyEffect = effect;
    if (effect == 10) {
        // Custom's caps hold its layout, which its records were read from, so
        // they are left as they are. Its start is shown as its steps show it:
        // the refresh and the frame that come before the first step show the
        // layout, not what the effect before it left in the colours.
        finishCustomKeys();
        return;
    }
    keyLightView *shown = view.data();
    // A frame may be streamed before the effect's first step: the start goes
    // out at the zone's brightness, as every step does, never at full light.
    const int factor = keyLevels.darkenFactor(keyRecord.ledBrightness);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const keyLedData &d = key[r][c];
            keyColor[r][c] = darken.finish(d.colour(), 255, factor);
            if (shown)
                shown->setKeyLightColor(r, c, QColor(d.r, d.g, d.b, 0));
        }
}

void lightEngineState::applySideLedData(int effect)
{
    sideEffect = effect;
    keyLightView *shown = view.data();
    const int count = shown ? std::min<int>(shown->sideSegmentCount(), sideLeds) : 0;
    const int factor = sideLevels.darkenFactor(sideRecord.ledBrightness);
    for (int i = 0; i < count; ++i) {
        sideColor[i] = darken.finish(side[i].colour(), 0, factor);
        shown->setSideColor(i, QColor(side[i].r, side[i].g, side[i].b, 0));
    }
}
