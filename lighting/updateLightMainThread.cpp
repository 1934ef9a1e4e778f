/*
 * Re-emits each pacing tick as sigDviceUpdateAllKeyColor, starting at lightZoneLevels' initial
 * interval.
 */
#include "lighting/updateLightMainThread.h"
#include "lighting/lightZoneLevels.h"

updateLightMainThread::updateLightMainThread(QObject *parent)
    : lightPaceThread(lightZoneLevels::initialIntervalMs, parent)
{
    // A direct connection re-emits the tick in the thread that emits it.
    connect(this, &lightPaceThread::sigTick, this, &updateLightMainThread::sigDviceUpdateAllKeyColor, Qt::DirectConnection);
}

void updateLightMainThread::setInterval(int ms)
{
    // Clamped by lightZoneLevels before it is applied.
    setIntervalMs(lightZoneLevels::clampIntervalMs(ms));
}
