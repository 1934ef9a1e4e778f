/*
 * Re-emits each pacing tick as the keyboard update signal, directly in the ticking thread.
 */
#include "lighting/sendLightUpdataThread.h"

sendLightUpdataThread::sendLightUpdataThread(lightDealMain *engine, QObject *parent)
    : lightPaceThread(30, parent)
    , m_engine(engine)
{
    connect(this, &lightPaceThread::sigTick, this, &sendLightUpdataThread::sigDviceUpdateAllKeyColorSendKeyboardHid, Qt::DirectConnection);
}
