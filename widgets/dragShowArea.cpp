/*
 * Tracks one left-button press on the overlay. The press records the start point, and each move
 * while pressed clamps the pointer into the contents area and repaints. The release emits the
 * start and release points. A translucent rectangle is painted only between the first move and the
 * release.
 */
#include "widgets/dragShowArea.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPen>

dragShowArea::dragShowArea(QWidget *parent)
    : QWidget(parent)
{
}

void dragShowArea::setDragAreaColor(int r, int g, int b)
{
    // The new colour shows on the next repaint; nothing is redrawn here.
    red = r;
    green = g;
    blue = b;
}

void dragShowArea::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    pressed = true;
    startPos = event->pos();
    endPos = startPos;
    // A click that never moves draws nothing, yet its release still reports start and end.
    dragging = false;
}

void dragShowArea::mouseMoveEvent(QMouseEvent *event)
{
    if (!pressed)
        return;
    dragging = true;
    const QRect inner = contentsRect();
    // The pointer is clamped to 0..width and 0..height of the contents area, so a pointer at x =
    // -7 draws to x = 0.
    currentPos = QPoint(qBound(0, event->pos().x(), inner.width()), qBound(0, event->pos().y(), inner.height()));
    update();
}

void dragShowArea::mouseReleaseEvent(QMouseEvent *event)
{
    // A release whose press went elsewhere (a click on the home page's card
    // that opened this page under the pointer) drags nothing.
    if (event->button() != Qt::LeftButton || !pressed)
        return;
    pressed = false;
    endPos = event->pos();
    dragging = false;
    update();
    emit sigDragArea(startPos.x(), startPos.y(), endPos.x(), endPos.y());
}

void dragShowArea::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    if (!dragging)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(QColor(red, green, blue, 255), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(QColor(red, green, blue, 100));
    const QPoint extent = currentPos - startPos;
    painter.drawRect(QRect(startPos.x(), startPos.y(), extent.x(), extent.y()));
}
