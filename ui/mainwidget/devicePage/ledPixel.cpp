#include "ui/mainwidget/devicePage/ledPixel.h"

#include <QPainter>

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

QImage ledPixel::coverage(int width, int height, const std::function<void(QPainter *)> &draw)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(&painter);
    return image;
}
