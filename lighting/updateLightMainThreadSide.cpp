#include "ui/mainwidget/devicePage/lightDeal/updateLightMainThreadSide.h"
#include "ui/mainwidget/devicePage/lightDeal/lightZoneLevels.h"

updateLightMainThreadSide::updateLightMainThreadSide(QObject *parent)
    : lightPaceThread(lightZoneLevels::initialIntervalMs, parent)
{
    connect(this, &lightPaceThread::sigTick, this, &updateLightMainThreadSide::sigDviceUpdateAllKeyColorSide, Qt::DirectConnection);
}

void updateLightMainThreadSide::setInterval(int ms)
{
    setIntervalMs(lightZoneLevels::clampIntervalMs(ms));
}
