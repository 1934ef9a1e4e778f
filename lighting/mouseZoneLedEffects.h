#pragma once

#include "lighting/lightEffectFamily.h"

#include "lighting/keyLedData.h"

#include <QColor>

class mouseLightEngineState;

// The effects of a mouse zone with a single LED, the scroll wheel or the
// logo: Static (0), Neon (1), Breath (2) and DPI (3). Each writes its zone's
// colour, which its LED shows unless the zone follows the around zone.
class mouseZoneLedEffects : public lightEffectFamily
{
public:
    // zone: mouseLightEngineState::Scroll or Logo.
    mouseZoneLedEffects(mouseLightEngineState &state, int zone);


    void initZoneStatic();
    void stepZoneStatic();
    void initZoneNeon();
    void stepZoneNeon();
    void initZoneBreath();
    void stepZoneBreath();
    void initZoneDpi();
    void stepZoneDpi();

private:
    keyLedData &record();
    QColor &zoneColor();
    // Every init ends by showing the record on the zone's dot, half transparent.
    void showRecord();

    mouseLightEngineState &m_state;
    int m_zone;
};
