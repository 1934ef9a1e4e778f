#pragma once

#include "lighting/lightEffectFamily.h"

class mouseLightEngineState;

// The effects of the mouse's around zone, the ring of LEDs round its body,
// that light the ring as a whole: Static (0), Breath (1), Wave (2), Neon (3)
// and DPI (7).
class mouseAroundEffects : public lightEffectFamily
{
public:
    explicit mouseAroundEffects(mouseLightEngineState &state);

    // Start levels of the single-colour Wave by valid LED; 0 past the eighth,
    // as a layout may mark more LEDs valid than the ring has.
    static int mouseWaveLevels(int validIndex);

    void initAroundStatic();
    void stepAroundStatic();
    void initAroundBreath();
    void stepAroundBreath();
    void initAroundWave();
    void stepAroundWave();
    void initAroundNeon();
    void stepAroundNeon();
    void initAroundDpi();
    void stepAroundDpi();

private:
    int dotCount() const;
    bool dotValid(int index) const;

    mouseLightEngineState &m_state;
};
