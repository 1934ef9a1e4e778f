/*
 * Registers the around zone's whole-ring effects under their effect numbers, each as an init that
 * seeds m_state.records and shows them and a step that advances the records and writes ledColor
 * through m_state.finish. Some steps walk all leds records, others only the dotCount() LEDs the
 * view has. Breath and Neon advance the zone's shared colorCycleState; Static and DPI only repaint
 * a fixed colour each frame.
 */
#include "lighting/mouseAroundEffects.h"

#include "lighting/ledColorTable.h"
#include "lighting/ledLevelFunctions.h"
#include "lighting/mouseLightEngineState.h"
#include "lighting/mouseLightView.h"

#include <algorithm>

using ledLevelFunctions::blend;
using ledLevelFunctions::hueStep;
using ledLevelFunctions::stepLevel;

namespace {
constexpr int zone = mouseLightEngineState::Around;
constexpr int leds = mouseLightEngineState::leds;
} // namespace

mouseAroundEffects::mouseAroundEffects(mouseLightEngineState &state)
    : m_state(state)
{
    addEffect(0, [this] { initAroundStatic(); }, [this] { stepAroundStatic(); });
    addEffect(1, [this] { initAroundBreath(); }, [this] { stepAroundBreath(); });
    addEffect(2, [this] { initAroundWave(); }, [this] { stepAroundWave(); });
    addEffect(3, [this] { initAroundNeon(); }, [this] { stepAroundNeon(); });
    addEffect(7, [this] { initAroundDpi(); }, [this] { stepAroundDpi(); });
}

int mouseAroundEffects::mouseWaveLevels(int validIndex)
{
    static constexpr int levels[] = {245, 210, 175, 140, 105, 70, 35, 10};
    // Any index outside 0..7 gives 0, e.g. validIndex 8.
    return validIndex >= 0 && validIndex < 8 ? levels[validIndex] : 0;
}

int mouseAroundEffects::dotCount() const
{
    return m_state.dotCount();
}

bool mouseAroundEffects::dotValid(int index) const
{
    // The index is bounded by dotCount before the view is asked about it.
    return index >= 0 && index < dotCount() && m_state.view->isDotValid(index);
}

void mouseAroundEffects::initAroundStatic()
{
    const ledRgb fg = m_state.zoneRecord[zone].foreground();
    for (int i = 0; i < leds; ++i)
        m_state.records[i] = keyLedData::make(fg, 255, 0, 0);
    m_state.showAroundRecords();
}

void mouseAroundEffects::stepAroundStatic()
{
    // A black foreground is shown with alpha 0, not as painted black.
    const int alpha = m_state.zoneRecord[zone].foreground().isBlack() ? 0 : 250;
    for (int i = 0; i < dotCount(); ++i)
        m_state.ledColor[i] = m_state.finish(zone, m_state.records[i].colour(), alpha);
}

void mouseAroundEffects::initAroundBreath()
{
    const lightWorkingRecord &record = m_state.zoneRecord[zone];
    colorCycleState &cycle = m_state.cycle[zone];
    cycle.startBreath(record.fullColor, record.foreground(), record.background());
    for (int i = 0; i < leds; ++i)
        m_state.records[i] = keyLedData::make(cycle.colors[0], 255, 2, 0);
    m_state.showAroundRecords();
}

void mouseAroundEffects::stepAroundBreath()
{
    colorCycleState &cycle = m_state.cycle[zone];
    // While the cycle holds, no ledColor is written, so the last shown frame stays; on the hold
    // frame the records restart from the cycle's current colour at level 0, phase 1.
    if (cycle.holding()) {
        if (cycle.breathHoldFrame())
            for (int i = 0; i < leds; ++i)
                m_state.records[i] = keyLedData::make(cycle.current(), 0, 1, 0);
        return;
    }
    const bool backgroundNone = !m_state.zoneRecord[zone].backgroundSet();
    // The pass stops once the cycle starts holding, so LEDs after that point keep last frame's
    // shown colour.
    for (int i = 0; i < leds && !cycle.holding(); ++i) {
        keyLedData &d = m_state.records[i];
        cycle.stepLevel(d, 2);
        const ledRgb colour = blend(d.colour(), ledRgb(), d.level);
        // The level doubles as alpha, except a black result with no background set, which is shown
        // transparent.
        m_state.ledColor[i] = m_state.finish(zone, colour, backgroundNone && colour.isBlack() ? 0 : d.level);
    }
}

