#pragma once

#include <QColor>
#include <QGraphicsEffect>

// A soft drop shadow that reaches evenly beyond every edge of its source,
// unlike Qt's own offset shadow.
class QtCustomShadowEffect : public QGraphicsEffect
{
    Q_OBJECT
public:
    explicit QtCustomShadowEffect(QObject *parent = nullptr);

    double distance() const { return m_distance; }
    double blurRadius() const { return m_blurRadius; }
    QColor shadowColor() const { return m_shadowColor; }

    QRectF boundingRectFor(const QRectF &rect) const override;

protected:
    void draw(QPainter *painter) override;

    double m_distance = 4.0;
    double m_blurRadius = 10.0;
    QColor m_shadowColor = QColor(0, 0, 0, 80);
};
