#pragma once

#include "lighting/colorCycleState.h"
#include "lighting/keyLedData.h"
#include "lighting/ledDarkenCache.h"
#include "lighting/lightWorkingRecord.h"
#include "lighting/lightZoneLevels.h"

#include <QColor>
#include <QList>
#include <QPointer>

class mouseLightView;

// What the mouse engine's zone effects read and write: the records and shown
// colours of the 18 LEDs, the scroll and logo zones' single LED each, every
// zone's record, levels and colour cycle, the DPI colours and the around
// effects' positions. Effects compute plain colours here; only the engine's
// refresh and the inits paint dots.
class mouseLightEngineState
{
public:
    static constexpr int leds = 18;
    static constexpr int ringLeds = 8;
    static constexpr int logoLed = 5;
    static constexpr int scrollLed = 7;
    // Zones, also the index of their record, levels and cycle below.
    enum Zone { Around = 0, Scroll = 1, Logo = 2 };
    static constexpr int zones = 3;
    // Record index of the scroll and logo zones' single LED.
    static constexpr int scrollRecord = 18;
    static constexpr int logoRecord = 19;

    keyLedData records[leds + 2];
    QColor ledColor[leds];
    QColor scrollColor;
    QColor logoColor;

    lightWorkingRecord zoneRecord[zones];
    lightZoneLevels zoneLevels[zones];
    colorCycleState cycle[zones];
    int zoneEffect[zones] = {-1, -1, -1};
    ledDarkenCache darken;

    QList<QColor> dpiColors;
    int dpiStage = 0;
    bool scrollLinked = false;
    bool logoLinked = false;

    int snackPosition = 0;
    int twinkleIndex = 0;
    int twinkleCounter = 0;
    int speedRespondLength = 0;

    // The on-screen dots, when there are any; guarded, as the page that
    // shows them may go while the engine lives on.
    QPointer<mouseLightView> view;
    // Dots on the view, at most 18.
    int dotCount() const;

    // The DPI colour of the current stage; black when the list has no such
    // entry (fewer levels than the stage, or none at all).
    QColor dpiColor() const;
    ledRgb dpiRgb() const;
    // A colour with alpha, darkened by the zone's brightness.
    QColor finish(int zone, const ledRgb &colour, int alpha);
    // The alpha of a blended LED: solid over a background, else its level.
    int levelAlpha(int zone, int level) const;
    // A zone's starting record as its init shows it: half transparent, at
    // the zone's brightness.
    QColor startColor(int zone, const keyLedData &record);
    // How every around init ends: the records shown so on the dots, as the
    // LED colours too.
    void showAroundRecords();
    // Dot i's colour when there is such a dot.
    void paintDot(int index, const QColor &colour);
    // The colour LED i shows and sends: the scroll or logo zone's own colour
    // unless that zone follows the around zone.
    QColor frameColor(int index) const;
};
