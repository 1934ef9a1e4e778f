#pragma once

// One light effect of one zone, as the profile stores it.
struct colorInfoData
{
    int ledKeyboardOrSide = 0; // zone 0, 1 or 2
    int ledType = 0;           // effect id within the zone
    int ledBrightness = 0;
    int ledSpeed = 0;
    int ledModeR = 0;
    int ledModeG = 0;
    int ledModeB = 0;
    int ledBgR = 0;
    int ledBgG = 0;
    int ledBgB = 0;
    int ledDirection = 0;
    int ledModeType = 0;       // 1: full colour instead of the chosen colour
    int ledOpenOrClose = 0;    // 0 on, 1 switched off
    int ledUpdate = 0;
};
