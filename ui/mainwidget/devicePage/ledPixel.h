#pragma once

#include <QImage>
#include <QRgb>

#include <functional>

class QPainter;

// Pixel arithmetic for pictures of the on-screen lights that are tinted
// instead of painted again: the results match what the raster paint engine
// gives for the same colour drawn straight onto the widget.
class ledPixel
{
public:
    // A premultiplied pixel scaled by a coverage (0-255), rounded as a solid
    // fill over an antialiased edge is rounded.
    static inline QRgb scaled(QRgb premultiplied, uint coverage);
    // The premultiplied pixel top laid over bottom (source over).
    static inline QRgb over(QRgb top, QRgb bottom);
    // A premultiplied picture of the given size, transparent where draw
    // leaves it, painted antialiased by draw in white: its alpha is the
    // coverage of each pixel.
    static QImage coverage(int width, int height, const std::function<void(QPainter *)> &draw);
};

QRgb ledPixel::scaled(QRgb premultiplied, uint coverage)
{
    // Red and blue, then alpha and green, each pair in one multiplication.
    uint redBlue = (premultiplied & 0xff00ff) * coverage;
    redBlue = ((redBlue + ((redBlue >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
    uint alphaGreen = ((premultiplied >> 8) & 0xff00ff) * coverage;
    alphaGreen = (alphaGreen + ((alphaGreen >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
    return alphaGreen | redBlue;
}

QRgb ledPixel::over(QRgb top, QRgb bottom)
{
    return top + scaled(bottom, 255 - qAlpha(top));
}
