#pragma once

// An opaque colour of the lighting tables and records, one byte range per
// channel held in plain ints so that the effect arithmetic needs no casts.
struct ledRgb
{
    int r = 0;
    int g = 0;
    int b = 0;

    constexpr ledRgb() = default;
    constexpr ledRgb(int red, int green, int blue) : r(red), g(green), b(blue) {}
    constexpr bool isBlack() const { return r == 0 && g == 0 && b == 0; }
    constexpr bool operator==(const ledRgb &o) const { return r == o.r && g == o.g && b == o.b; }
    constexpr bool operator!=(const ledRgb &o) const { return !(*this == o); }
};
