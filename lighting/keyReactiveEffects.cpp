/*
 * Runs the three key effects that react to typing, registering each effect number with an init and
 * a step callback. Reactive and Cross share one fading step that returns lit keys to the
 * background, or hands each key to the engine's trail cycle in full-colour mode. Speed Respond
 * keeps a count of lit bar rows in this object. Presses routed through keyPress add rows, and each
 * step decays only the top row, dropping it once it goes out.
 */
#include "lighting/keyReactiveEffects.h"

#include "lighting/ledColorTable.h"
#include "lighting/ledLevelFunctions.h"
#include "lighting/lightEngineState.h"

#include <QDebug>
#include <algorithm>

using ledLevelFunctions::stepLevel;

keyReactiveEffects::keyReactiveEffects(lightEngineState &state)
    : m_state(state)
{
    addEffect(6, [this] { initKeyReactive(); }, [this] { stepKeyReactive(); });
    addEffect(11, [this] { initKeyCross(); }, [this] { stepKeyCross(); });
    addEffect(12, [this] { initKeySpeedRespond(); }, [this] { stepKeySpeedRespond(); });
}

void keyReactiveEffects::keyPress(int effect, int, int)
{
    if (effect == 12)
        speedRespondPress();
}

void keyReactiveEffects::initKeyReactive()
{
    m_state.fillKeys(keyLedData::make(m_state.keyRecord.background(), 0, 0, 0));
    m_state.applyKeyLedData(6);
}

void keyReactiveEffects::stepKeyReactive()
{
    stepFading(false);
}

void keyReactiveEffects::initKeyCross()
{
    m_state.fillKeys(keyLedData::make(m_state.keyRecord.background(), 0, 0, 0));
    m_state.applyKeyLedData(11);
}

void keyReactiveEffects::stepKeyCross()
{
    stepFading(true);
}

void keyReactiveEffects::stepFading(bool crossEffect)
{
    const bool full = m_state.keyRecord.fullColor;
    for (int r = 0; r < lightEngineState::rows; ++r)
        for (int c = 0; c < lightEngineState::columns; ++c) {
            // In full-colour mode the engine's trail cycle with step 14 owns the key. Otherwise
            // the level steps by 2, and when stepLevel reports the end the key goes back to the
            // background with level and phase cleared.
            if (full) {
                m_state.trailCycle(r, c, 14, crossEffect);
                continue;
            }
            keyLedData &d = m_state.key[r][c];
            if (stepLevel(d.level, 2, d.phase)) {
                d.setColour(m_state.keyRecord.background());
                d.level = 0;
                d.phase = 0;
            }
            m_state.finishKey(r, c, m_state.keyDisplayColor(r, c), m_state.fadeAlpha(d));
        }
}

void keyReactiveEffects::initKeySpeedRespond()
{
    const ledRgb colour = m_state.keyRecord.fullColor ? ledRgb() : m_state.keyRecord.foreground();
    m_state.fillKeys(keyLedData::make(colour, 0, 0, 0));
    m_speedRespondRows = 0;
    m_state.applyKeyLedData(12);
}

// The bar grows from the bottom row for an even direction, from the top row
// for an odd one.
int keyReactiveEffects::barRow(int i) const
{
    return m_state.keyRecord.ledDirection % 2 == 0 ? 5 - i : i;
}

int keyReactiveEffects::barTopRow() const
{
    // Needs at least one bar row, so callers check m_speedRespondRows first.
    return barRow(m_speedRespondRows - 1);
}

void keyReactiveEffects::speedRespondPress()
{
    // The first press lights one row. A later press adds a row only while the top row is above
    // level 120 and the bar has fewer than six rows, so slow typing lets the bar shrink. Every bar
    // row is then relit at 255 - 20 * i: 255 for row 0, 235 for row 1, down to 155 for the sixth.
    if (m_speedRespondRows == 0)
        m_speedRespondRows = 1;
    else if (m_state.key[barTopRow()][0].level > 120 && m_speedRespondRows < 6)
        ++m_speedRespondRows;
    for (int i = 0; i < m_speedRespondRows; ++i) {
        const int row = barRow(i);
        const int level = 255 - 20 * i;
        for (keyLedData &d : m_state.key[row]) {
            d.level = level;
            d.phase = 2;
            if (m_state.keyRecord.fullColor)
                d.setColour(ledColorTable::speedRespondPalette.at(i));
        }
        qDebug().nospace() << "------------------***responesRowCnt:" << m_speedRespondRows << "  temp:" << row
                           << "  colorAlpha:" << level;
    }
}

void keyReactiveEffects::stepKeySpeedRespond()
{
    if (m_speedRespondRows == 0) {
        for (int r = 0; r < lightEngineState::rows; ++r)
            for (int c = 0; c < lightEngineState::columns; ++c)
                m_state.finishKey(r, c, m_state.keyDisplayColor(r, c), m_state.fadeAlpha(m_state.key[r][c]));
        return;
    }
    // Only the top bar row decays, 25 per step. When it goes out the bar loses that row and the
    // next one down becomes the top. Alpha is 180 when a background is set; otherwise it is the
    // pre-step level capped at 200.
    const int top = barTopRow();
    const bool backgroundSet = m_state.keyRecord.backgroundSet();
    bool topWentOut = false;
    for (int r = 0; r < lightEngineState::rows; ++r)
        for (int c = 0; c < lightEngineState::columns; ++c) {
            keyLedData &d = m_state.key[r][c];
            const int before = d.level;
            if (r == top && stepLevel(d.level, 25, 2)) {
                d.phase = 0;
                topWentOut = true;
            }
            m_state.finishKey(r, c, m_state.keyDisplayColor(r, c), backgroundSet ? 180 : std::min(before, 200));
        }
    if (topWentOut && m_speedRespondRows > 0)
        --m_speedRespondRows;
}
