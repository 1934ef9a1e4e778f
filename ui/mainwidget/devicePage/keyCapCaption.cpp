#include "ui/mainwidget/devicePage/keyCapCaption.h"

#include "widgets/ColourContrast.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

QRectF keyCapCaption::area(const QRectF &key)
{
    return key.adjusted(3, 2, -3, -5);
}

QFont keyCapCaption::font(const QString &caption, qreal width)
{
    QFont fitted(QStringLiteral("DejaVu Sans"));
    fitted.setPixelSize(8);
    // Whole pixels: an antialiased stroke at this size is thinner than a
    // pixel and never shows its ink, only a blend of it with the key.
    fitted.setStyleStrategy(QFont::NoAntialias);
    while (fitted.pixelSize() > 6 && QFontMetricsF(fitted).horizontalAdvance(caption) > width)
        fitted.setPixelSize(fitted.pixelSize() - 1);
    return fitted;
}

void keyCapCaption::draw(QPainter *painter, const QRectF &key, const QString &caption, const QColor &ink)
{
    const QRectF where = area(key);
    painter->save();
    painter->setFont(font(caption, where.width()));
    painter->setPen(ink);
    // Printed from the key's left edge whichever way the window runs: the
    // keyboard does not turn round.
    painter->drawText(where, Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignTop | Qt::TextWordWrap, caption);
    painter->restore();
}

// Sampled at the middle of each row.
QRgb keyCapCaption::faceOn(int row, int height)
{
    const qreal t = height > 0 ? qBound<qreal>(0, (row + 0.5) / height, 1) : 0.5;
    const auto mix = [t](int from, int to) { return qRound(from + (to - from) * t); };
    return qRgb(mix(qRed(topShade), qRed(bottomShade)), mix(qGreen(topShade), qGreen(bottomShade)),
                mix(qBlue(topShade), qBlue(bottomShade)));
}

QRgb keyCapCaption::inkOn(QRgb light, QRgb firstRowFace, QRgb lastRowFace)
{
    const double a = qAlpha(light) / 255.0;
    const auto shown = [light, a](QRgb face) {
        const auto mix = [a](int over, int under) { return qRound(over * a + under * (1 - a)); };
        return ColourContrast::luminance(
            qRgb(mix(qRed(light), qRed(face)), mix(qGreen(light), qGreen(face)), mix(qBlue(light), qBlue(face))));
    };
    // The face grows darker row by row, so between the caption's first and
    // last rows the light shows lightest on one and darkest on the other.
    const double first = shown(firstRowFace);
    const double last = shown(lastRowFace);
    const double darkest = std::min(first, last);
    const double lightest = std::max(first, last);
    // Black gives (l + 0.05) / 0.05 at worst where the light is darkest,
    // white 1.05 / (l + 0.05) where it is lightest.
    return (darkest + 0.05) * (lightest + 0.05) >= 1.05 * 0.05 ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
}
