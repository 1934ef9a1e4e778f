#include "platform/ScreenPixelReader.h"

#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

QRgb ScreenPixelReader::pixelUnderCursor()
{
    const QPoint global = QCursor::pos();
    QScreen *screen = QGuiApplication::screenAt(global);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return unreadable;
    // Window 0 is the whole desktop; a single pixel keeps the read cheap.
    const QPoint local = global - screen->geometry().topLeft();
    const QImage image = screen->grabWindow(0, local.x(), local.y(), 1, 1).toImage();
    if (image.width() < 1 || image.height() < 1)
        return unreadable;
    return image.pixel(0, 0) | 0xFF000000u;
}
