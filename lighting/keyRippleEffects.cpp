/*
 * Spreads light outward from points on the key matrix for four effects. Aurora, Ripple and
 * Fireworks expand the presses held in the engine's ripple queue. Auto Ripple loads its own start
 * points into the queue's last slot, from tables drawn from a seeded generator. Each step updates
 * the keys. Then, whenever an effect's tick counter passes its threshold, it draws the ring of
 * each non-empty slot at its radius, and applyExpansionRule grows, shrinks or removes the slot
 * depending on whether anything was lit.
 */
#include "lighting/keyRippleEffects.h"

#include "lighting/ledColorTable.h"
#include "lighting/ledLevelFunctions.h"
#include "lighting/lightEngineState.h"

#include <algorithm>

namespace lt = ledColorTable;
using ledLevelFunctions::stepLevel;

namespace {

// The level a key lit by firework stage 0, 1 or 2 starts rising from.
const int fireworkStageLevels[3] = {0, 80, 160};
// Auto Ripple start points, row * 32 + column.
const unsigned char autoRippleStarts[16] = {34, 162, 100, 6, 39, 103, 115, 109, 171, 16, 178, 172, 81, 105, 144, 53};
// Levels of the ten layers of a diamond ring, innermost last.
const int ringLevels[10] = {55, 105, 155, 205, 255, 255, 255, 255, 255, 255};

} // namespace

keyRippleEffects::keyRippleEffects(lightEngineState &state)
    : m_state(state)
{
    addEffect(7, [this] { initKeyAurora(); }, [this] { stepKeyAurora(); });
    addEffect(8, [this] { initKeyRipple(); }, [this] { stepKeyRipple(); });
    addEffect(14, [this] { initKeyAutoRipple(); }, [this] { stepKeyAutoRipple(); });
    addEffect(16, [this] { initKeyFireworks(); }, [this] { stepKeyFireworks(); });
}

void keyRippleEffects::removeRipple(int slot)
{
    // Out-of-range slots are ignored. This passes false as the removal flag, as the Aurora, column
    // and Fireworks expansions do; removeRippleFull passes true, as the diamond expansions do.
    if (slot >= 0 && slot < rippleQueue::slotCount)
        m_state.ripples.remove(slot, false);
}

void keyRippleEffects::removeRippleFull(int slot)
{
    if (slot >= 0 && slot < rippleQueue::slotCount)
        m_state.ripples.remove(slot, true);
}

void keyRippleEffects::applyExpansionRule(int slot, bool lit, bool fullRemoval)
{
    rippleQueue &q = m_state.ripples;
    // With an even direction, a slot at radius 3 that lit a key moves to radius 4, and a draw that
    // lights nothing removes it. With an odd direction lit is ignored: the radius counts down once
    // per expansion, and the slot is removed when it is found at 0.
    if (m_state.keyRecord.ledDirection % 2 == 0) {
        if (lit)
            ++q.radius[slot];
        else
            q.remove(slot, fullRemoval);
    } else if (q.radius[slot] == 0) {
        q.remove(slot, fullRemoval);
    } else {
        --q.radius[slot];
    }
}

void keyRippleEffects::resetRecordsAndQueue()
{
    const bool full = m_state.keyRecord.fullColor;
    // Full-colour keys are cleared to a default ledRgb because their colours come from palettes
    // later. Plain keys rest at the background.
    m_state.fillKeys(keyLedData::make(full ? ledRgb() : m_state.keyRecord.background(), 0, 0, 0));
    m_state.ripples.reset();
}

// --- Aurora ---------------------------------------------------------------

void keyRippleEffects::initKeyAurora()
{
    resetRecordsAndQueue();
    m_state.effectTickLimit = m_state.keyRecord.fullColor ? 255 : 40;
    m_state.applyKeyLedData(7);
}

void keyRippleEffects::stepKeyAurora()
{
    for (int r = 0; r < lightEngineState::rows; ++r) {
        for (int c = 0; c < lightEngineState::columns; ++c)
            m_state.fadeBehindFront(r, c);
        // The expansion runs inside the row loop, so m_auroraTicks grows by one increment per row,
        // not per step.
        expandAuroraRipples();
    }
}

