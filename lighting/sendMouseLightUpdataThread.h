#pragma once

#include "lighting/lightPaceThread.h"

// Paces the light frames that the mouse engine streams to the mouse.
class sendMouseLightUpdataThread : public lightPaceThread
{
    Q_OBJECT
public:
    explicit sendMouseLightUpdataThread(QObject *parent = nullptr);
    ~sendMouseLightUpdataThread() override { stopAndWait(); }

signals:
    void sigDviceUpdateAllMouseKeyColorSendKeyboardHid();
};