void mouseAroundEffects::initAroundWave()
{
    const lightWorkingRecord &record = m_state.zoneRecord[zone];
    const int direction = record.ledDirection;
    int valid = 0;
    int phase = 1;
    // valid counts only valid LEDs, so palette entries and start levels follow valid LEDs rather
    // than positions; invalid LEDs get black or level 0.
    for (int i = 0; i < leds; ++i) {
        const bool isValid = dotValid(i);
        if (record.fullColor) {
            // Full colour with a direction other than 0 or 1 leaves every LED black.
            const ledRgb colour = isValid && (direction == 0 || direction == 1)
                                      ? ledColorTable::mouseRingPalette.at(valid)
                                      : ledRgb();
            m_state.records[i] = keyLedData::make(colour, 255, 1, 0);
        } else {
            int level = 0;
            if (isValid && direction == 0) {
                level = mouseWaveLevels(valid);
                // Phase depends on the position, not the valid count; invalid LEDs in single
                // colour keep the phase of the last valid one. Example, direction 0: the first
                // valid LED starts at 245, the eighth at 10.
                phase = i >= 6 ? 2 : 1;
            } else if (isValid && direction == 1) {
                // Past the eighth valid LED the level stays 0 here too.
                level = valid < 8 ? 255 - mouseWaveLevels(valid) : 0;
                phase = i >= 6 ? 1 : 2;
            }
            m_state.records[i] = keyLedData::make(blend(record.foreground(), record.background(), level), level,
                                                  phase, 0);
        }
        if (isValid)
            ++valid;
    }
    m_state.showAroundRecords();
}

void mouseAroundEffects::stepAroundWave()
{
    const lightWorkingRecord &record = m_state.zoneRecord[zone];
    for (int i = 0; i < dotCount(); ++i) {
        keyLedData &d = m_state.records[i];
        if (record.fullColor) {
            // Full colour only moves each LED's colour with hueStep; level and phase stay as they
            // are.
            d.setColour(hueStep(d.colour(), 0, 9));
            m_state.ledColor[i] = m_state.finish(zone, d.colour(), 250);
            continue;
        }
        // A phase-2 LED below level 10 is put back in phase 1 before it steps.
        if (d.phase == 2 && d.level < 10)
            d.phase = 1;
        // When stepLevel reports the phase done, phase turns 0 to 1, 1 to 2 and 2 to 1.
        if (stepLevel(d.level, 4, d.phase))
            d.phase = d.phase >= 2 ? 1 : d.phase + 1;
        m_state.ledColor[i] = m_state.finish(zone, blend(record.foreground(), record.background(), d.level),
                                             m_state.levelAlpha(zone, d.level));
    }
}

void mouseAroundEffects::initAroundNeon()
{
    const lightWorkingRecord &record = m_state.zoneRecord[zone];
    // Full colour starts every LED red at level 255, phase 0; single colour starts at the
    // foreground, level 0, phase 1.
    const keyLedData start = record.fullColor ? keyLedData::make(ledRgb(255, 0, 0), 255, 0, 0)
                                              : keyLedData::make(record.foreground(), 0, 1, 0);
    for (int i = 0; i < leds; ++i)
        m_state.records[i] = start;
    m_state.showAroundRecords();
}

void mouseAroundEffects::stepAroundNeon()
{
    const lightWorkingRecord &record = m_state.zoneRecord[zone];
    colorCycleState &cycle = m_state.cycle[zone];
    for (int i = 0; i < leds; ++i) {
        keyLedData &d = m_state.records[i];
        if (record.fullColor) {
            d.setColour(hueStep(d.colour(), 1, 6));
            m_state.ledColor[i] = m_state.finish(zone, d.colour(), 180);
            continue;
        }
        // The hold is counted in LED turns, so the LEDs drift apart in phase.
        if (!cycle.holding()) {
            cycle.stepLevel(d, 1);
            m_state.ledColor[i] = m_state.finish(zone, blend(d.colour(), record.background(), d.level),
                                                 m_state.levelAlpha(zone, d.level));
        }
        // The counter also moves for LEDs skipped while the cycle holds; those keep last frame's
        // shown colour.
        cycle.stepHoldCounter();
    }
}

void mouseAroundEffects::initAroundDpi()
{
    const keyLedData start = keyLedData::make(m_state.dpiRgb(), 255, 0, 0);
    for (int i = 0; i < leds; ++i)
        m_state.records[i] = start;
    m_state.showAroundRecords();
}

void mouseAroundEffects::stepAroundDpi()
{
    // Read at every frame, so a DPI press shows at the next one.
    const ledRgb colour = m_state.dpiRgb();
    // A black DPI colour is shown with alpha 0.
    for (int i = 0; i < dotCount(); ++i)
        m_state.ledColor[i] = m_state.finish(zone, colour, colour.isBlack() ? 0 : 250);
}
