/*
 * Paints one gradient stop handle in its fixed 10 x 20 area: a 10 x 10 square in the stop colour
 * above a downward triangle in the handle colour. A left press marks it selected and a release
 * clears it, each reported through sigSelectSliderStatus so the bar can follow the drag; hover is
 * only recorded.
 */
#include "ui/mainwidget/devicePage/lightEdit/ColorBuildUpSlider.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

ColorBuildUpSlider::ColorBuildUpSlider(int index, QWidget *parent)
    : QWidget(parent)
    , m_index(index)
{
    setFixedSize(10, 20);
}

void ColorBuildUpSlider::setStopColors(const colorBuildUpStop &stop)
{
    m_handleColor = stop.handleColor;
    m_stopColor = stop.stopColor;
    update();
}

void ColorBuildUpSlider::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setPen(m_stopColor);
    painter.setBrush(m_stopColor);
    painter.drawRect(QRect(QPoint(0, 0), QPoint(10, 10)));
    painter.setPen(m_handleColor);
    painter.setBrush(m_handleColor);
    painter.drawPolygon(QPolygon({QPoint(0, 10), QPoint(10, 10), QPoint(5, 20)}));
}

void ColorBuildUpSlider::mousePressEvent(QMouseEvent *event)
{
    // Other buttons neither select nor signal on press, though their release still emits false.
    if (event->button() != Qt::LeftButton)
        return;
    m_selected = true;
    emit sigSelectSliderStatus(true);
    update();
}

void ColorBuildUpSlider::mouseReleaseEvent(QMouseEvent *)
{
    m_selected = false;
    emit sigSelectSliderStatus(false);
    update();
}

void ColorBuildUpSlider::enterEvent(QEvent *event)
{
    m_hovered = true;
    QWidget::enterEvent(event);
}

void ColorBuildUpSlider::leaveEvent(QEvent *event)
{
    m_hovered = false;
    QWidget::leaveEvent(event);
}
