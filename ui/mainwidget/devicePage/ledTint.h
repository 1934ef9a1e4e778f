#pragma once

#include <QPair>
#include <QRgb>
#include <QVector>

// The edge of a light picture tinted for one colour. The pixels of an edge
// share a few dozen coverages at most, so each coverage is tinted once per
// colour and its pixels are copied from that, instead of the arithmetic
// being repeated for every pixel.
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
    bool isEmpty() const { return m_pixels.isEmpty(); }

private:
    QVector<QPair<int, int>> m_pixels; // offset, index into m_shades
    QVector<QPair<uint, uint>> m_shades; // face, rim
    QVector<QRgb> m_tinted; // one per shade, for the colour painted last
};
