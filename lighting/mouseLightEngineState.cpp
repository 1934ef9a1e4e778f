#include "lighting/mouseLightEngineState.h"

#include "lighting/mouseLightView.h"

#include <algorithm>

QColor mouseLightEngineState::dpiColor() const
{
    if (dpiStage < 0 || dpiStage >= dpiColors.size())
        return QColor(0, 0, 0);
    return dpiColors.at(dpiStage);
}

ledRgb mouseLightEngineState::dpiRgb() const
{
    const QColor c = dpiColor();
    return ledRgb(c.red(), c.green(), c.blue());
}

QColor mouseLightEngineState::finish(int zone, const ledRgb &colour, int alpha)
{
    const int z = qBound(0, zone, zones - 1);
    return darken.finish(colour, alpha, zoneLevels[z].darkenFactor(zoneRecord[z].ledBrightness));
}

QColor mouseLightEngineState::startColor(int zone, const keyLedData &record)
{
    // A frame may be streamed before the effect's first step: the start goes
    // out at the zone's brightness, as every step does, never at full light.
    // The dots show the same, so the picture does not flash either.
    return finish(zone, record.colour(), 180);
}

int mouseLightEngineState::dotCount() const
{
    return view ? std::min<int>(view->dotCount(), leds) : 0;
}

void mouseLightEngineState::paintDot(int index, const QColor &colour)
{
    if (index < 0 || index >= dotCount())
        return;
    view->setDotColor(index, colour);
}

QColor mouseLightEngineState::frameColor(int index) const
{
    if (index == logoLed && !logoLinked)
        return logoColor;
    if (index == scrollLed && !scrollLinked)
        return scrollColor;
    return index >= 0 && index < leds ? ledColor[index] : QColor();
}

int mouseLightEngineState::levelAlpha(int zone, int level) const
{
    return zoneRecord[qBound(0, zone, zones - 1)].backgroundSet() ? 250 : level;
}

void mouseLightEngineState::showAroundRecords()
{
    const int count = dotCount();
    for (int i = 0; i < count; ++i) {
        ledColor[i] = startColor(Around, records[i]);
        paintDot(i, ledColor[i]);
    }
}
