#pragma once

#include "lighting/lightEffectFamily.h"

class mouseLightEngineState;

// The around effects that move lights round the ring: Snack (4), a light
// running round it; Twinkle (6), one ring LED lit after another; and Speed
// Respond (8), a segment that grows with the clicks and fades from its tail.
class mouseAroundMotionEffects : public lightEffectFamily
{
public:
    explicit mouseAroundMotionEffects(mouseLightEngineState &state);

    void initAroundSnack();
    void stepAroundSnack();
    void initAroundTwinkle();
    void stepAroundTwinkle();
    void initAroundSpeedRespond();
    void stepAroundSpeedRespond();
    // A button event (press or release) while Speed Respond runs.
    void keyPress(int effect, int row, int column) override;

private:
    bool reversed() const;
    // The LED where the Speed Respond segment fades.
    int speedRespondTail() const;

    mouseLightEngineState &m_state;
};
