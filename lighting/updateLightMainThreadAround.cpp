/*
 * Re-emits each pacing tick as sigDviceUpdateMouseAroundColor, starting at lightZoneLevels'
 * initial interval.
 */
#include "lighting/updateLightMainThreadAround.h"
#include "lighting/lightZoneLevels.h"

updateLightMainThreadAround::updateLightMainThreadAround(QObject *parent)
    : lightPaceThread(lightZoneLevels::initialIntervalMs, parent)
{
    // A direct connection re-emits the tick in the emitting thread, with no event-loop hop.
    connect(this, &lightPaceThread::sigTick, this, &updateLightMainThreadAround::sigDviceUpdateMouseAroundColor, Qt::DirectConnection);
}

void updateLightMainThreadAround::setInterval(int ms)
{
    setIntervalMs(lightZoneLevels::clampIntervalMs(ms));
}
