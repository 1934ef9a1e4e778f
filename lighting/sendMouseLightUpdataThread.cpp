/*
 * Re-emits each pacing tick as the mouse update signal, directly in the ticking thread.
 */
#include "lighting/sendMouseLightUpdataThread.h"

sendMouseLightUpdataThread::sendMouseLightUpdataThread(QObject *parent)
    : lightPaceThread(30, parent)
{
    connect(this, &lightPaceThread::sigTick, this, &sendMouseLightUpdataThread::sigDviceUpdateAllMouseKeyColorSendKeyboardHid, Qt::DirectConnection);
}
