#include "ui/mainwidget/devicePage/keyCapCaption.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Relative luminance of an sRGB colour, as contrast ratios are reckoned.
// Every lit key asks for it whenever its light changes: the channels come
// from a table.
double luminance(const QColor &c)
{
    static const std::array<double, 256> linear = [] {
        std::array<double, 256> table{};
        for (int value = 0; value < 256; ++value) {
            const double v = value / 255.0;
            table[value] = v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        }
        return table;
    }();
    return 0.2126 * linear[c.red()] + 0.7152 * linear[c.green()] + 0.0722 * linear[c.blue()];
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

QColor keyCapCaption::faceAt(int row, int height)
{
    // The shade is sampled at the middle of each row.
    const qreal t = height > 0 ? qBound<qreal>(0, (row + 0.5) / height, 1) : 0.5;
    const QColor top = faceTop();
    const QColor bottom = faceBottom();
    const auto mix = [t](int from, int to) { return qRound(from + (to - from) * t); };
    return QColor(mix(top.red(), bottom.red()), mix(top.green(), bottom.green()), mix(top.blue(), bottom.blue()));
}

QColor keyCapCaption::inkOn(const QColor &light, int top, int bottom, int height)
{
    const double a = light.isValid() ? light.alphaF() : 0.0;
    const auto shown = [&light, a](const QColor &face) {
        const auto mix = [a](int lit, int under) { return qRound(lit * a + under * (1 - a)); };
        return luminance(QColor(mix(light.red(), face.red()), mix(light.green(), face.green()),
                                mix(light.blue(), face.blue())));
    };
    // The face grows darker row by row, so the light shows lightest and
    // darkest on the caption's first and last rows.
    const double first = shown(faceAt(top, height));
    const double last = shown(faceAt(bottom, height));
    const double darkest = std::min(first, last);
    const double lightest = std::max(first, last);
    // Black gives (l + 0.05) / 0.05 at worst where the light is darkest,
    // white 1.05 / (l + 0.05) where it is lightest.
    return (darkest + 0.05) * (lightest + 0.05) >= 1.05 * 0.05 ? QColor(Qt::black) : QColor(Qt::white);
}
