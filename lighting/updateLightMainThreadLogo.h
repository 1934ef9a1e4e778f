#pragma once

#include "lighting/lightPaceThread.h"

// Paces the mouse engine's logo frames.
class updateLightMainThreadLogo : public lightPaceThread
{
    Q_OBJECT
public:
    explicit updateLightMainThreadLogo(QObject *parent = nullptr);
    ~updateLightMainThreadLogo() override { stopAndWait(); }
    // Clamped to 8..28 ms.
    void setInterval(int ms);

signals:
    void sigDviceUpdateMouseLogoColor();
};
