/*
 * Re-emits each tick as sigDviceUpdateAllKeyColorUI at a fixed interval of 30, with no setInterval
 * to change it.
 */
#include "lighting/updateLightMainThreadUI.h"

updateLightMainThreadUI::updateLightMainThreadUI(QObject *parent)
    : lightPaceThread(30, parent)
{
    connect(this, &lightPaceThread::sigTick, this, &updateLightMainThreadUI::sigDviceUpdateAllKeyColorUI, Qt::DirectConnection);
}