void keyRippleEffects::expandAuroraRipples()
{
    m_auroraTicks += m_state.keyRecord.fullColor ? 8 : 1;
    if (m_auroraTicks < m_state.effectTickLimit)
        return;
    m_auroraTicks = 0;
    rippleQueue &q = m_state.ripples;
    for (int i = 0; i < rippleQueue::slotCount; ++i) {
        if (q.isEmpty(i))
            continue;
        applyExpansionRule(i, lightAuroraPair(q.row[i], q.column[i], q.radius[i]), false);
    }
}

bool keyRippleEffects::lightAuroraPair(int row, int column, int radius)
{
    bool lit = false;
    auto light = [&](int c) {
        if (!lightEngineState::inMatrix(row, c))
            return;
        keyLedData &d = m_state.key[row][c];
        if (m_state.keyRecord.fullColor)
            d = keyLedData::make(lt::randomPalette.at(9), 0, 1, 9);
        else
            d = keyLedData::make(m_state.keyRecord.foreground(), 255, 2, 1);
        lit = true;
    };
    // Lights the keys radius columns to the left and right in the press row. For example, column 3
    // at radius 4 skips the left key (3 - 4 < 0) and lights column 7. It returns false once both
    // keys are off the matrix.
    if (radius <= column)
        light(column - radius);
    if (column + radius < lightEngineState::columns)
        light(column + radius);
    return lit;
}

// --- Ripple ---------------------------------------------------------------

void keyRippleEffects::initKeyRipple()
{
    resetRecordsAndQueue();
    // Auto Ripple reuses this init, so both apply record 8 only when the LED type is 8, and record
    // 14 otherwise.
    m_state.applyKeyLedData(m_state.keyRecord.ledType == 8 ? 8 : 14);
}

void keyRippleEffects::stepKeyRipple()
{
    if (m_state.m252) {
        stepDiamondPositions();
        expandDiamondRipples();
        return;
    }
    const bool full = m_state.keyRecord.fullColor;
    for (int r = 0; r < lightEngineState::rows; ++r)
        for (int c = 0; c < lightEngineState::columns; ++c) {
            keyLedData &d = m_state.key[r][c];
            // Counters left by the diamond shape are bounded into the palette.
            if (full)
                d.setColour(lt::randomPalette.at(std::clamp(d.counter, 0, 9)));
            // Phase 0 keys sit at the background. Lit keys step by 8 in full colour or 12
            // otherwise, and move to their next phase at each phase end.
            if (d.phase == 0)
                d.setColour(m_state.keyRecord.background());
            else if (stepLevel(d.level, full ? 8 : 12, d.phase))
                lightEngineState::advancePhase(d, 0);
            m_state.finishKey(r, c, m_state.keyDisplayColor(r, c), m_state.fadeAlpha(d));
        }
    expandColumnRipples();
}

void keyRippleEffects::expandColumnRipples()
{
    // Fires once the counter passes 47: every sixth call in full colour (8 * 6 = 48) and every
    // fifth otherwise (11 * 5 = 55).
    m_columnTicks += m_state.keyRecord.fullColor ? 8 : 11;
    if (m_columnTicks <= 47)
        return;
    m_columnTicks = 0;
    rippleQueue &q = m_state.ripples;
    for (int i = 0; i < rippleQueue::slotCount; ++i) {
        if (q.isEmpty(i))
            continue;
        applyExpansionRule(i, lightColumnRing(q.row[i], q.column[i], q.radius[i]), false);
    }
}

bool keyRippleEffects::lightColumnRing(int, int column, int radius)
{
    bool lit = false;
    // The press row is unused, since the ring is the two whole columns radius away.
    for (int r = 0; r < lightEngineState::rows; ++r) {
        if (radius <= column) {
            lightColumnRippleKey(r, column - radius, radius);
            lit = true;
        }
        if (column + radius < lightEngineState::columns) {
            lightColumnRippleKey(r, column + radius, radius);
            lit = true;
        }
    }
    return lit;
}

