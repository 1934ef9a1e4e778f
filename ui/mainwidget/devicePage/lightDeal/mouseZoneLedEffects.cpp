/*
 * Drives the light of one single-LED mouse zone, logo or scroll wheel, through the shared engine
 * state. The constructor registers effect 0 with its init and step: init writes the zone's record
 * from the zone's foreground colour and paints the zone's dot, and each step passes that record
 * through the state's finish call into the zone colour.
 */
#include "ui/mainwidget/devicePage/lightDeal/mouseZoneLedEffects.h"

#include "ui/mainwidget/devicePage/lightDeal/mouseLightEngineState.h"

mouseZoneLedEffects::mouseZoneLedEffects(mouseLightEngineState &state, int zone)
    : m_state(state)
    , m_zone(zone == mouseLightEngineState::Logo ? mouseLightEngineState::Logo : mouseLightEngineState::Scroll)
{
    addEffect(0, [this] { initZoneStatic(); }, [this] { stepZoneStatic(); });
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
    const keyLedData &d = record();
    zoneColor() = QColor(d.r, d.g, d.b, 180);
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
    // A black foreground finishes the zone with alpha 0, so it shows nothing rather than a black
    // light.
    const int alpha = m_state.zoneRecord[m_zone].foreground().isBlack() ? 0 : 250;
    zoneColor() = m_state.finish(m_zone, record().colour(), alpha);
}
