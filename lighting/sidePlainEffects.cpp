/*
 * Registers Static (0), Breath (1) and Neon (4) with the family and runs them on m_state.side, the
 * shared per-segment records. Each init fills every segment with one record through fillSide and
 * then calls applySideLedData with its effect number. Each step passes one colour and alpha per
 * segment to finishSide. Breath and Neon keep their progress in the shared m_state.cycle, which
 * Breath's init starts and both steps advance.
 */
#include "lighting/sidePlainEffects.h"

#include "lighting/ledLevelFunctions.h"
#include "lighting/lightEngineState.h"

#include <algorithm>

using ledLevelFunctions::blend;
using ledLevelFunctions::blendColor;
using ledLevelFunctions::hueStep;

sidePlainEffects::sidePlainEffects(lightEngineState &state)
    : sideEffectFamily(state)
{
    // Each number is paired with its init and step; the lambdas capture this.
    addEffect(0, [this] { initSideStatic(); }, [this] { stepSideStatic(); });
    addEffect(1, [this] { initSideBreath(); }, [this] { stepSideBreath(); });
    addEffect(4, [this] { initSideNeon(); }, [this] { stepSideNeon(); });
}

void sidePlainEffects::fillSide(const keyLedData &record)
{
    for (keyLedData &d : m_state.side)
        d = record;
}

void sidePlainEffects::initSideStatic()
{
    fillSide(keyLedData::make(m_state.sideRecord.foreground(), 255, 0, 0));
    m_state.applySideLedData(0);
}

void sidePlainEffects::stepSideStatic()
{
    // Every segment is drawn at one alpha: 0 for a black foreground, else 250.
    const int alpha = m_state.sideRecord.foreground().isBlack() ? 0 : 250;
    for (int i = 0; i < segmentCount(); ++i)
        m_state.finishSide(i, m_state.side[i].colour(), alpha);
}

void sidePlainEffects::initSideBreath()
{
    colorCycleState &cycle = m_state.cycle;
    const lightWorkingRecord &record = m_state.sideRecord;
    cycle.startBreath(record.fullColor, record.foreground(), record.background());
    fillSide(keyLedData::make(cycle.colors[0], 255, 2, 0));
    m_state.applySideLedData(1);
}

void sidePlainEffects::stepSideBreath()
{
    colorCycleState &cycle = m_state.cycle;
    // While the cycle holds, nothing is drawn; on the frame breathHoldFrame reports, every record
    // is refilled with the cycle's current colour, which the later steps read.
    if (cycle.holding()) {
        if (cycle.breathHoldFrame())
            fillSide(keyLedData::make(cycle.current(), 0, 1, 0));
        return;
    }
    const bool backgroundNone = !m_state.sideRecord.backgroundSet();
    // Once stepLevel puts the cycle into its hold, the loop stops, and the segments after that one
    // are not finished this frame.
    for (int i = 0; i < segmentCount() && !cycle.holding(); ++i) {
        keyLedData &d = m_state.side[i];
        cycle.stepLevel(d, 2);
        const ledRgb colour = blend(d.colour(), ledRgb(), d.level);
        // With no background set, a segment that blends to black gets alpha 0; otherwise the alpha
        // is its level capped at 200, so level 230 gives 200 and level 120 gives 120.
        m_state.finishSide(i, colour, backgroundNone && colour.isBlack() ? 0 : std::min(d.level, 200));
    }
}

void sidePlainEffects::initSideNeon()
{
    // Full colour starts every segment at red, which the step then moves on by hueStep; otherwise
    // every segment starts at the foreground.
    if (m_state.sideRecord.fullColor)
        fillSide(keyLedData::make(ledRgb(255, 0, 0), 255, 0, 0));
    else
        fillSide(keyLedData::make(m_state.sideRecord.foreground(), 0, 1, 0));
    m_state.applySideLedData(4);
}

void sidePlainEffects::stepSideNeon()
{
    if (m_state.sideRecord.fullColor) {
        for (int i = 0; i < segmentCount(); ++i) {
            keyLedData &d = m_state.side[i];
            d.setColour(hueStep(d.colour(), 1, 6));
            m_state.finishSide(i, d.colour(), 250);
        }
        return;
    }
    colorCycleState &cycle = m_state.cycle;
    const ledRgb background = m_state.sideRecord.background();
    const bool backgroundSet = m_state.sideRecord.backgroundSet();
    for (int i = 0; i < segmentCount(); ++i) {
        // The hold is counted in segment visits, as the key Neon counts keys.
        if (!cycle.holding()) {
            keyLedData &d = m_state.side[i];
            cycle.stepLevel(d, 1);
            // With a background set the alpha is fixed at 180; without one it is the level capped
            // at 200.
            m_state.finishSide(i, blendColor(d, background), backgroundSet ? 180 : std::min(d.level, 200));
        }
        cycle.stepHoldCounter();
    }
}
