/*
 * Side Wave (2) and Collision (3) for the side lights. Each init writes every side record and
 * applies it; each step advances the records of the listed segments and hands finishSide a colour
 * and alpha. Collision also moves a pair of lights across the strip, paced by the ticks and moves
 * in sideCollisionState.
 */
#include "lighting/sideMovingEffects.h"

#include "lighting/ledColorTable.h"
#include "lighting/ledLevelFunctions.h"
#include "lighting/lightEngineState.h"
#include "lighting/sideWaveProfile.h"

#include <algorithm>

using ledLevelFunctions::blend;
using ledLevelFunctions::blendColor;
using ledLevelFunctions::hueStep;
using ledLevelFunctions::stepLevel;

sideMovingEffects::sideMovingEffects(lightEngineState &state)
    : sideEffectFamily(state)
{
    addEffect(2, [this] { initSideWave(); }, [this] { stepSideWave(); });
    addEffect(3, [this] { initSideCollision(); }, [this] { stepSideCollision(); });
}

void sideMovingEffects::initSideWave()
{
    const lightWorkingRecord &record = m_state.sideRecord;
    const sideWaveProfile &profile = sideWaveProfile::forModel(m_state.modelName);
    const int direction = record.ledDirection;
    // Only directions 0 and 1 run along the strip; in full colour other directions leave every LED
    // black.
    const bool along = direction == 0 || direction == 1;
    // valid counts the valid LEDs so far, so the profile is read by position among valid LEDs,
    // while startsFalling gets the raw index j.
    int valid = 0;
    // phase is kept across the loop: an invalid LED, or any LED of an unknown profile, takes the
    // phase of the last valid LED that set it, 1 at first.
    int phase = 1;
    for (int j = 0; j < lightEngineState::sideLeds; ++j) {
        keyLedData &d = m_state.side[j];
        const bool isValid = segmentValid(j);
        if (record.fullColor) {
            const ledRgb colour = isValid && along ? profile.stripColor(valid) : ledRgb();
            d = keyLedData::make(colour, 255, 1, 0);
        } else {
            int level = 0;
            if (isValid) {
                // A layout with more valid LEDs than the model's profile
                // leaves the extra ones at level 0 in either direction.
                if (valid < profile.levelCount())
                    level = direction == 0 ? profile.level(valid) : direction == 1 ? 255 - profile.level(valid) : 0;
                if (profile.known())
                    phase = profile.startsFalling(j) ? 2 : 1;
            }
            d = keyLedData::make(blend(record.foreground(), record.background(), level), level, phase, 0);
        }
        if (isValid)
            ++valid;
    }
    m_state.applySideLedData(2);
}

void sideMovingEffects::stepSideWave()
{
    const lightWorkingRecord &record = m_state.sideRecord;
    if (record.fullColor) {
        for (int i = 0; i < segmentCount(); ++i) {
            keyLedData &d = m_state.side[i];
            // Full colour only turns each hue a step per frame; levels and phases are not used.
            d.setColour(hueStep(d.colour(), 0, 9));
            m_state.finishSide(i, d.colour(), 250);
        }
        return;
    }
    const bool backgroundSet = record.backgroundSet();
    for (int i = 0; i < segmentCount(); ++i) {
        keyLedData &d = m_state.side[i];
        // A falling LED below level 10 is switched to phase 1 before the step.
        if (d.phase == 2 && d.level < 10)
            d.phase = 1;
        if (stepLevel(d.level, 4, d.phase))
            lightEngineState::advancePhase(d, 1);
        m_state.finishSide(i, blend(record.foreground(), record.background(), d.level),
                           backgroundSet ? 250 : std::min(d.level, 200));
    }
}

void sideMovingEffects::initSideCollision()
{
    sideCollisionState &c = m_state.collision;
    c.position = 0;
    c.moveCount = 0;
    c.reversed = false;
    const bool full = m_state.sideRecord.fullColor;
    // Single colour: ticks grow 7 per frame and a move comes when they pass 40, every 6 frames
    // (42). Full colour: 35 per frame past 255, every 8 frames (280). Ticks are not reset, so the
    // first move may come sooner.
    c.levelStep = full ? 35 : 7;
    c.tickLimit = full ? 255 : 40;
    const ledRgb colour = full ? ledRgb() : m_state.sideRecord.foreground();
    for (keyLedData &d : m_state.side)
        d = keyLedData::make(colour, 0, 0, 0);
    m_state.applySideLedData(3);
}

