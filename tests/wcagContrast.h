#pragma once

#include <QColor>
#include <QFont>
#include <QtGlobal>

#include <cmath>

// Contrast as readers of a screen perceive it: the relative luminance of
// sRGB colours and the ratio (L1 + 0.05) / (L2 + 0.05) of the lighter to the
// darker, from 1 (the same) to 21 (black on white).
namespace Wcag {

inline double channel(int value)
{
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

inline double luminance(const QColor &c)
{
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

inline double ratio(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// Normal text needs 4.5:1; large text (bold from 14 pt, any from 18 pt)
// needs 3:1.
inline bool isLarge(const QFont &font)
{
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / 96.0;
    return points >= 18.0 || (points >= 14.0 && font.weight() >= QFont::Bold);
}

} // namespace Wcag
