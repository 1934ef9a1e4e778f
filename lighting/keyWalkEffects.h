#pragma once

#include "lighting/lightEffectFamily.h"

class lightEngineState;
struct keyLedData;

// The key effects that light keys one after another in a fixed order:
// Snack (5) walks a head with a fading tail along a serpentine path,
// Twinkle (9) starts a twinkle every second frame in a scattered order,
// Striation (15) runs a light along every row, the rows started in turn.
class keyWalkEffects : public lightEffectFamily
{
public:
    explicit keyWalkEffects(lightEngineState &state);


    void initKeySnack();
    void stepKeySnack();
    void initKeyTwinkle();
    void stepKeyTwinkle();
    void initKeyStriation();
    void stepKeyStriation();
    void advanceStriation();

    int snakeIndex() const { return m_snakeIndex; }
    int twinkleIndex() const { return m_twinkleIndex; }

private:
    // The key of the snake's current step; the walk runs backwards for an
    // odd direction.
    void snakeHead(int &row, int &column) const;
    void advanceSnake(const keyLedData &from, const keyLedData &head);

    lightEngineState &m_state;
    int m_snakeIndex = 0;
    int m_twinkleIndex = 0;
    int m_twinkleDivider = 0;
    int m_striationRowCounters[6] = {};
};
