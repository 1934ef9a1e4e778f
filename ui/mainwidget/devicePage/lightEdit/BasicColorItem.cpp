/*
 * Shows a palette swatch as a fixed 12 x 12 pixmap and turns mouse input into signals: a left
 * press reports the stored colour, a right press asks for deletion, and entering or leaving
 * reports hover.
 */
#include "ui/mainwidget/devicePage/lightEdit/BasicColorItem.h"

#include <QMouseEvent>
#include <QPixmap>

BasicColorItem::BasicColorItem(const QColor &color, QWidget *parent)
    : QLabel(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(12, 12);
    setColor(color);
}

void BasicColorItem::setColor(const QColor &color)
{
    m_color = color;
    QPixmap swatch(12, 12);
    // The pixmap is filled opaque while m_color keeps the alpha it was given, so a see-through
    // colour looks solid yet is reported with its alpha.
    QColor opaque = color;
    opaque.setAlpha(255);
    swatch.fill(opaque);
    setPixmap(swatch);
    update();
}

void BasicColorItem::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit itemClickedSignal(m_color);
    else if (event->button() == Qt::RightButton)
        emit sigBasicColorItemMouseRightButtonPress();
}

void BasicColorItem::enterEvent(QEvent *event)
{
    QLabel::enterEvent(event);
    emit sigBasicColorItemMouseEnter();
    update();
}

void BasicColorItem::leaveEvent(QEvent *event)
{
    QLabel::leaveEvent(event);
    emit sigBasicColorItemMouseLeave();
    update();
}
