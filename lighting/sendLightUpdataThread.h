#pragma once

#include "lighting/lightPaceThread.h"

class lightDealMain;

// Paces the light frames that the keyboard engine streams to the device.
class sendLightUpdataThread : public lightPaceThread
{
    Q_OBJECT
public:
    explicit sendLightUpdataThread(lightDealMain *engine, QObject *parent = nullptr);
    lightDealMain *engine() const { return m_engine; }
    ~sendLightUpdataThread() override { stopAndWait(); }

signals:
    void sigDviceUpdateAllKeyColorSendKeyboardHid();

private:
    lightDealMain *m_engine = nullptr;
};
