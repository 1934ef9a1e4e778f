#pragma once

#include "lighting/lightEffectFamily.h"

class lightEngineState;

// The key effects that treat the whole keyboard alike: Static (0), Breath
// (1), Neon (3) and Custom (10, the colours of the on-screen caps).
class keyPlainEffects : public lightEffectFamily
{
public:
    explicit keyPlainEffects(lightEngineState &state);


    void initKeyStatic();
    void stepKeyStatic();
    void initKeyCustom();
    void stepKeyCustom();
    void initKeyBreath();
    void stepKeyBreath();
    void initKeyNeon();
    void stepKeyNeon();

private:
    lightEngineState &m_state;
};
