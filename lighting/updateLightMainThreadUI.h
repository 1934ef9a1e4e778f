#pragma once

#include "lighting/lightPaceThread.h"

// Paces the keyboard engine's repaints of the on-screen keyboard.
class updateLightMainThreadUI : public lightPaceThread
{
    Q_OBJECT
public:
    explicit updateLightMainThreadUI(QObject *parent = nullptr);
    ~updateLightMainThreadUI() override { stopAndWait(); }

signals:
    void sigDviceUpdateAllKeyColorUI();
};