void keyRippleEffects::lightColumnRippleKey(int row, int column, int radius)
{
    if (!lightEngineState::inMatrix(row, column))
        return;
    keyLedData &d = m_state.key[row][column];
    if (m_state.keyRecord.fullColor) {
        // The palette index comes from the radius: radius 0 gives 9, radius 4 gives 5, and radius
        // 9 gives 9 again, so colours repeat every nine columns.
        d.counter = 9 - radius % 9;
        d.phase = 1;
    } else {
        d.setColour(m_state.keyRecord.foreground());
        d.level = 255;
        d.phase = 2;
    }
}

void keyRippleEffects::stepDiamondPositions()
{
    for (int r = 0; r < lightEngineState::rows; ++r)
        for (int c = 0; c < lightEngineState::columns; ++c) {
            keyLedData &d = m_state.key[r][c];
            // Phase 0 keys, including the outer diamond layers, keep their level. Phased keys step
            // by 10 and clear the ripple order held in counter at each phase end.
            if (d.phase != 0 && stepLevel(d.level, 10, d.phase)) {
                lightEngineState::advancePhase(d, 0);
                d.counter = 0;
            }
            m_state.finishKey(r, c, m_state.keyDisplayColor(r, c), m_state.fadeAlpha(d));
        }
}

void keyRippleEffects::expandDiamondRipples()
{
    // Fires on every fourth call (11 * 4 = 44 > 41).
    m_diamondTicks += 11;
    if (m_diamondTicks <= 41)
        return;
    m_diamondTicks = 0;
    rippleQueue &q = m_state.ripples;
    // Slots run from last to first, so where two rings write the same key above level 204, the
    // lower slot's values land last.
    for (int i = rippleQueue::slotCount - 1; i >= 0; --i) {
        if (q.isEmpty(i))
            continue;
        applyExpansionRule(i, lightDiamondRing(q.row[i], q.column[i], q.radius[i], q.colourIndex[i], q.order[i]),
                           true);
    }
}

bool keyRippleEffects::lightDiamondRing(int row, int column, int radius, int colourIndex, int order)
{
    if (row < 0 || row >= lightEngineState::rows)
        return false;
    bool lit = false;
    auto light = [&](int r, int c, int layer) {
        if (lightEngineState::inMatrix(r, c)) {
            lightDiamondKey(r, c, colourIndex, layer, order);
            lit = true;
        }
    };
    // Layer w lies at distance radius - w, counted as column offset plus row offset, so layer 0 is
    // the outer edge. For radius 2, layer 0 lights (row, column ± 2), (row - 1, column ± 1) and
    // (row - 2, column). The k limits keep rows within 0..5, and w + k <= radius stops the offsets
    // crossing the centre.
    for (int w = 0; w <= 9 && w <= radius; ++w) {
        const int d = radius - w;
        light(row, column + d, w);
        light(row, column - d, w);
        for (int k = 1; k <= row && w + k <= radius; ++k) {
            light(row - k, column + d - k, w);
            light(row - k, column - d + k, w);
        }
        for (int k = 1; k <= 5 - row && w + k <= radius; ++k) {
            light(row + k, column + d - k, w);
            light(row + k, column - d + k, w);
        }
    }
    return lit;
}

void keyRippleEffects::lightDiamondKey(int row, int column, int colourIndex, int layer, int order)
{
    if (!lightEngineState::inMatrix(row, column) || layer < 0 || layer > 9)
        return;
    keyLedData &d = m_state.key[row][column];
    // Layer 0 gets 255 and layer 9 gets 55. The three lowest levels (155, 105, 55) skip any key
    // that is already lit.
    const int level = ringLevels[9 - layer];
    if (d.level != 0 && level <= 204)
        return;
    d.counter = order;
    // The outer five layers get phase 0, so they hold their level; inner layers start at phase 2.
    // Capping the index at 6 makes Auto Ripple colours 6 and 7 look the same.
    d.phase = layer < 5 ? 0 : 2;
    d.level = level;
    d.setColour(m_state.keyRecord.fullColor ? lt::twinklePalette.at(std::min(colourIndex, 6))
                                            : m_state.keyRecord.foreground());
}

// --- Auto Ripple ----------------------------------------------------------

