/*
 * Re-emits each pacing tick as sigDviceUpdateMouseLogoColor, starting at lightZoneLevels' initial
 * interval.
 */
#include "lighting/updateLightMainThreadLogo.h"
#include "lighting/lightZoneLevels.h"

updateLightMainThreadLogo::updateLightMainThreadLogo(QObject *parent)
    : lightPaceThread(lightZoneLevels::initialIntervalMs, parent)
{
    // A direct connection re-emits the tick in the thread that emits it.
    connect(this, &lightPaceThread::sigTick, this, &updateLightMainThreadLogo::sigDviceUpdateMouseLogoColor, Qt::DirectConnection);
}

void updateLightMainThreadLogo::setInterval(int ms)
{
    setIntervalMs(lightZoneLevels::clampIntervalMs(ms));
}
