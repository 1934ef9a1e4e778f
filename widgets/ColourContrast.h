#pragma once

#include <QColor>

// How far apart two colours read on a screen, reckoned as the accessibility
// guidelines do: the relative luminance of an sRGB colour (0 for black, 1
// for white), and the contrast ratio of two colours, the lighter's
// luminance plus 0.05 over the darker's plus 0.05 (1 for the same colour,
// 21 for black and white). Lit key caps ask for it whenever their light
// changes: the channels come from a table.
class ColourContrast
{
public:
    static double luminance(QRgb colour);
    static double ratio(QRgb a, QRgb b);
};
