/*
 * Drives the single LED of the scroll or logo zone with four effects: 0 static, 1 neon, 2 breath
 * and 3 DPI. Each effect keeps its working colour in the zone's record (index 18 or 19) and its
 * output in the zone colour. Inits also paint the zone's dot; steps only set the colour that the
 * engine's refresh and the frame sender read. Neon and breath share the zone's colorCycleState
 * with the other effects of the same zone.
 */
#include "lighting/mouseZoneLedEffects.h"

#include "lighting/ledLevelFunctions.h"
#include "lighting/mouseLightEngineState.h"

using ledLevelFunctions::blend;
using ledLevelFunctions::hueStep;

mouseZoneLedEffects::mouseZoneLedEffects(mouseLightEngineState &state, int zone)
    : m_state(state)
    , m_zone(zone == mouseLightEngineState::Logo ? mouseLightEngineState::Logo : mouseLightEngineState::Scroll)
{
    addEffect(0, [this] { initZoneStatic(); }, [this] { stepZoneStatic(); });
    addEffect(1, [this] { initZoneNeon(); }, [this] { stepZoneNeon(); });
    addEffect(2, [this] { initZoneBreath(); }, [this] { stepZoneBreath(); });
    addEffect(3, [this] { initZoneDpi(); }, [this] { stepZoneDpi(); });
}

keyLedData &mouseZoneLedEffects::record()
{
    return m_state.records[m_zone == mouseLightEngineState::Logo ? mouseLightEngineState::logoRecord
                                                                 : mouseLightEngineState::scrollRecord];
}

QColor &mouseZoneLedEffects::zoneColor()
{
    return m_zone == mouseLightEngineState::Logo ? m_state.logoColor : m_state.scrollColor;
}

void mouseZoneLedEffects::showRecord()
{
    zoneColor() = m_state.startColor(m_zone, record());
    m_state.paintDot(m_zone == mouseLightEngineState::Logo ? mouseLightEngineState::logoLed
                                                           : mouseLightEngineState::scrollLed,
                     zoneColor());
}

void mouseZoneLedEffects::initZoneStatic()
{
    record() = keyLedData::make(m_state.zoneRecord[m_zone].foreground(), 255, 0, 0);
    showRecord();
}

void mouseZoneLedEffects::stepZoneStatic()
{
    // A black foreground gets alpha 0, so the LED shows as unlit rather than as a black dot.
    const int alpha = m_state.zoneRecord[m_zone].foreground().isBlack() ? 0 : 250;
    zoneColor() = m_state.finish(m_zone, record().colour(), alpha);
}

void mouseZoneLedEffects::initZoneNeon()
{
    const lightWorkingRecord &zoneRecord = m_state.zoneRecord[m_zone];
    record() = zoneRecord.fullColor ? keyLedData::make(ledRgb(255, 0, 0), 255, 0, 0)
                                    : keyLedData::make(zoneRecord.foreground(), 0, 1, 0);
    showRecord();
}

void mouseZoneLedEffects::stepZoneNeon()
{
    const lightWorkingRecord &zoneRecord = m_state.zoneRecord[m_zone];
    keyLedData &d = record();
    // Full colour walks the hue from red a step per frame at a fixed alpha of 180; no hold
    // applies.
    if (zoneRecord.fullColor) {
        d.setColour(hueStep(d.colour(), 1, 6));
        zoneColor() = m_state.finish(m_zone, d.colour(), 180);
        return;
    }
    colorCycleState &cycle = m_state.cycle[m_zone];
    // While the cycle holds, the colour stays as it was, but the hold counter still advances, so
    // the hold ends.
    if (!cycle.holding()) {
        cycle.stepLevel(d, 1);
        // The level blends the record toward the background; with a background set the alpha is a
        // solid 250, otherwise the level itself.
        zoneColor() = m_state.finish(m_zone, blend(d.colour(), zoneRecord.background(), d.level),
                                     m_state.levelAlpha(m_zone, d.level));
    }
    cycle.stepHoldCounter();
}

void mouseZoneLedEffects::initZoneBreath()
{
    const lightWorkingRecord &zoneRecord = m_state.zoneRecord[m_zone];
    colorCycleState &cycle = m_state.cycle[m_zone];
    cycle.startBreath(zoneRecord.fullColor, zoneRecord.foreground(), zoneRecord.background());
    record() = keyLedData::make(cycle.colors[0], 255, 2, 0);
    showRecord();
}

void mouseZoneLedEffects::stepZoneBreath()
{
    colorCycleState &cycle = m_state.cycle[m_zone];
    if (cycle.holding()) {
        // On the frame that breathHoldFrame marks, the record is replaced with the cycle's current
        // colour; other hold frames change nothing.
        if (cycle.breathHoldFrame())
            record() = keyLedData::make(cycle.current(), 0, 1, 0);
        return;
    }
    keyLedData &d = record();
    cycle.stepLevel(d, 2);
    const ledRgb colour = blend(d.colour(), ledRgb(), d.level);
    // With no background, a fade that reaches black gets alpha 0, so the LED disappears instead of
    // showing black.
    const bool invisible = !m_state.zoneRecord[m_zone].backgroundSet() && colour.isBlack();
    zoneColor() = m_state.finish(m_zone, colour, invisible ? 0 : d.level);
}

void mouseZoneLedEffects::initZoneDpi()
{
    record() = keyLedData::make(m_state.dpiRgb(), 255, 0, 0);
    showRecord();
}

void mouseZoneLedEffects::stepZoneDpi()
{
    // Read at every frame, so a DPI press shows at the next one.
    const ledRgb colour = m_state.dpiRgb();
    // A stage with no DPI colour comes out black and is sent with alpha 0.
    zoneColor() = m_state.finish(m_zone, colour, colour.isBlack() ? 0 : 250);
}
