/*
 * Re-emits each pacing tick as sigDviceUpdateMouseScrollColor, starting at lightZoneLevels'
 * initial interval.
 */
#include "lighting/updateLightMainThreadScroll.h"
#include "lighting/lightZoneLevels.h"

updateLightMainThreadScroll::updateLightMainThreadScroll(QObject *parent)
    : lightPaceThread(lightZoneLevels::initialIntervalMs, parent)
{
    // A direct connection re-emits the tick in the emitting thread, with no event-loop hop.
    connect(this, &lightPaceThread::sigTick, this, &updateLightMainThreadScroll::sigDviceUpdateMouseScrollColor, Qt::DirectConnection);
}

void updateLightMainThreadScroll::setInterval(int ms)
{
    setIntervalMs(lightZoneLevels::clampIntervalMs(ms));
}
