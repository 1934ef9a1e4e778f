#pragma once

#include "lighting/sideEffectFamily.h"

struct keyLedData;

// The side-light effects that move along the bar: Wave (2), shaped by the
// model's own side-light data, and Collision (3), two lights that run from
// both ends of LEDs 0..32 through each other and back.
class sideMovingEffects : public sideEffectFamily
{
public:
    explicit sideMovingEffects(lightEngineState &state);

    void initSideWave();
    void stepSideWave();
    void initSideCollision();
    void stepSideCollision();

    // Lights the pair of LEDs at distance from both ends of 0..last; false,
    // and nothing lit, when the distance is past the last LED.
    bool markCollisionPair(int last, int distance);

private:
    void stepCollisionSingle(int index);
    void stepCollisionFull(int index);
    void moveCollision();
};
