#include "ui/mainwidget/devicePage/lightDeal/sendMouseLightUpdataThread.h"

sendMouseLightUpdataThread::sendMouseLightUpdataThread(QObject *parent)
    : lightPaceThread(30, parent)
{
    connect(this, &lightPaceThread::sigTick, this, &sendMouseLightUpdataThread::sigDviceUpdateAllMouseKeyColorSendKeyboardHid, Qt::DirectConnection);
}
