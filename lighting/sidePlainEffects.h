#pragma once

#include "lighting/keyLedData.h"
#include "lighting/sideEffectFamily.h"

// The side-light effects that treat every segment alike: Static (0),
// Breath (1) and Neon (4). Breath and Neon walk the colour list and hold of
// the key effects of the same names.
class sidePlainEffects : public sideEffectFamily
{
public:
    explicit sidePlainEffects(lightEngineState &state);

    void initSideStatic();
    void stepSideStatic();
    void initSideBreath();
    void stepSideBreath();
    void initSideNeon();
    void stepSideNeon();

private:
    void fillSide(const keyLedData &record);
};
