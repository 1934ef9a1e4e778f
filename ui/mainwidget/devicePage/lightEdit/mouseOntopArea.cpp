/*
 * Draws two green guide lines, 2 pixels wide, over whatever lies beneath it. It accepts each mouse
 * press, move and release so that they do not reach its parent.
 */
#include "ui/mainwidget/devicePage/lightEdit/mouseOntopArea.h"

#include <QMouseEvent>
#include <QPainter>

mouseOntopArea::mouseOntopArea(QWidget *parent)
    : QWidget(parent)
{
}

void mouseOntopArea::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QBrush(QColor(0, 255, 0, 255)), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    const int w = contentsRect().width();
    // Only this line's first end follows the width, 20 pixels left of the centre; its other end
    // and the second line use fixed coordinates.
    painter.drawLine(QPoint(w / 2 - 20, 55), QPoint(260, 25));
    painter.drawLine(QPoint(50, 50), QPoint(155, 50));
}

void mouseOntopArea::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void mouseOntopArea::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
}

void mouseOntopArea::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}
