/*
 * Paints a blurred, tinted copy of the source, grown by the distance on every side, under the
 * source itself. boundingRectFor widens the painted area by the blur radius plus the distance so
 * that Qt keeps room for the shadow. draw then takes the source as a device-coordinate pixmap
 * padded to that area, stretches and blurs it, colours it, and draws the source on top.
 */
#include "widgets/QtCustomShadowEffect.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

// Qt Widgets exports its image blur without declaring it in a public header.
Q_DECL_IMPORT void qt_blurImage(QPainter *p, QImage &blurImage, qreal radius, bool quality, bool alphaOnly,
                                int transposed = 0);

QtCustomShadowEffect::QtCustomShadowEffect(QObject *parent)
    : QGraphicsEffect(parent)
{
}

QRectF QtCustomShadowEffect::boundingRectFor(const QRectF &rect) const
{
    // With the defaults (10 + 4), a 100×40 rectangle grows to 128×68; uniting with the original
    // keeps a negative reach from shrinking it.
    const qreal reach = m_blurRadius + m_distance;
    return rect.united(rect.adjusted(-reach, -reach, reach, reach));
}

void QtCustomShadowEffect::draw(QPainter *painter)
{
    // With no reach there is nothing to draw beyond the source.
    if (m_blurRadius + m_distance <= 0) {
        drawSource(painter);
        return;
    }

    QPoint offset;
    const QPixmap source = sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::PadToEffectiveBoundingRect);
    if (source.isNull())
        return;

    const QTransform restoreTransform = painter->worldTransform();
    // The pixmap and offset are in device coordinates, so it is drawn untransformed; the transform
    // is put back at the end.
    painter->setWorldTransform(QTransform());
    painter->setRenderHint(QPainter::Antialiasing, true);

    // A distance of 4 makes the shadow 8 pixels wider and taller than the source.
    const int grow = qRound(2 * m_distance);
    const QSize shadowSize = source.size() + QSize(grow, grow);
    if (!shadowSize.isEmpty()) {
        QImage shape(shadowSize, QImage::Format_ARGB32_Premultiplied);
        shape.fill(Qt::transparent);
        QPainter shapePainter(&shape);
        shapePainter.setCompositionMode(QPainter::CompositionMode_Source);
        shapePainter.drawPixmap(QPointF(-m_distance, -m_distance),
                                source.scaled(shadowSize, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        shapePainter.end();

        QImage shadow(shadowSize, QImage::Format_ARGB32_Premultiplied);
        shadow.fill(Qt::transparent);
        QPainter blurPainter(&shadow);
        // Only the alpha is blurred, so the colour comes entirely from the fill that follows.
        qt_blurImage(&blurPainter, shape, m_blurRadius, false, true);
        blurPainter.end();

        // Keep the blurred coverage, take the colour and alpha of the shadow.
        QPainter colourPainter(&shadow);
        colourPainter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        colourPainter.fillRect(shadow.rect(), m_shadowColor);
        colourPainter.end();

        painter->drawImage(offset, shadow);
    }
    // Drawn after the shadow, at the same offset, so the source covers it.
    painter->drawPixmap(offset, source);
    painter->setWorldTransform(restoreTransform);
}
