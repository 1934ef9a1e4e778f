#pragma once

#include <QImage>
#include <QPair>
#include <QPoint>
#include <QRgb>
#include <QVector>

// The edge of a light picture tinted for one colour. The pixels of an edge
// share a few dozen coverages at most, so each coverage is tinted once per
// colour and its pixels are copied from that, instead of the arithmetic
// being repeated for every pixel. The picture can also be laid straight
// over a background kept by the widget beneath (compose).
class ledTint
{
public:
    void clear();
    // The pixel at offset is the colour with coverage face, and over that
    // the colour with coverage rim (coverages 0-255).
    void add(int offset, uint face, uint rim);
    // Writes every added pixel for the premultiplied colour; the others are
    // left as they are.
    void paint(QRgb premultiplied, QRgb *pixels);
    // The whole width x height picture for the premultiplied colour, every
    // pixel not added being the plain colour, laid over under and written to
    // target at at (both images RGB32 of one size): what painting the picture
    // over under gives. While under and the colour's alpha stay the same,
    // what shows through the picture is not worked out again. False, and
    // nothing written, when it does not fit or has more shades than a tone
    // holds.
    bool composeAt(QRgb premultiplied, int width, int height, QImage *target, const QImage &under,
                   const QPoint &at);
    bool isEmpty() const { return m_pixels.isEmpty(); }

private:
    // composeAt between pixel buffers (strides in pixels); underKey names
    // what under holds.
    void compose(QRgb premultiplied, int width, int height, QRgb *target, int targetStride, const QRgb *under,
                 int underStride, qint64 underKey);
    void tint(QRgb premultiplied);
    void mapTones(int width, int height);
    void showThrough(uint alpha, int width, int height, const QRgb *under, int underStride, qint64 underKey);

    QVector<QPair<int, int>> m_pixels; // offset, index into m_shades
    QVector<QPair<uint, uint>> m_shades; // face, rim
    // The plain colour, then one tint per shade, for the colour painted
    // last.
    QVector<QRgb> m_tones;
    bool m_tonesValid = false;
    // A cap's picture has a few dozen shades: a tone fits 16 bits, which
    // keeps the map small in the cache it is read through every frame.
    static constexpr int maxShades = 0xfffe;
    QVector<quint16> m_toneOf; // per pixel of the whole picture, into m_tones
    int m_toneWidth = 0;
    // Per row of the picture, where its longest run of the plain colour
    // begins and ends: most of a cap is its face's plain inside, composed
    // four pixels at a time.
    QVector<QPair<int, int>> m_plainRuns;
    // Under each pixel of the picture, what a colour of the alpha painted
    // last lets through: the pixel beneath scaled by what the picture leaves
    // uncovered there, which depends on the colour's alpha only.
    QVector<QRgb> m_through;
    const QRgb *m_throughOf = nullptr;
    qint64 m_throughKey = 0;
    uint m_throughAlpha = 0;
};
