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
    static QRgb scaled(QRgb premultiplied, uint coverage);
    // The premultiplied pixel top laid over bottom (source over).
    static QRgb over(QRgb top, QRgb bottom);
    // A premultiplied picture of the given size, transparent where draw
    // leaves it, painted antialiased by draw in white: its alpha is the
    // coverage of each pixel.
    static QImage coverage(int width, int height, const std::function<void(QPainter *)> &draw);
};
