#pragma once

// Values of a mouse-function assignment.
enum MouseKeyFunction {
    mouseLeft = 0,
    mouseCenter = 1,
    mouseRight = 2,
    mouseWheelUp = 3,
    mouseWheelDown = 4,
    Going = 5,
    Return = 6,
    SniperKey = 7,
};

// What a value does to the synthesized mouse state: a button bit, a wheel
// step, or neither (the sniper key and unknown values).
struct MouseKeyEffect
{
    unsigned char button;
    int wheel;
};

inline MouseKeyEffect mouseKeyEffect(int value)
{
    switch (value) {
    case mouseLeft: return {1, 0};
    case mouseCenter: return {4, 0};
    case mouseRight: return {2, 0};
    case mouseWheelUp: return {0, 1};
    case mouseWheelDown: return {0, -1};
    case Going: return {16, 0};
    case Return: return {8, 0};
    default: return {0, 0};
    }
}
