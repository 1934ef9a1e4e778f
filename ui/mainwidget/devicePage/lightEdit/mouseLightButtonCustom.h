#pragma once

#include "ui/mainwidget/devicePage/lightEdit/sideLightButtonCustom.h"

// One LED of the mouse picture on the lighting tab: the side light's LED
// with its size, place, index and colour, drawn as a round dot, which the
// mouse lighting engine colours as a live preview.
class mouseLightButtonCustom : public sideLightButtonCustom
{
    Q_OBJECT
public:
    explicit mouseLightButtonCustom(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
