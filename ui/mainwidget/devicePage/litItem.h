#pragma once

#include <QPoint>
#include <QRgb>

class QImage;
class QPainter;

// A light of the on-screen keyboard (a cap, a side light segment) that the
// widget beneath it can write into a picture it keeps of itself, instead of
// painting the light over itself for every animation frame.
class litItem
{
public:
    virtual ~litItem() = default;
    // Whether the widget beneath paints this light (its updates are off).
    virtual bool litBeneath() const = 0;
    // Paints the light at the given place of the painter.
    virtual void paintLit(QPainter *painter, const QPoint &at) = 0;
    // Writes the light, as it paints over under, into target at the given
    // place (both images RGB32 of one size, one pixel per device pixel).
    // False, and nothing written, when it has no such picture or does not
    // fit.
    virtual bool composeLit(QImage *target, const QImage &under, const QPoint &at) = 0;
    // What the light looks like: written again when either changes.
    virtual QRgb litColor() const = 0;
    virtual int litShape() const = 0;
};
