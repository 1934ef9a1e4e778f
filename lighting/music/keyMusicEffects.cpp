/*
 * Runs effect 100 over the key grid. init gives every key of a column one colour and clears its
 * level; setColumnLevel in the music chain then lights keys, and each step lets the lit keys fall
 * and passes a blend of colour and background to finishKey.
 */
#include "lighting/music/keyMusicEffects.h"

#include "lighting/ledColorTable.h"
#include "lighting/ledLevelFunctions.h"
#include "lighting/lightEngineState.h"
#include "lighting/music/MusicBandMap.h"

#include <algorithm>

keyMusicEffects::keyMusicEffects(lightEngineState &state, const MusicBandMap &bands)
    : m_state(state)
    , m_bands(bands)
{
    // The init and step lambdas capture this, so the family must outlive the effect registry.
    addEffect(100, [this] { initKeyMusic(); }, [this] { stepKeyMusic(); });
}

void keyMusicEffects::initKeyMusic()
{
    const ledColorTable::Palette &palette = ledColorTable::musicColumnPaletteFor(m_state.keyCount);
    for (int c = 0; c < lightEngineState::columns; ++c) {
        // In full colour a column takes the palette entry of its band, so every column of one band
        // shares a colour.
        const ledRgb colour = m_state.keyRecord.fullColor ? palette.at(m_bands.bandOfColumn(c))
                                                          : m_state.keyRecord.foreground();
        for (int r = 0; r < lightEngineState::rows; ++r)
            m_state.key[r][c] = keyLedData::make(colour, 0, 0, 0);
    }
    m_state.applyKeyLedData(100);
}

void keyMusicEffects::stepKeyMusic()
{
    const ledRgb background = m_state.keyRecord.background();
    const bool backgroundSet = m_state.keyRecord.backgroundSet();
    for (int r = 0; r < lightEngineState::rows; ++r)
        for (int c = 0; c < lightEngineState::columns; ++c) {
            keyLedData &d = m_state.key[r][c];
            // When a key finishes its fall it stops, and the key below it is set to phase 2 so the
            // fall moves down the column.
            if (ledLevelFunctions::stepLevel(d.level, 25, d.phase)) {
                d.phase = 0;
                // The key below takes over the fall.
                if (r < lightEngineState::rows - 1)
                    m_state.key[r + 1][c].phase = 2;
            }
            // extra holds the band level the column was lit at; a column lit at level 0 blends at
            // level 0 even though its bottom key was set to 255.
            const int level = d.extra == 0 ? 0 : d.level;
            const ledRgb colour = ledLevelFunctions::blend(d.colour(), background, level);
            int alpha = 180;
            // With no background set, black keys are hidden and the others fade out with their
            // level, capped at 200.
            if (!backgroundSet)
                alpha = colour.isBlack() ? 0 : std::min(d.level, 200);
            m_state.finishKey(r, c, colour, alpha);
        }
}
