/*
 * Registers the ring's moving effects: Snack (4), Twinkle (6) and SpeedRespond (8). Snack runs a
 * head around the first ringLeds records, leaving a trail that counts down to the background;
 * Twinkle lights one LED every 35 frames at a place read from ledColorTable::twinklePhase;
 * SpeedRespond grows a segment from one ring end on each keyPress and lets it shrink from its
 * tail. Their positions live in m_state (snackPosition, twinkleIndex, twinkleCounter,
 * speedRespondLength), and each init resets its own.
 */
#include "lighting/mouseAroundMotionEffects.h"

#include "lighting/ledColorTable.h"
#include "lighting/ledLevelFunctions.h"
#include "lighting/mouseLightEngineState.h"

using ledLevelFunctions::blend;
using ledLevelFunctions::blendColor;
using ledLevelFunctions::stepLevel;

namespace {
constexpr int aroundZone = mouseLightEngineState::Around;
constexpr int aroundLeds = mouseLightEngineState::leds;
constexpr int ring = mouseLightEngineState::ringLeds;
constexpr int twinklePeriod = 35;
constexpr int twinkleSteps = 132;
} // namespace

mouseAroundMotionEffects::mouseAroundMotionEffects(mouseLightEngineState &state)
    : m_state(state)
{
    addEffect(4, [this] { initAroundSnack(); }, [this] { stepAroundSnack(); });
    addEffect(6, [this] { initAroundTwinkle(); }, [this] { stepAroundTwinkle(); });
    addEffect(8, [this] { initAroundSpeedRespond(); }, [this] { stepAroundSpeedRespond(); });
}

bool mouseAroundMotionEffects::reversed() const
{
    // Any odd direction runs the ring reversed.
    return m_state.zoneRecord[aroundZone].ledDirection & 1;
}

void mouseAroundMotionEffects::initAroundSnack()
{
    const lightWorkingRecord &record = m_state.zoneRecord[aroundZone];
    for (int i = 0; i < aroundLeds; ++i)
        m_state.records[i] = keyLedData::make(record.background(), 0, 0, 0);
    const ledRgb head = record.fullColor ? ledColorTable::randomPalette.at(4) : record.foreground();
    // The head starts at the ring's last LED when reversed, else at 0; counter 4 marks it as the
    // head.
    m_state.records[reversed() ? ring - 1 : 0] = keyLedData::make(head, 0, 1, 4);
    m_state.snackPosition = 0;
    m_state.showAroundRecords();
}

void mouseAroundMotionEffects::stepAroundSnack()
{
    const lightWorkingRecord &record = m_state.zoneRecord[aroundZone];
    const bool full = record.fullColor;
    for (int i = 0; i < aroundLeds; ++i) {
        // A copy is stepped and written back at the end of the turn, so the head hand-over below
        // can leave two records changed.
        keyLedData d = m_state.records[i];
        const bool ended = stepLevel(d.level, 40, d.phase);
        if (ended && d.counter != 0) {
            if (d.counter == 4) {
                // The head has risen fully: it moves on to the next ring LED,
                // which starts at once (and is stepped in this pass when it
                // comes later in the ring).
                m_state.snackPosition = m_state.snackPosition + 1 >= ring ? 0 : m_state.snackPosition + 1;
                // When the head wraps to the ring start while i is near the end, the new head is
                // first stepped on the next frame.
                const int head = reversed() ? ring - 1 - m_state.snackPosition : m_state.snackPosition;
                d = keyLedData::make(full ? ledColorTable::randomPalette.at(4) : record.foreground(), 0, 1, 4);
                m_state.records[head] = d;
            }
            // After a hand-over d is a copy of the fresh head, so position i keeps on as trail
            // with counter 3 while the new head holds counter 4; the trail counts 3, 2, 1,
            // recolouring on odd counts, and at 0 enters phase 2.
            if (--d.counter == 0) {
                d.phase = 2;
            } else {
                if (d.counter & 1)
                    d.setColour(full ? ledColorTable::randomPalette.at(d.counter) : record.foreground());
                d.phase = d.phase >= 2 ? 1 : d.phase + 1;
            }
        } else if (ended) {
            // A finished trail LED rests at the background in phase 0.
            d.phase = 0;
            d.setColour(record.background());
        }
        m_state.records[i] = d;
        m_state.ledColor[i] = m_state.finish(aroundZone, d.colour(), 180);
    }
}

void mouseAroundMotionEffects::initAroundTwinkle()
{
    const ledRgb bg = m_state.zoneRecord[aroundZone].background();
    for (int i = 0; i < aroundLeds; ++i)
        m_state.records[i] = keyLedData::make(bg, 0, 0, 0);
    m_state.twinkleIndex = 0;
    m_state.twinkleCounter = 0;
    m_state.showAroundRecords();
}

