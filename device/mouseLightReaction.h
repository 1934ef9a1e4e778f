#pragma once

// What the device link asks of a mouse's lighting engine: a click, and a
// press of the DPI button that moves the DPI colour on. The engine
// implements it; the link only calls it.
class mouseLightReaction
{
public:
    virtual ~mouseLightReaction() = default;
    virtual void triggerClickLight() = 0;
    virtual void nextDpiStage() = 0;
};
