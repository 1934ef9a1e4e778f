#pragma once

#include <QVector>

// A zone's speed and brightness scales as the device reports them, turned
// into the darkening factor of a brightness level and the frame interval of
// a speed level.
class lightZoneLevels
{
public:
    static constexpr int initialBrightnessStep = 32;
    static constexpr int minIntervalMs = 8;
    static constexpr int maxIntervalMs = 28;
    static constexpr int initialIntervalMs = 15;

    // Stores the device's maxima; brightnessStep follows at the next record.
    void setMaxima(int speedMax, int brightnessMax);
    // 160 / levels; kept while the device has reported no levels.
    void updateBrightnessStep();

    int speedMax() const { return m_speedMax; }
    int levels() const { return m_levels; }
    int brightnessStep() const { return m_brightnessStep; }
    // The map i -> levels + 1 - i for i = 1..levels; 0 outside it.
    int brightnessLevelMap(int level) const;
    // Darkening factor of a 1-based brightness level, clamped into the map;
    // 100 (no darkening) while there are no levels.
    int darkenFactor(int brightness) const;

    // Frame intervals of a speed level, already bounded to 8..28 ms.
    static int keyIntervalMs(int speedMax, int speed);
    static int sideIntervalMs(int speedMax, int speed);
    static int clampIntervalMs(int ms);

private:
    int m_speedMax = 0;
    int m_levels = 0;
    int m_brightnessStep = initialBrightnessStep;
    QVector<int> m_map; // index 0 unused
};
