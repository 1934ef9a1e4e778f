#pragma once

#include "lighting/lightPaceThread.h"

// Paces the keyboard engine's key step frames.
class updateLightMainThread : public lightPaceThread
{
    Q_OBJECT
public:
    explicit updateLightMainThread(QObject *parent = nullptr);
    // Clamped to 8..28 ms.
    void setInterval(int ms);
    ~updateLightMainThread() override { stopAndWait(); }

signals:
    void sigDviceUpdateAllKeyColor();
};
