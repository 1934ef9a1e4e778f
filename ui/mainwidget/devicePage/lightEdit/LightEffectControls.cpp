/*
 * Maps an effect type and zone to the controls the editor should show, and builds the starting
 * record for a new effect. Everything here is a pure function of its arguments.
 */
#include "ui/mainwidget/devicePage/lightEdit/LightEffectControls.h"

#include <QtGlobal>

LightEffectControls::Controls LightEffectControls::keyboardControls(int zone, int ledType)
{
    Controls c;
    c.fullColor = ledType != 0 && ledType != 10;
    // Speed is hidden for effect types 0, 10, 12 and 100; for example, type 12 shows directions
    // but no speed control.
    c.speed = !QList<int>{0, 10, 12, 100}.contains(ledType);
    // These types return with the frame still hidden and the direction list empty.
    static const QList<int> noDirection{0, 1, 3, 6, 8, 9, 10, 11, 14, 16, 100};
    if (noDirection.contains(ledType))
        return c;
    c.directionFrame = true;
    switch (ledType) {
    case 2:
        // Types 2 and 4 offer directions only for zone 0; for zone 1 the frame is hidden and the
        // list stays empty.
        if (zone == 0)
            c.directions = {Right, Left, Up, Down, Gather, Dispersion};
        else
            c.directionFrame = false;
        break;
    case 4:
        if (zone == 0)
            c.directions = {CW, UnCW};
        else
            c.directionFrame = false;
        break;
    case 5:
    case 15:
        c.directions = {CW, UnCW};
        break;
    case 7:
        c.directions = {Gather, Dispersion};
        break;
    case 12:
        c.directions = {Up, Down};
        break;
    default:
        break;
    }
    return c;
}

LightEffectControls::Controls LightEffectControls::mouseControls(int zone, int ledType)
{
    Controls c;
    // The "dpi" type is 7 for zone 0 and 3 for every other zone, and it turns off the colour
    // controls. For example, zone 1 with type 3 gives fullColor false, colorFrames false and speed
    // false.
    const int dpi = zone == 0 ? 7 : 3;
    c.fullColor = ledType != 0 && ledType != dpi;
    c.speed = zone == 0 ? !QList<int>{0, 7, 8}.contains(ledType) : ledType != 0 && ledType != 3;
    c.colorFrames = ledType != dpi;
    return c;
}

int LightEffectControls::defaultDirection(int deviceType, int ledType)
{
    // A mouse always starts with Right, whatever the effect type.
    if (deviceType == 1)
        return Right;
    switch (ledType) {
    case 4:
    case 5:
    case 15:
        return CW;
    case 7:
    case 8:
    case 14:
    case 16:
        return Dispersion;
    case 12:
    case 100:
        return Up;
    default:
        return Right;
    }
}

int LightEffectControls::initialLevel(int zoneMaximum)
{
    // Examples: a maximum of 2 gives 2, 10 gives 3, and 0 or a negative value gives 3.
    return zoneMaximum > 0 ? qMin(3, zoneMaximum) : 3;
}

colorInfoData LightEffectControls::defaultRecord(int deviceType, int zone, int ledType, int speedMax,
                                                 int brightnessMax)
{
    colorInfoData r;
    r.ledKeyboardOrSide = zone;
    r.ledType = ledType;
    r.ledBrightness = initialLevel(brightnessMax);
    r.ledSpeed = initialLevel(speedMax);
    // Among the colour fields, only the red channel is set here.
    r.ledModeR = 255;
    r.ledDirection = defaultDirection(deviceType, ledType);
    r.ledModeType = 1;
    return r;
}
