#pragma once

#include "config/colorInfoData.h"

#include <QList>

// Which controls of the effect editor an effect offers, and what a new
// effect record of a zone starts with. Plain tables, no widgets.
class LightEffectControls
{
public:
    // Direction ids, also the ids of the editor's direction buttons.
    enum Direction { Right = 0, Left = 1, Up = 2, Down = 3, Dispersion = 4, Gather = 5, CW = 6, UnCW = 7 };

    struct Controls
    {
        bool fullColor = true;       // bottom colour button and "Full color"
        bool directionFrame = false; // the frame of the direction buttons
        QList<int> directions;       // the buttons shown in that frame
        bool speed = true;
        bool colorFrames = true;     // wheel, R/G/B, colour buttons, palette
    };

    // deviceType 0 keyboard (zone 0 keys, 1 side light), 1 mouse (zones 0
    // around, 1 scroll, 2 logo).
    static Controls keyboardControls(int zone, int ledType);
    static Controls mouseControls(int zone, int ledType);

    static int defaultDirection(int deviceType, int ledType);
    // Brightness and speed of a new record: 3, or the zone's maximum when it
    // is lower; 3 while the maximum is not known yet (0).
    static int initialLevel(int zoneMaximum);
    static colorInfoData defaultRecord(int deviceType, int zone, int ledType, int speedMax, int brightnessMax);
};
