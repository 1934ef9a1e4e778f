#include "ui/mainwidget/devicePage/lightEdit/sideLightButtonCustom.h"

#include <QLinearGradient>
#include <QPainter>

sideLightButtonCustom::sideLightButtonCustom(QWidget *parent)
    : QToolButton(parent)
{
    setWindowOpacity(0.5);
    setColor(QColor(0, 0, 0, 128));
}

void sideLightButtonCustom::setSize(int width, int height)
{
    m_width = width;
    m_height = height;
    setFixedSize(width, height);
}

void sideLightButtonCustom::setPosition(int x, int y)
{
    m_x = x;
    m_y = y;
    m_position = QPoint(x, y);
}

void sideLightButtonCustom::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void sideLightButtonCustom::setIndexAndValidStatus(int index, int validStatus)
{
    m_index = index;
    m_validStatus = validStatus;
}

void sideLightButtonCustom::paintEvent(QPaintEvent *)
{
    // A square has no long side to fade along, so it stays dark.
    if (m_width == m_height)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    QLinearGradient gradient = m_width > m_height ? QLinearGradient(0, 0, m_width, 0)
                                                  : QLinearGradient(0, 0, 0, m_height);
    gradient.setColorAt(0, Qt::transparent);
    gradient.setColorAt(0.5, m_color);
    gradient.setColorAt(1, Qt::transparent);
    gradient.setSpread(QGradient::RepeatSpread);
    painter.fillRect(QRect(0, 0, m_width, m_height), gradient);
}
