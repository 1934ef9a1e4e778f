/*
 * Serves the mouse's Around zone with one effect, id 0. Its init fills every LED record with the
 * zone's foreground colour and paints the dots. Each step recomputes the LED colours through the
 * state's finish.
 */
#include "ui/mainwidget/devicePage/lightDeal/mouseAroundEffects.h"

#include "ui/mainwidget/devicePage/lightDeal/mouseLightEngineState.h"

#include <algorithm>

namespace {
constexpr int zone = mouseLightEngineState::Around;
}

mouseAroundEffects::mouseAroundEffects(mouseLightEngineState &state)
    : m_state(state)
{
    addEffect(0, [this] { initAroundStatic(); }, [this] { stepAroundStatic(); });
}

void mouseAroundEffects::showRecords()
{
    // Only LEDs that have a dot are touched: the count is the smaller of the dots and leds.
    const int count = std::min<int>(m_state.dots.size(), mouseLightEngineState::leds);
    for (int i = 0; i < count; ++i) {
        const keyLedData &d = m_state.records[i];
        m_state.ledColor[i] = QColor(d.r, d.g, d.b, 180);
        m_state.paintDot(i, m_state.ledColor[i]);
    }
}

void mouseAroundEffects::initAroundStatic()
{
    const ledRgb fg = m_state.zoneRecord[zone].foreground();
    for (int i = 0; i < mouseLightEngineState::leds; ++i)
        m_state.records[i] = keyLedData::make(fg, 255, 0, 0);
    showRecords();
}

void mouseAroundEffects::stepAroundStatic()
{
    // A black foreground gives alpha 0; any other foreground gives 250.
    const int alpha = m_state.zoneRecord[zone].foreground().isBlack() ? 0 : 250;
    const int count = std::min<int>(m_state.dots.size(), mouseLightEngineState::leds);
    for (int i = 0; i < count; ++i)
        m_state.ledColor[i] = m_state.finish(zone, m_state.records[i].colour(), alpha);
}
