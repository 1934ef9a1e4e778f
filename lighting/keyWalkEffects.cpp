/*
 * Moves light along fixed orders over the key matrix for three effects. Snack walks a head along a
 * path from the colour table, passing the head mark on as each key dims. Twinkle lights one key
 * every second step in a table order and lets it rise, fall and rest. Striation sweeps one lit key
 * per row across the columns, with the rows staggered. Each init fills the keys and resets this
 * object's counters, which the matching step then advances.
 */
#include "lighting/keyWalkEffects.h"

#include "lighting/ledColorTable.h"
#include "lighting/ledLevelFunctions.h"
#include "lighting/lightEngineState.h"

#include <algorithm>

namespace lt = ledColorTable;
using ledLevelFunctions::blend;
using ledLevelFunctions::stepLevel;

namespace {

// The tick at which each row's striation light starts: row 0 first.
const int striationRowStarts[6] = {21, 31, 41, 51, 61, 71};

} // namespace

keyWalkEffects::keyWalkEffects(lightEngineState &state)
    : m_state(state)
{
    addEffect(5, [this] { initKeySnack(); }, [this] { stepKeySnack(); });
    addEffect(9, [this] { initKeyTwinkle(); }, [this] { stepKeyTwinkle(); });
    addEffect(15, [this] { initKeyStriation(); }, [this] { stepKeyStriation(); });
}

// --- Snack ----------------------------------------------------------------

void keyWalkEffects::snakeHead(int &row, int &column) const
{
    const QVector<unsigned char> &path = lt::snakePath(m_state.keyCount);
    // Path entries pack row * 32 + column. An odd direction reads the path backwards from
    // snakeLength, and the clamp keeps the index within the path.
    int p = m_state.keyRecord.ledDirection % 2 == 0 ? m_snakeIndex : m_state.snakeLength - m_snakeIndex;
    p = std::clamp(p, 0, path.size() - 1);
    row = path[p] / 32;
    column = path[p] % 32;
}

void keyWalkEffects::advanceSnake(const keyLedData &from, const keyLedData &head)
{
    // The index runs 0..snakeLength and then wraps. The new head copies the key it came from, then
    // takes the head's colour, level, phase and counter.
    if (++m_snakeIndex > m_state.snakeLength)
        m_snakeIndex = 0;
    int row = 0;
    int column = 0;
    snakeHead(row, column);
    if (!lightEngineState::inMatrix(row, column))
        return;
    keyLedData &d = m_state.key[row][column];
    d = from;
    d.setColour(head.colour());
    d.level = head.level;
    d.phase = head.phase;
    d.counter = head.counter;
}

void keyWalkEffects::initKeySnack()
{
    m_snakeIndex = 0;
    const bool full = m_state.keyRecord.fullColor;
    m_state.fillKeys(keyLedData::make(full ? m_state.keyRecord.background() : m_state.keyRecord.foreground(), 0, 0, 0));
    int row = 0;
    int column = 0;
    snakeHead(row, column);
    if (lightEngineState::inMatrix(row, column)) {
        keyLedData &head = m_state.key[row][column];
        if (full)
            head = keyLedData::make(lt::randomPalette.at(9), 0, 1, 9);
        else {
            head.level = 255;
            head.phase = 2;
            head.counter = 1;
        }
    }
    m_state.applyKeyLedData(5);
}

void keyWalkEffects::stepKeySnack()
{
    const bool full = m_state.keyRecord.fullColor;
    const ledRgb background = m_state.keyRecord.background();
    for (int r = 0; r < lightEngineState::rows; ++r)
        for (int c = 0; c < lightEngineState::columns; ++c) {
            keyLedData &d = m_state.key[r][c];
            if (!full) {
                if (stepLevel(d.level, 5, d.phase))
                    d.phase = 0;
                // counter 1 marks the head. Once it dims below 235, from 255 in steps of 5, the
                // mark passes to the next path key at full level, leaving a fading tail behind.
                if (d.counter == 1 && d.level < 235) {
                    d.counter = 0;
                    keyLedData head = d;
                    head.level = 255;
                    head.phase = 2;
                    head.counter = 1;
                    advanceSnake(d, head);
                }
                m_state.finishKey(r, c, blend(d.colour(), background, d.level), m_state.fadeAlpha(d));
                continue;
            }
            // Each phase here moves 60, and counter counts down from 9. At the end of counter 9
            // the next head starts. Odd counts switch the colour. At 0 the key fades in phase 2
            // and then returns to the background.
            if (stepLevel(d.level, 60, d.phase)) {
                if (d.counter == 0) {
                    d = keyLedData::make(background, 0, 0, 0);
                } else {
                    if (d.counter == 9)
                        advanceSnake(d, keyLedData::make(lt::randomPalette.at(9), 0, 1, 9));
                    if (--d.counter == 0) {
                        d.phase = 2;
                    } else {
                        if (d.counter & 1)
                            d.setColour(lt::randomPalette.at(d.counter));
                        lightEngineState::advancePhase(d, 1);
                    }
                }
            }
            m_state.finishKey(r, c, m_state.keyDisplayColor(r, c), m_state.trailAlpha(d));
        }
}