void keyRippleEffects::initKeyAutoRipple()
{
    initKeyRipple();
    // Bit 0 enables the tables and bit 1 asks for a reseed. A tick count of 6000 is already past
    // 60, so the tables are rebuilt at once.
    m_autoFlags |= 1 | 2;
    m_autoTickCount = 6000;
    m_autoSeed = 3;
    buildAutoRippleTables();
}

void keyRippleEffects::buildAutoRippleTables()
{
    if (!(m_autoFlags & 1))
        return;
    // Below 60 the call only counts. A rebuild with bit 1 set first reseeds with m_autoSeed (3
    // after init), then draws 100 colours in 0..7 and 100 positions in 0..15.
    if (m_autoTickCount < 60) {
        ++m_autoTickCount;
        return;
    }
    m_autoTickCount = 0;
    if (m_autoFlags & 2) {
        m_autoFlags &= ~2;
        m_state.random.seed(static_cast<unsigned>(m_autoSeed));
    }
    for (int i = 0; i < autoRippleTableSize; ++i) {
        m_autoColours[i] = static_cast<unsigned char>(m_state.random() % 8);
        m_autoPositions[i] = static_cast<unsigned char>(m_state.random() % 16);
    }
}

void keyRippleEffects::stepKeyAutoRipple()
{
    stepDiamondPositions();
    expandAutoRipple();
}

void keyRippleEffects::expandAutoRipple()
{
    m_autoRippleTicks += 11;
    if (m_autoRippleTicks <= 41)
        return;
    m_autoRippleTicks = 0;
    rippleQueue &q = m_state.ripples;
    // Only the last slot is used, so one ring shows at a time. A new start loaded into an empty
    // slot is first drawn four calls later.
    const int slot = rippleQueue::slotCount - 1;
    if (q.isEmpty(slot)) {
        startAutoRipple();
        return;
    }
    applyExpansionRule(slot, lightDiamondRing(q.row[slot], q.column[slot], q.radius[slot], q.colourIndex[slot],
                                              q.order[slot]),
                       true);
}

void keyRippleEffects::startAutoRipple()
{
    auto advance = [](int cursor) { return cursor >= autoRippleTableSize - 1 ? 0 : cursor + 1; };
    // Every table entry is in range, so each cursor finds one within a lap.
    for (int i = 0; i < autoRippleTableSize; ++i) {
        m_colourCursor = advance(m_colourCursor);
        if (m_autoColours[m_colourCursor] <= 7)
            break;
    }
    for (int i = 0; i < autoRippleTableSize; ++i) {
        m_positionCursor = advance(m_positionCursor);
        // Position entries of 15 are passed over, so only fifteen start points are used.
        if (m_autoPositions[m_positionCursor] <= 14)
            break;
    }
    rippleQueue &q = m_state.ripples;
    const int slot = rippleQueue::slotCount - 1;
    // Codes pack row * 32 + column, so 70 gives row 2, column 6. With an odd direction the radius
    // is max(6, 21 - 6) = 15, so the ring starts wide and closes on the point.
    const int code = autoRippleStarts[std::min<int>(m_autoPositions[m_positionCursor], 14)];
    q.colourIndex[slot] = m_autoColours[m_colourCursor];
    q.row[slot] = static_cast<unsigned char>(code / 32);
    q.column[slot] = static_cast<unsigned char>(code % 32);
    const int column = code % 32;
    q.radius[slot] =
        static_cast<unsigned char>(m_state.keyRecord.ledDirection % 2 == 0 ? 0 : std::max(column, 21 - column));
}

// --- Fireworks ------------------------------------------------------------

void keyRippleEffects::initKeyFireworks()
{
    const bool full = m_state.keyRecord.fullColor;
    m_state.fillKeys(keyLedData::make(full ? ledRgb() : m_state.keyRecord.foreground(), 0, 0, 0));
    m_state.effectTickLimit = full ? 255 : 40;
    m_state.ripples.reset();
    m_state.applyKeyLedData(16);
}

