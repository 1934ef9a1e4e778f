// Draws a keyboard picture from a key layout file: the board's body and one
// cap with its caption per key, at the layout's pixel positions, so the
// on-screen keyboard's caps fall exactly on the keys of the picture.
//
// keyboardPictureGen <layout file> <width> <height> <output png>

#include "ui/mainwidget/devicePage/keyCapCaption.h"
#include "ui/mainwidget/devicePage/keyLayoutReader.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

namespace {

// Fills the picture with a rounded body, shaded from lighter grey at the top to darker grey at the
// bottom, then draws its outline. The half-pixel inset puts the 1-pixel pen on pixel centres, so
// the edge stays sharp and inside the image.
void drawBody(QPainter &painter, const QSize &size)
{
    QLinearGradient shade(0, 0, 0, size.height());
    shade.setColorAt(0, QColor(46, 48, 54));
    shade.setColorAt(1, QColor(24, 25, 29));
    QPainterPath body;
    body.addRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 9, 9);
    painter.fillPath(body, shade);
    painter.setPen(QPen(QColor(80, 83, 92), 1));
    painter.drawPath(body);
}

// Each cap is a dark rounded rectangle over the key's layout rectangle. A lighter shaded face sits
// inset 2.5 px at the sides, 1.5 px at the top and 4.5 px at the bottom, which leaves a thicker
// dark lip below.
void drawKey(QPainter &painter, const keyInfoData &key)
{
    const QRectF outer(key.PosX, key.PosY, key.Width, key.Height);
    QPainterPath cap;
    cap.addRoundedRect(outer.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    painter.fillPath(cap, QColor(16, 17, 20));
    QPainterPath face;
    face.addRoundedRect(outer.adjusted(2.5, 1.5, -2.5, -4.5), 3, 3);
    QLinearGradient shade(0, outer.top(), 0, outer.bottom());
    shade.setColorAt(0, keyCapCaption::faceTop());
    shade.setColorAt(1, keyCapCaption::faceBottom());
    painter.fillPath(face, shade);

    // The caption is the name keyLayoutReader gives for the key's Dec value and printed character,
    // drawn over the whole key rectangle in the picture's ink.
    keyCapCaption::draw(&painter, outer, keyLayoutReader::keyName(key.Dec, keyLayoutReader::printedCharacter(key)),
                        keyCapCaption::pictureInk());
}

} // namespace

int main(int argc, char *argv[])
{
    // Set before the application is built, so the offscreen platform is the one chosen and the
    // tool runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // A usage or size error exits with 2; a layout that cannot be read or a file that cannot be
    // written exits with 1.
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s <layout file> <width> <height> <output png>\n", argv[0]);
        return 2;
    }
    // toInt gives 0 for text that is not a number, and the range check then rejects it; each side
    // must be 1 to 4000 px.
    const int width = QByteArray(argv[2]).toInt();
    const int height = QByteArray(argv[3]).toInt();
    if (width <= 0 || height <= 0 || width > 4000 || height > 4000) {
        std::fprintf(stderr, "picture size out of range\n");
        return 2;
    }
    QByteArray text;
    keyLayoutInfo layout;
    if (!keyLayoutReader::readFile(QString::fromLocal8Bit(argv[1]), &text) || !keyLayoutReader::parse(text, &layout)) {
        std::fprintf(stderr, "cannot read layout %s\n", argv[1]);
        return 1;
    }

    // The image starts transparent, so the corners outside the rounded body stay see-through in
    // the PNG.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    drawBody(painter, image.size());
    for (int row = 0; row < keyLayoutReader::matrixRows; ++row) {
        for (const keyInfoData &key : qAsConst(layout.keyRows[row])) {
            // A key with no width or height has no place on the picture and is skipped.
            if (key.Width > 0 && key.Height > 0)
                drawKey(painter, key);
        }
    }
    painter.end();

    const QString output = QString::fromLocal8Bit(argv[4]);
    // The output folder is created first if it is missing, so the save has a place to write.
    QDir().mkpath(QFileInfo(output).absolutePath());
    if (!image.save(output, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[4]);
        return 1;
    }
    return 0;
}
