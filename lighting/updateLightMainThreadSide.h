#pragma once

#include "lighting/lightPaceThread.h"

// Paces the keyboard engine's side-light step frames.
class updateLightMainThreadSide : public lightPaceThread
{
    Q_OBJECT
public:
    explicit updateLightMainThreadSide(QObject *parent = nullptr);
    // Clamped to 8..28 ms.
    void setInterval(int ms);
    ~updateLightMainThreadSide() override { stopAndWait(); }

signals:
    void sigDviceUpdateAllKeyColorSide();
};