void mouseAroundMotionEffects::stepAroundTwinkle()
{
    const lightWorkingRecord &record = m_state.zoneRecord[aroundZone];
    for (int i = 0; i < aroundLeds; ++i) {
        keyLedData &d = m_state.records[i];
        // Phase 0 LEDs stay idle; a lit one goes 1, 2, then back to 0 as each phase ends.
        if (d.phase != 0 && stepLevel(d.level, 8, d.phase))
            d.phase = d.phase >= 2 ? 0 : d.phase + 1;
        // In full colour the counter picks the palette entry.
        const ledRgb base = record.fullColor ? ledColorTable::twinklePalette.at(d.counter) : record.foreground();
        m_state.ledColor[i] =
            m_state.finish(aroundZone, blend(base, record.background(), d.level), m_state.levelAlpha(aroundZone, d.level));
    }
    // One LED is lit every 35 frames.
    if (++m_state.twinkleCounter < twinklePeriod)
        return;
    m_state.twinkleCounter = 0;
    // The index wraps to 0 after 132 steps.
    m_state.twinkleIndex = m_state.twinkleIndex + 1 >= twinkleSteps ? 0 : m_state.twinkleIndex + 1;
    // The key Twinkle's start phases, read here as ring LED numbers.
    const int n = ledColorTable::twinklePhase(m_state.twinkleIndex);
    if (n < 0 || n >= aroundLeds)
        return;
    keyLedData &lit = m_state.records[n];
    lit.phase = 1;
    if (record.fullColor) {
        // Full colour counts the counter down 7 to 0 and then back to 7, so each relight of an LED
        // takes another palette entry, starting from level 0; single colour starts from level 1.
        lit.counter = lit.counter == 0 ? 7 : lit.counter - 1;
        lit.level = 0;
    } else {
        lit.level = 1;
    }
}

int mouseAroundMotionEffects::speedRespondTail() const
{
    const int n = m_state.speedRespondLength;
    // Example, not reversed with n 3: the segment holds ring-3..ring-1 and its tail is ring-3;
    // reversed it holds 0..2 and its tail is 2.
    return reversed() ? n - 1 : ring - n;
}

void mouseAroundMotionEffects::initAroundSpeedRespond()
{
    const lightWorkingRecord &record = m_state.zoneRecord[aroundZone];
    // Full colour starts black, as a press colours each segment LED from mouseReactivePalette.
    const ledRgb colour = record.fullColor ? ledRgb() : record.foreground();
    for (int i = 0; i < aroundLeds; ++i)
        m_state.records[i] = keyLedData::make(colour, 0, 0, 0);
    m_state.speedRespondLength = 0;
    m_state.showAroundRecords();
}

void mouseAroundMotionEffects::keyPress(int effect, int, int)
{
    // Only effect 8 reacts; row and column are ignored.
    if (effect != 8)
        return;
    int &n = m_state.speedRespondLength;
    // The first press makes a segment of 1; later presses add one LED only while the tail is above
    // level 120 and the segment is shorter than the ring.
    if (n <= 0) {
        n = 1;
    } else {
        const int tail = speedRespondTail();
        // The segment grows only while its tail is still bright.
        if (tail >= 0 && tail < aroundLeds && m_state.records[tail].level > 120 && n < ring)
            ++n;
    }
    const lightWorkingRecord &record = m_state.zoneRecord[aroundZone];
    for (int j = 0; j < n && j < ring; ++j) {
        const ledRgb colour = record.fullColor ? ledColorTable::mouseReactivePalette.at(j) : record.foreground();
        // Each press relights the whole segment at level 255, phase 2.
        m_state.records[reversed() ? j : ring - 1 - j] = keyLedData::make(colour, 255, 2, 0);
    }
}

void mouseAroundMotionEffects::stepAroundSpeedRespond()
{
    const ledRgb bg = m_state.zoneRecord[aroundZone].background();
    // With no segment the tail is -1, so nothing decays.
    const int tail = m_state.speedRespondLength != 0 ? speedRespondTail() : -1;
    bool tailEnded = false;
    for (int i = 0; i < aroundLeds; ++i) {
        keyLedData &d = m_state.records[i];
        // Only the tail decays, by 30 per frame; when it ends, the segment loses one LED, so the
        // next frame decays the new tail.
        if (i == tail && stepLevel(d.level, 30, 2)) {
            tailEnded = true;
            d.phase = 0;
        }
        m_state.ledColor[i] = m_state.finish(aroundZone, blendColor(d, bg), m_state.levelAlpha(aroundZone, d.level));
    }
    if (tailEnded && m_state.speedRespondLength != 0)
        --m_state.speedRespondLength;
}
