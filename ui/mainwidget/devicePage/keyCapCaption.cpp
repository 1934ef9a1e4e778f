#include "ui/mainwidget/devicePage/keyCapCaption.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace {

// Relative luminance of an sRGB colour, as contrast ratios are reckoned.
double luminance(const QColor &c)
{
    const auto channel = [](int value) {
        const double v = value / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

} // namespace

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

QColor keyCapCaption::inkOn(const QColor &light)
{
    // The face halfway down, where a caption's lines lie.
    const QColor top = faceTop();
    const QColor bottom = faceBottom();
    const double a = light.isValid() ? light.alphaF() : 0.0;
    const auto mix = [a](int lit, int under, int under2) { return qRound(lit * a + (under + under2) / 2.0 * (1 - a)); };
    const QColor shown(mix(light.red(), top.red(), bottom.red()), mix(light.green(), top.green(), bottom.green()),
                       mix(light.blue(), top.blue(), bottom.blue()));
    const double l = luminance(shown);
    // Black gives (l + 0.05) / 0.05, white 1.05 / (l + 0.05).
    return (l + 0.05) * (l + 0.05) >= 1.05 * 0.05 ? QColor(Qt::black) : QColor(Qt::white);
}
