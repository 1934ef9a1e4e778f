#pragma once

#include "ui/mainwidget/devicePage/lightDeal/lightEffectFamily.h"

class mouseLightEngineState;

// The effects of the mouse's around zone, the ring of LEDs round its body.
class mouseAroundEffects : public lightEffectFamily
{
public:
    explicit mouseAroundEffects(mouseLightEngineState &state);


    void initAroundStatic();
    void stepAroundStatic();

private:
    // Every init ends by showing the records on the dots, half transparent.
    void showRecords();

    mouseLightEngineState &m_state;
};
