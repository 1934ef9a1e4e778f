/*
 * Re-emits each tick as sigDviceUpdateMouseAllColorUI at a fixed interval of 30, with no
 * setInterval to change it.
 */
#include "lighting/updateMouseLightMainThreadUI.h"

updateMouseLightMainThreadUI::updateMouseLightMainThreadUI(QObject *parent)
    : lightPaceThread(30, parent)
{
    connect(this, &lightPaceThread::sigTick, this, &updateMouseLightMainThreadUI::sigDviceUpdateMouseAllColorUI, Qt::DirectConnection);
}
