#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QVector>

// The caption of a lit key cap, printed over its light in the ink that
// stands out from that light where the caption lies (see keyCapCaption).
// Its strokes are worked out once per caption and size, and the ink once
// per light; a new ink only tints the strokes, so an animation frame that
// changes a cap's light costs a few dozen pixels more.
class litCaption
{
public:
    // Forgets the strokes: the caption or the cap's size changed.
    void clear();
    // The caption of a cap of this size over this light. The text is read
    // only when there are no strokes: a new caption is told by clear().
    void take(const QString &text, const QSize &size, QRgb light);
    // The ink for the light last taken.
    QColor ink() const { return QColor::fromRgba(m_ink); }
    // The caption last taken in its ink, premultiplied and clear around its
    // strokes; null for a caption without strokes.
    const QImage &picture();
    // The caption last taken laid over target (RGB32) at `at`, as
    // QPainter::drawImage lays its picture. False, and nothing written,
    // when it does not fit.
    bool layOver(QImage *target, const QPoint &at);

private:
    struct stroke {
        int x;
        int y;
        uint coverage; // 0-255
    };

    QVector<stroke> m_strokes; // row by row
    QSize m_size;
    bool m_built = false;
    // The face beneath the caption's first and last rows.
    QRgb m_firstRowFace = 0;
    QRgb m_lastRowFace = 0;
    QRgb m_light = 0;
    bool m_judged = false; // m_ink is that for m_light
    QRgb m_ink = 0xff000000;
    QImage m_picture;
    QRgb m_pictureInk = 0;
    // Where the strokes that cover their pixel whole lie in a picture of
    // this many pixels a line, laid over from one frame to the next; the
    // others are blended.
    int m_stride = 0;
    QVector<int> m_wholeAt;
    QVector<stroke> m_partial;
};