bool sideMovingEffects::markCollisionPair(int last, int distance)
{
    // Out of range returns false, which halts the forward march in moveCollision once the position
    // passes 32.
    if (distance < 0 || distance > last || last >= lightEngineState::sideLeds)
        return false;
    // Full colour starts the LED with counter 7 for stepCollisionFull; single colour starts it
    // falling at 255.
    const keyLedData lit = m_state.sideRecord.fullColor
                               ? keyLedData::make(ledColorTable::collisionPalette.at(7), 255, 1, 7)
                               : keyLedData::make(m_state.sideRecord.foreground(), 255, 2, 0);
    m_state.side[last - distance] = lit;
    // Distance 0 marks LEDs 0 and 32; distance 16 marks LED 16 alone, where the lights meet.
    m_state.side[distance] = lit;
    return true;
}

void sideMovingEffects::stepCollisionSingle(int index)
{
    keyLedData &d = m_state.side[index];
    if (stepLevel(d.level, m_state.collision.levelStep, d.phase))
        lightEngineState::advancePhase(d, 0);
    const bool backgroundSet = m_state.sideRecord.backgroundSet();
    m_state.finishSide(index, blendColor(d, m_state.sideRecord.background()),
                       backgroundSet ? 250 : std::min(d.level, 200));
}

void sideMovingEffects::stepCollisionFull(int index)
{
    keyLedData &d = m_state.side[index];
    if (stepLevel(d.level, m_state.collision.levelStep, d.phase)) {
        // Counter 7 counts down as each fade ends: odd counters take their palette colour, 0 sets
        // phase 2, and a further end at 0 stops the LED.
        if (d.counter == 0) {
            d.phase = 0;
        } else if (--d.counter == 0) {
            d.phase = 2;
        } else {
            if (d.counter & 1)
                d.setColour(ledColorTable::collisionPalette.at(d.counter));
            lightEngineState::advancePhase(d, 1);
        }
    }
    ledRgb target = m_state.sideRecord.background();
    if (d.counter != 7 && d.counter != 0)
        target = ledColorTable::collisionPalette.at(d.counter + (d.counter & 1));
    const bool lit = m_state.sideRecord.backgroundSet() || (d.counter >= 1 && d.counter <= 9);
    m_state.finishSide(index, blend(d.colour(), target, d.level), lit ? 250 : std::min(d.level, 200));
}

void sideMovingEffects::stepSideCollision()
{
    const bool full = m_state.sideRecord.fullColor;
    for (int i = 0; i < segmentCount(); ++i) {
        if (full)
            stepCollisionFull(i);
        else
            stepCollisionSingle(i);
    }
    sideCollisionState &c = m_state.collision;
    // The cast keeps the sum in unsigned short, as ticks is stored.
    c.ticks = static_cast<unsigned short>(c.ticks + c.levelStep);
    if (c.ticks > c.tickLimit) {
        c.ticks = 0;
        moveCollision();
    }
}

void sideMovingEffects::moveCollision()
{
    sideCollisionState &c = m_state.collision;
    if (c.moveCount < sideCollisionState::marchMoves) {
        ++c.moveCount;
        // Forward, moves 1..33 mark distances 0..32, so after the meeting at 16 the lights carry
        // on to the far ends. Reversed, they mark 32 down to 0.
        const bool marked = markCollisionPair(sideCollisionState::lastLed, c.position);
        if (!c.reversed) {
            if (marked)
                ++c.position;
        } else if (c.position > 0) {
            --c.position;
        }
        return;
    }
    // A pause of three moves, then the lights come back from where they are.
    if (++c.moveCount >= sideCollisionState::pauseEnd) {
        // The pause is moveCount 34, 35 and 36: three calls after the 33 marking moves.
        c.moveCount = 0;
        c.reversed = !c.reversed;
        c.position = c.reversed ? sideCollisionState::lastLed : 0;
    }
}
