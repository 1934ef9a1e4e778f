#pragma once

// What the device link asks of a keyboard's lighting engine: a key of the
// keyboard's own reports went down (or, for some effects, up) at this place
// of the key matrix. The engine implements it; the link only calls it.
class keyLightReaction
{
public:
    virtual ~keyLightReaction() = default;
    virtual void triggerKeyPressLight(int row, int column) = 0;
};
