#pragma once

#include "lighting/lightPaceThread.h"

// Paces the mouse engine's repaints of the LED dots.
class updateMouseLightMainThreadUI : public lightPaceThread
{
    Q_OBJECT
public:
    explicit updateMouseLightMainThreadUI(QObject *parent = nullptr);
    ~updateMouseLightMainThreadUI() override { stopAndWait(); }

signals:
    void sigDviceUpdateMouseAllColorUI();
};
