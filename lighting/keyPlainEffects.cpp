/*
 * Registers the plain key effects under numbers 0 static, 1 breathing, 3 neon and 10 custom. Each
 * effect has an init that seeds every key's LED record in the shared state and a step that runs
 * once per frame. Each step hands each key's colour and an alpha to finishKey. Breathing and
 * single-colour neon move levels through the shared colour cycle, whose hold pauses them between
 * colours.
 */
#include "lighting/keyPlainEffects.h"

#include "lighting/keyLightView.h"
#include "lighting/ledColorTable.h"
#include "lighting/ledLevelFunctions.h"
#include "lighting/lightEngineState.h"

#include <algorithm>

using ledLevelFunctions::blend;
using ledLevelFunctions::hueStep;

keyPlainEffects::keyPlainEffects(lightEngineState &state)
    : m_state(state)
{
    addEffect(0, [this] { initKeyStatic(); }, [this] { stepKeyStatic(); });
    addEffect(1, [this] { initKeyBreath(); }, [this] { stepKeyBreath(); });
    addEffect(3, [this] { initKeyNeon(); }, [this] { stepKeyNeon(); });
    addEffect(10, [this] { initKeyCustom(); }, [this] { stepKeyCustom(); });
}

void keyPlainEffects::initKeyStatic()
{
    m_state.fillKeys(keyLedData::make(m_state.keyRecord.foreground(), 255, 0, 0));
    m_state.applyKeyLedData(0);
}

void keyPlainEffects::stepKeyStatic()
{
    // A black foreground gives alpha 0, so the keys show no light; any other foreground shows at
    // 180.
    const int alpha = m_state.keyRecord.foreground().isBlack() ? 0 : 180;
    for (int r = 0; r < lightEngineState::rows; ++r)
        for (int c = 0; c < lightEngineState::columns; ++c)
            m_state.finishKey(r, c, m_state.key[r][c].colour(), alpha);
}

void keyPlainEffects::initKeyCustom()
{
    const keyLightView *view = m_state.view.data();
    for (int r = 0; r < lightEngineState::rows; ++r)
        for (int c = 0; c < lightEngineState::columns; ++c) {
            // A position without a cap (no layout yet, or no key there) stays dark.
            const QColor light = view ? view->keyLightColor(r, c) : QColor();
            const ledRgb colour = light.isValid() ? ledRgb(light.red(), light.green(), light.blue()) : ledRgb();
            m_state.key[r][c] = keyLedData::make(colour, 255, 0, 0);
        }
    m_state.applyKeyLedData(10);
}

void keyPlainEffects::stepKeyCustom()
{
    m_state.finishCustomKeys();
}

void keyPlainEffects::initKeyBreath()
{
    colorCycleState &cycle = m_state.cycle;
    const lightWorkingRecord &record = m_state.keyRecord;
    cycle.startBreath(record.fullColor, record.foreground(), record.background());
    // Every key starts on the list's first colour at full level, falling, so the first breath
    // fades out from full brightness.
    m_state.fillKeys(keyLedData::make(cycle.colors[0], 255, 2, 0));
    m_state.applyKeyLedData(1);
}

void keyPlainEffects::stepKeyBreath()
{
    colorCycleState &cycle = m_state.cycle;
    // During the hold nothing is painted. When the hold ends, every key takes the next list colour
    // at level 0 and rising.
    if (cycle.holding()) {
        if (cycle.breathHoldFrame())
            m_state.fillKeys(keyLedData::make(cycle.current(), 0, 1, 0));
        return;
    }
    const bool backgroundNone = !m_state.keyRecord.backgroundSet();
    for (int r = 0; r < lightEngineState::rows; ++r)
        for (int c = 0; c < lightEngineState::columns; ++c) {
            keyLedData &d = m_state.key[r][c];
            // Breathing moves the level 2 per frame; neon moves it 1.
            cycle.stepLevel(d, 2);
            // The level weighs the key's colour against the default colour, so level 0 gives that
            // colour alone.
            const ledRgb colour = blend(d.colour(), ledRgb(), d.level);
            // With no background set, a key that has gone dark is fully transparent. Otherwise the
            // alpha follows the level, capped at 200.
            const int alpha = backgroundNone && colour.isBlack() ? 0 : std::min(d.level, 200);
            m_state.finishKey(r, c, colour, alpha);
            // All keys move in step, so the first key to reach the bottom starts the hold for all
            // of them. The keys after it are not stepped, and the end of the hold refills every
            // key anyway.
            if (cycle.holding())
                return;
        }
}

void keyPlainEffects::initKeyNeon()
{
    // In full colour every key starts red at full level. In single colour every key starts on the
    // foreground at level 0, rising.
    if (m_state.keyRecord.fullColor)
        m_state.fillKeys(keyLedData::make(ledRgb(255, 0, 0), 255, 0, 0));
    else
        m_state.fillKeys(keyLedData::make(m_state.keyRecord.foreground(), 0, 1, 0));
    m_state.applyKeyLedData(3);
}

void keyPlainEffects::stepKeyNeon()
{
    if (m_state.keyRecord.fullColor) {
        for (int r = 0; r < lightEngineState::rows; ++r)
            for (int c = 0; c < lightEngineState::columns; ++c) {
                keyLedData &d = m_state.key[r][c];
                // Each frame moves every key's colour one hue step, painted at the solid alpha,
                // with no hold.
                d.setColour(hueStep(d.colour(), 1, 6));
                m_state.finishKey(r, c, d.colour(), lightEngineState::solidAlpha);
            }
        return;
    }
    colorCycleState &cycle = m_state.cycle;
    const ledRgb background = m_state.keyRecord.background();
    for (int r = 0; r < lightEngineState::rows; ++r)
        for (int c = 0; c < lightEngineState::columns; ++c) {
            // The hold is counted in positions: the ones after the key that
            // reached the bottom wait, so all keys rise again together.
            if (!cycle.holding()) {
                keyLedData &d = m_state.key[r][c];
                cycle.stepLevel(d, 1);
                // The level weighs the key's colour against the background; the alpha comes from
                // the state's fade rule for that record.
                m_state.finishKey(r, c, blend(d.colour(), background, d.level), m_state.fadeAlpha(d));
            }
            cycle.stepHoldCounter();
        }
}
