#pragma once

#include "lighting/lightEffectFamily.h"

class lightEngineState;

// The key effects whose starting picture comes from a per-layout map and
// travels across the keyboard: Wave (2) and Radar (4).
class keyWaveEffects : public lightEffectFamily
{
public:
    explicit keyWaveEffects(lightEngineState &state);


    void initKeyWave();
    void stepKeyWave();
    void initKeyRadar();
    void stepKeyRadar();

private:
    // The single-colour step both share: a level bouncing between 0 and 255.
    void stepSingleColour();
    // Steps every key's colour round the hue hexagon.
    void stepHues(int direction, int step);

    lightEngineState &m_state;
};
