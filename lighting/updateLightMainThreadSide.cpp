/*
 * Re-emits each pacing tick as sigDviceUpdateAllKeyColorSide, starting at lightZoneLevels' initial
 * interval.
 */
#include "lighting/updateLightMainThreadSide.h"
#include "lighting/lightZoneLevels.h"

updateLightMainThreadSide::updateLightMainThreadSide(QObject *parent)
    : lightPaceThread(lightZoneLevels::initialIntervalMs, parent)
{
    // A direct connection re-emits the tick in the thread that emits it.
    connect(this, &lightPaceThread::sigTick, this, &updateLightMainThreadSide::sigDviceUpdateAllKeyColorSide, Qt::DirectConnection);
}

void updateLightMainThreadSide::setInterval(int ms)
{
    setIntervalMs(lightZoneLevels::clampIntervalMs(ms));
}
