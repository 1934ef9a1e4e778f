#include "ui/mainwidget/devicePage/lightEdit/buildUpColorShowArea.h"

#include <QLinearGradient>
#include <QPainter>

buildUpColorShowArea::buildUpColorShowArea(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void buildUpColorShowArea::setColorBuildUp(const QList<double> &listColorScale, const QList<QColor> &listColor)
{
    m_listColorScale = listColorScale;
    m_listColor = listColor;
    m_buildUpSet = true;
    update();
}

void buildUpColorShowArea::paintEvent(QPaintEvent *)
{
    // Only whole pairs make stops: lists of unequal length show what they
    // have in common rather than reading past the shorter one.
    const int count = qMin(m_listColorScale.size(), m_listColor.size());
    if (!m_buildUpSet || count == 0)
        return;
    QLinearGradient gradient(0, 0, width(), 0);
    for (int i = 0; i < count; ++i)
        gradient.setColorAt(qBound(0.0, m_listColorScale.at(i), 1.0), m_listColor.at(i));
    QPainter painter(this);
    painter.fillRect(rect(), gradient);
}
