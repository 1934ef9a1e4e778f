#pragma once

#include "ui/mainwidget/devicePage/lightEdit/sideLightButtonCustom.h"

// One LED of the mouse picture on the lighting tab, which the mouse lighting
// engine colours as a live preview: a round glow, brightest at the centre,
// that still shows about half its colour at the rim. It always paints itself
// (its round glow is not the bar's glow that paintLit and composeLit draw).
class mouseLightButtonCustom : public sideLightButtonCustom
{
    Q_OBJECT
public:
    explicit mouseLightButtonCustom(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