// --- Twinkle --------------------------------------------------------------

void keyWalkEffects::initKeyTwinkle()
{
    m_state.fillKeys(keyLedData::make(m_state.keyRecord.background(), 0, 0, 0));
    // Position p maps to row p % 6 and column p / 6. Each key starts with its own palette index.
    for (int p = 0; p < lt::keyPositions; ++p)
        m_state.key[p % 6][p / 6].counter = lt::twinklePhase(p);
    m_twinkleIndex = 0;
    m_twinkleDivider = 0;
    m_state.applyKeyLedData(9);
}

void keyWalkEffects::stepKeyTwinkle()
{
    const lightWorkingRecord &record = m_state.keyRecord;
    const ledRgb background = record.background();
    for (int r = 0; r < lightEngineState::rows; ++r)
        for (int c = 0; c < lightEngineState::columns; ++c) {
            keyLedData &d = m_state.key[r][c];
            if (d.phase != 0 && stepLevel(d.level, 4, d.phase) && ++d.phase > 2)
                d.phase = 0; // rise, fall, rest
            const ledRgb colour = record.fullColor ? lt::twinklePalette.at(d.counter) : record.foreground();
            // With a background set, alpha is 180. Otherwise both the blend level and the alpha
            // are capped at 200.
            if (record.backgroundSet()) {
                m_state.finishKey(r, c, blend(colour, background, d.level), 180);
            } else {
                const int level = std::min(d.level, 200);
                m_state.finishKey(r, c, blend(colour, background, level), level);
            }
        }
    // A key in twinkleOrder is lit every second step. The index is bumped before use, so entry 1
    // is lit first. In full colour the key's palette index steps down, wrapping from 0 to 7.
    if (++m_twinkleDivider <= 1)
        return;
    m_twinkleDivider = 0;
    if (++m_twinkleIndex >= lt::keyPositions)
        m_twinkleIndex = 0;
    const int p = lt::twinkleOrder(m_twinkleIndex);
    keyLedData &d = m_state.key[p % 6][p / 6];
    d.phase = 1;
    if (record.fullColor) {
        d.counter = d.counter <= 0 ? 7 : d.counter - 1;
        d.level = 0;
    } else {
        d.level = 1;
    }
}

// --- Striation ------------------------------------------------------------

void keyWalkEffects::initKeyStriation()
{
    // The staggered starts make each row begin ten advances after the row above.
    std::copy(std::begin(striationRowStarts), std::end(striationRowStarts), m_striationRowCounters);
    const bool full = m_state.keyRecord.fullColor;
    m_state.fillKeys(keyLedData::make(full ? ledRgb() : m_state.keyRecord.foreground(), 0, 0, 0));
    m_state.effectTickLimit = full ? 255 : 40;
    m_state.effectTicks = 0;
    m_state.applyKeyLedData(15);
}

void keyWalkEffects::stepKeyStriation()
{
    for (int r = 0; r < lightEngineState::rows; ++r)
        for (int c = 0; c < lightEngineState::columns; ++c)
            m_state.fadeBehindFront(r, c);
    advanceStriation();
}

void keyWalkEffects::advanceStriation()
{
    const bool full = m_state.keyRecord.fullColor;
    // Both modes advance every sixth call: 45 * 6 = 270 >= 255, and 7 * 6 = 42 >= 40.
    m_state.effectTicks += full ? 45 : 7;
    if (m_state.effectTicks < m_state.effectTickLimit)
        return;
    m_state.effectTicks = 0;
    const bool even = m_state.keyRecord.ledDirection % 2 == 0;
    for (int r = 0; r < lightEngineState::rows; ++r) {
        // Once a row's counter is in the column range, that row lights one column. With an even
        // direction n = 20 lights column 1 and n = 0 lights column 21. The reset to 22 makes the
        // next pass run 21..0, across every column.
        const int n = --m_striationRowCounters[r];
        if (n >= 0 && n < lightEngineState::columns) {
            keyLedData &d = m_state.key[r][even ? 21 - n : n];
            if (full) {
                d = keyLedData::make(lt::randomPalette.at(9), 0, 1, 9);
            } else {
                d.level = 255;
                d.phase = 2;
            }
        }
        if (n <= 0)
            m_striationRowCounters[r] = 22;
    }
}