void keyRippleEffects::stepKeyFireworks()
{
    const bool full = m_state.keyRecord.fullColor;
    for (int r = 0; r < lightEngineState::rows; ++r)
        for (int c = 0; c < lightEngineState::columns; ++c) {
            if (full) {
                m_state.trailCycle(r, c, 40, false);
                continue;
            }
            keyLedData &d = m_state.key[r][c];
            if (stepLevel(d.level, 7, d.phase))
                lightEngineState::advancePhase(d, 0);
            m_state.finishKey(r, c, m_state.keyDisplayColor(r, c), m_state.fadeAlpha(d));
        }
    expandFireworks();
}

void keyRippleEffects::expandFireworks()
{
    // Both modes expand on every sixth call: 45 * 6 = 270 >= 255, and 7 * 6 = 42 >= 40.
    m_state.effectTicks += m_state.keyRecord.fullColor ? 45 : 7;
    if (m_state.effectTicks < m_state.effectTickLimit)
        return;
    m_state.effectTicks = 0;
    rippleQueue &q = m_state.ripples;
    for (int i = 0; i < rippleQueue::slotCount; ++i) {
        if (q.isEmpty(i))
            continue;
        // The radius is the stage. Stage 3 lights nothing, so with an even direction a press is
        // removed on its fourth expansion.
        applyExpansionRule(i, lightFireworkStage(q.row[i], q.column[i], q.radius[i]), false);
    }
}

void keyRippleEffects::lightFireworkKey(int row, int column, int stage)
{
    if (!lightEngineState::inMatrix(row, column) || stage < 0 || stage > 2)
        return;
    keyLedData &d = m_state.key[row][column];
    if (m_state.keyRecord.fullColor) {
        d = keyLedData::make(lt::randomPalette.at(9), 0, 1, 9);
    } else {
        // The key keeps its colour and rises from 0, 80 or 160, so outer stages start brighter.
        d.level = fireworkStageLevels[stage];
        d.phase = 1;
    }
}

bool keyRippleEffects::lightFireworkStage(int r, int c, int stage)
{
    // The column shifts between rows 2 and 3 (and 1 and 2, 3 and 4) follow
    // the stagger of the keyboard rows.
    bool lit = false;
    int a = c;
    int b = c;
    auto light = [&](int row, int column) { lightFireworkKey(row, column, stage); };
    if (stage == 0) {
        light(r, c);
        return true;
    }
    if (stage == 1) {
        // Stage 1 lights two keys above, two below, and one to each side. a and b carry the
        // stagger shift.
        if (r > 0) {
            if (r == 3 && c > 0)
                a = c - 1;
            light(r - 1, a);
            lit = true;
            if (c < 21)
                light(r - 1, a + 1);
        }
        if (r < 5) {
            if (r == 2 && c < 21)
                b = c + 1;
            light(r + 1, b);
            lit = true;
            if (b > 0)
                light(r + 1, b - 1);
        }
        if (c > 0) {
            light(r, c - 1);
            lit = true;
        }
        if (c < 21) {
            light(r, c + 1);
            lit = true;
        }
        return lit;
    }
    if (stage == 2) {
        // Stage 2 lights the next ring out: keys one and two rows away, and two columns to each
        // side.
        if (r > 0) {
            if (r == 3 && c > 0)
                a = c - 1;
            lit = a > 0;
            if (a > 0)
                light(r - 1, a - 1);
            if (a < 20) {
                light(r - 1, a + 2);
                lit = true;
            }
        }
        if (r > 1) {
            if (r == 4 && c > 0)
                a = c - 1;
            light(r - 2, a);
            lit = true;
            if (a < 21)
                light(r - 2, a + 1);
            if (a < 20)
                light(r - 2, a + 2);
        }
        if (r < 5) {
            if (r == 2 && c < 21)
                b = c + 1;
            if (b < 21) {
                light(r + 1, b + 1);
                lit = true;
            }
            if (b > 1) {
                light(r + 1, b - 2);
                lit = true;
            }
        }
        if (r < 4) {
            if (r == 1 && c < 21)
                b = c + 1;
            light(r + 2, b);
            lit = true;
            if (b > 0)
                light(r + 2, b - 1);
            if (b > 1)
                light(r + 2, b - 2);
        }
        if (c > 1) {
            light(r, c - 2);
            lit = true;
        }
        if (c < 20) {
            light(r, c + 2);
            lit = true;
        }
        return lit;
    }
    // Stages above 2 light nothing.
    return false;
}
