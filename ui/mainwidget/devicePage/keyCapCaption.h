#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

// The caption printed on a key of the keyboard pictures: where on its key it
// lies and in which type. The picture generator prints it on every key, and
// a key cap that shows a light prints it again over the light, on the same
// pixels, in an ink that stands out from that light.
class keyCapCaption
{
public:
    // The part of a key of this outline that its caption takes.
    static QRectF area(const QRectF &key);
    // The caption's type: 8 px in whole pixels, smaller for a long caption
    // on a narrow key (down to 6 px) rather than cut.
    static QFont font(const QString &caption, qreal width);
    static void draw(QPainter *painter, const QRectF &key, const QString &caption, const QColor &ink);

    // The key face of the pictures, shaded from the key's top edge to its
    // bottom edge.
    static QColor faceTop() { return QColor(topShade); }
    static QColor faceBottom() { return QColor(bottomShade); }
    // The face on a row of pixels of a key of that height.
    static QRgb faceOn(int row, int height);
    // The printed caption of the pictures, light on the dark face.
    static QColor pictureInk() { return QColor(214, 216, 222); }
    // Black or white, whichever stands out more from this light (alpha
    // included) as it shows over the picture's face on the first and the
    // last row of a caption: the one whose contrast on the row least kind
    // to it is the higher.
    static QRgb inkOn(QRgb light, QRgb firstRowFace, QRgb lastRowFace);

private:
    static constexpr QRgb topShade = qRgb(66, 69, 77);
    static constexpr QRgb bottomShade = qRgb(52, 54, 61);
};
