#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QPair>
#include <QRect>

// The colour most of an area of a picture shows: its ground.
inline QRgb mostCommonColour(const QImage &drawn, const QRect &area)
{
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[drawn.pixel(x, y)];
    QRgb ground = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            ground = it.key();
        }
    }
    return ground;
}

// Where a drawn text lies across an area of a picture: the first and last
// column holding anything but the area's ground; -1, -1 for none.
inline QPair<int, int> inkColumns(const QImage &drawn, const QRect &area)
{
    const QColor g(mostCommonColour(drawn, area));
    int first = -1;
    int last = -1;
    for (int x = area.left(); x <= area.right(); ++x) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const QColor c = drawn.pixelColor(x, y);
            if (qAbs(c.red() - g.red()) + qAbs(c.green() - g.green()) + qAbs(c.blue() - g.blue()) > 60) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
        }
    }
    return {first, last};
}
