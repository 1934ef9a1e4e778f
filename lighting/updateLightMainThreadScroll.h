#pragma once

#include "lighting/lightPaceThread.h"

// Paces the mouse engine's scroll-wheel frames.
class updateLightMainThreadScroll : public lightPaceThread
{
    Q_OBJECT
public:
    explicit updateLightMainThreadScroll(QObject *parent = nullptr);
    ~updateLightMainThreadScroll() override { stopAndWait(); }
    // Clamped to 8..28 ms.
    void setInterval(int ms);

signals:
    void sigDviceUpdateMouseScrollColor();
};
