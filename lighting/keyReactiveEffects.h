#pragma once

#include "lighting/lightEffectFamily.h"

class lightEngineState;

// The key effects that answer key presses in place: Reactive (6) lights the
// pressed key, Cross (11) its row and column (both lit by the engine's press
// entry), Speed Respond (12) a bar of rows that grows while the user types.
class keyReactiveEffects : public lightEffectFamily
{
public:
    explicit keyReactiveEffects(lightEngineState &state);

    void keyPress(int effect, int row, int column) override;

    void initKeyReactive();
    void stepKeyReactive();
    void initKeyCross();
    void stepKeyCross();
    void initKeySpeedRespond();
    void stepKeySpeedRespond();
    void speedRespondPress();
    int speedRespondRows() const { return m_speedRespondRows; }

private:
    // Reactive and Cross: the lit keys fade back to the background.
    void stepFading(bool crossEffect);
    int barTopRow() const;
    int barRow(int i) const;

    lightEngineState &m_state;
    int m_speedRespondRows = 0;
};
