/*
 * Draws shapes antialiased into a transparent premultiplied image, so each pixel's alpha records
 * how much the shape covers it.
 */
#include "ui/mainwidget/devicePage/ledPixel.h"

#include <QPainter>

QImage ledPixel::coverage(int width, int height, const std::function<void(QPainter *)> &draw)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(&painter);
    return image;
}
