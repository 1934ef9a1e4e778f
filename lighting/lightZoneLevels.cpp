/*
 * Turns a zone's reported maxima into a reversed brightness map and a darkening factor, and speed
 * levels into frame intervals taken from two fixed tables and bounded to 8..28 ms.
 */
#include "lighting/lightZoneLevels.h"

#include <QtGlobal>

namespace {

const int fiveLevelIntervals[] = {28, 25, 19, 14, 8};
const int tenLevelIntervals[] = {28, 26, 24, 22, 20, 17, 14, 12, 10, 8};

// A speed beyond the table runs at the table's fastest entry.
template <int N>
int intervalFrom(const int (&table)[N], int speed)
{
    // Out-of-range speeds clamp to the table ends, e.g. speed -1 gives index 0, 28 ms.
    return lightZoneLevels::clampIntervalMs(table[qBound(0, speed, N - 1)]);
}

} // namespace

void lightZoneLevels::setMaxima(int speedMax, int brightnessMax)
{
    m_speedMax = speedMax;
    // Example: brightnessMax 4 gives 5 levels and map[1..5] = 5, 4, 3, 2, 1; a negative maximum
    // gives 0 levels and a map holding only index 0.
    m_levels = qMax(0, brightnessMax + 1);
    m_map.fill(0, m_levels + 1);
    for (int i = 1; i <= m_levels; ++i)
        m_map[i] = m_levels + 1 - i;
}

void lightZoneLevels::updateBrightnessStep()
{
    // Before the device reports its levels there is nothing to divide by.
    if (m_levels >= 1)
        m_brightnessStep = 160 / m_levels;
}

int lightZoneLevels::brightnessLevelMap(int level) const
{
    return level >= 1 && level <= m_levels ? m_map[level] : 0;
}

int lightZoneLevels::darkenFactor(int brightness) const
{
    if (m_levels < 1)
        return 100;
    // Example with 5 levels and step 32: brightness 1 gives map 5, k 4, factor 228; brightness 5
    // gives 100; brightness 0 clamps to 1.
    const int k = m_map[qBound(1, brightness, m_levels)] - 1;
    return k * m_brightnessStep + 100;
}

int lightZoneLevels::keyIntervalMs(int speedMax, int speed)
{
    // The two zones split differently: speedMax 3 takes the five-level table for keys but the
    // ten-level one for the side.
    return speedMax > 4 ? intervalFrom(tenLevelIntervals, speed) : intervalFrom(fiveLevelIntervals, speed);
}

int lightZoneLevels::sideIntervalMs(int speedMax, int speed)
{
    return speedMax == 4 ? intervalFrom(fiveLevelIntervals, speed) : intervalFrom(tenLevelIntervals, speed);
}

int lightZoneLevels::clampIntervalMs(int ms)
{
    return qBound(minIntervalMs, ms, maxIntervalMs);
}
