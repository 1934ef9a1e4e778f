/*
 * Paints an LED as a radial glow that fades from its colour at the centre to transparent, clipped
 * to an ellipse of the size set through the base class. It draws this glow itself instead of the
 * base class's bar glow.
 */
#include "ui/mainwidget/devicePage/lightEdit/mouseLightButtonCustom.h"

#include <QPainter>
#include <QRadialGradient>

mouseLightButtonCustom::mouseLightButtonCustom(QWidget *parent)
    : sideLightButtonCustom(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setColor(QColor(0, 255, 0, 200));
}

void mouseLightButtonCustom::paintEvent(QPaintEvent *)
{
    const int w = getWidth();
    const int h = getHeight();
    // A zero or negative size paints nothing.
    if (w <= 0 || h <= 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QPointF centre(w / 2, h / 2);
    // The radius is the full width while the ellipse reaches only half the width from the centre,
    // so with w 20 the side edge falls at 10/20, halfway along the gradient.
    QRadialGradient gradient(centre, w, centre);
    gradient.setColorAt(0.0, getColor());
    gradient.setColorAt(1.0, Qt::transparent);
    painter.setBrush(gradient);
    painter.drawEllipse(QRect(0, 0, w, h));
}
