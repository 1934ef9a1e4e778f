/*
 * Computes relative luminance by mapping each 8-bit sRGB channel to linear light and weighting the
 * three, and the contrast ratio of two colours from their luminances.
 */
#include "widgets/ColourContrast.h"

#include <algorithm>
#include <array>
#include <cmath>

double ColourContrast::luminance(QRgb colour)
{
    // Built once, on the first call, and shared by every later call.
    static const std::array<double, 256> linear = [] {
        std::array<double, 256> table{};
        for (int value = 0; value < 256; ++value) {
            const double v = value / 255.0;
            table[value] = v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        }
        return table;
    }();
    return 0.2126 * linear[qRed(colour)] + 0.7152 * linear[qGreen(colour)] + 0.0722 * linear[qBlue(colour)];
}

double ColourContrast::ratio(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
