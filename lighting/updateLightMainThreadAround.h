#pragma once

#include "lighting/lightPaceThread.h"

// Paces the mouse engine's around-zone frames.
class updateLightMainThreadAround : public lightPaceThread
{
    Q_OBJECT
public:
    explicit updateLightMainThreadAround(QObject *parent = nullptr);
    ~updateLightMainThreadAround() override { stopAndWait(); }
    // Clamped to 8..28 ms.
    void setInterval(int ms);

signals:
    void sigDviceUpdateMouseAroundColor();
};
