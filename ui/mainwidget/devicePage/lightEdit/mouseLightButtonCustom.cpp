#include "ui/mainwidget/devicePage/lightEdit/mouseLightButtonCustom.h"

#include <QPainter>

mouseLightButtonCustom::mouseLightButtonCustom(QWidget *parent)
    : sideLightButtonCustom(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void mouseLightButtonCustom::paintEvent(QPaintEvent *)
{
    if (getValidStatus() != 1)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(getColor());
    painter.drawEllipse(rect().adjusted(0, 0, -1, -1));
}
