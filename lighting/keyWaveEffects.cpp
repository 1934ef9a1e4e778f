/*
 * Builds each key's starting picture for the Wave (2) and Radar (4) key effects from the
 * per-layout tables in ledColorTable, then moves that picture on each step. An init method fills
 * m_state.key for every row and column and hands the grid to applyKeyLedData with its effect
 * number. The matching step method then does one of two things. For full-colour records it rotates
 * every key's hue. For single-colour records it bounces each key's level and reblends foreground
 * and background. Both read their settings from m_state.keyRecord, draw through finishKey, and
 * work only on the level, phase and colour that init left in each key.
 */
#include "lighting/keyWaveEffects.h"

#include "lighting/ledColorTable.h"
#include "lighting/ledLevelFunctions.h"
#include "lighting/lightEngineState.h"

namespace lt = ledColorTable;
using ledLevelFunctions::blend;

keyWaveEffects::keyWaveEffects(lightEngineState &state)
    : m_state(state)
{
    // Registers Wave under 2 and Radar under 4, pairing each init with its step method.
    addEffect(2, [this] { initKeyWave(); }, [this] { stepKeyWave(); });
    addEffect(4, [this] { initKeyRadar(); }, [this] { stepKeyRadar(); });
}

void keyWaveEffects::initKeyWave()
{
    const lightWorkingRecord &record = m_state.keyRecord;
    const int keys = m_state.keyCount;
    const int direction = record.ledDirection;
    for (int r = 0; r < lightEngineState::rows; ++r)
        for (int c = 0; c < lightEngineState::columns; ++c) {
            keyLedData &d = m_state.key[r][c];
            if (record.fullColor) {
                ledRgb colour;
                // Directions 2 and 3 give each row one colour, read from map row 1 at column (5 -
                // r) * 3: row 0 reads column 15 and row 5 reads column 0.
                if (direction == 2 || direction == 3)
                    colour = lt::waveRowMap(keys, 1, (5 - r) * 3);
                else if (direction == 4 || direction == 5)
                    colour = lt::waveCenterMap(keys, r, c);
                else
                    colour = lt::waveRowMap(keys, r, c);
                d = keyLedData::make(colour, 255, 0, 0);
                continue;
            }
            int level = 0;
            // Phase 1 unless a branch below picks 2; phase 2 starts a key falling.
            int phase = 1;
            switch (direction) {
            case 2:
            case 3:
                level = lt::waveRowProfile(keys, 2 * r);
                break;
            case 4:
            case 5:
                level = lt::waveCenterProfile(keys, r, c);
                // The reverse of Radar's rule: a set bit for row r starts the key in phase 1, a
                // clear bit in phase 2.
                phase = (lt::waveCenterMask(keys, c) >> r) & 1 ? 1 : 2;
                break;
            default: // Right, Left, and directions no record should hold
                level = lt::waveRowProfile(keys, c);
                // Columns 0 to 9 start in phase 2 and the rest in phase 1.
                phase = c < 10 ? 2 : 1;
                break;
            }
            // Odd directions invert the level, so a profile value of 240 becomes 15.
            if (direction == 1 || direction == 3 || direction == 5)
                level = 255 - level;
            // The level is both the blend weight between foreground and background and the value
            // stepSingleColour later moves.
            d = keyLedData::make(blend(record.foreground(), record.background(), level), level, phase, 0);
        }
    m_state.applyKeyLedData(2);
}

void keyWaveEffects::stepKeyWave()
{
    // Masking with 1 makes directions 0, 2 and 4 share one hue direction and 1, 3 and 5 the other,
    // with a hue step of 9.
    if (m_state.keyRecord.fullColor)
        stepHues(m_state.keyRecord.ledDirection & 1, 9);
    else
        stepSingleColour();
}

void keyWaveEffects::initKeyRadar()
{
    const lightWorkingRecord &record = m_state.keyRecord;
    const int keys = m_state.keyCount;
    const int direction = record.ledDirection;
    for (int r = 0; r < lightEngineState::rows; ++r)
        for (int c = 0; c < lightEngineState::columns; ++c) {
            keyLedData &d = m_state.key[r][c];
            if (record.fullColor) {
                d = keyLedData::make(lt::radarMap(keys, r, c), 255, 0, 0);
                continue;
            }
            int level = 0;
            int phase = 1;
            // Only directions 0 and 1 read the profile; any other direction leaves every key at
            // level 0 in phase 1.
            if (direction == 0 || direction == 1) {
                level = lt::radarProfile(keys, r, c);
                if (direction == 1)
                    level = 255 - level;
                // For Radar a set bit starts the key falling.
                phase = (lt::radarMask(keys, c) >> r) & 1 ? 2 : 1;
            }
            d = keyLedData::make(blend(record.foreground(), record.background(), level), level, phase, 0);
        }
    m_state.applyKeyLedData(4);
}

void keyWaveEffects::stepKeyRadar()
{
    // Unlike Wave, Radar passes the direction unmasked and uses a hue step of 12.
    if (m_state.keyRecord.fullColor)
        stepHues(m_state.keyRecord.ledDirection, 12);
    else
        stepSingleColour();
}

void keyWaveEffects::stepSingleColour()
{
    const ledRgb foreground = m_state.keyRecord.foreground();
    const ledRgb background = m_state.keyRecord.background();
    for (int r = 0; r < lightEngineState::rows; ++r)
        for (int c = 0; c < lightEngineState::columns; ++c) {
            keyLedData &d = m_state.key[r][c];
            // A key in phase 2 whose level has dropped below 10 is switched to phase 1 before
            // stepping, which sets the bottom turning point of its bounce.
            if (d.phase == 2 && d.level < 10)
                d.phase = 1;
            // The level moves by 4 in the way its phase gives; when stepLevel returns true the
            // key's phase is passed to advancePhase.
            if (ledLevelFunctions::stepLevel(d.level, 4, d.phase))
                lightEngineState::advancePhase(d, 1);
            // The colour is reblended from the new level on every step, with the alpha taken from
            // fadeAlpha for this key.
            m_state.finishKey(r, c, blend(foreground, background, d.level), m_state.fadeAlpha(d));
        }
}

void keyWaveEffects::stepHues(int direction, int step)
{
    for (int r = 0; r < lightEngineState::rows; ++r)
        for (int c = 0; c < lightEngineState::columns; ++c) {
            keyLedData &d = m_state.key[r][c];
            // The stored colour is replaced by its hue-stepped value, so the rotation builds up
            // step after step and is drawn fully opaque.
            d.setColour(ledLevelFunctions::hueStep(d.colour(), direction, step));
            m_state.finishKey(r, c, d.colour(), lightEngineState::solidAlpha);
        }
}
