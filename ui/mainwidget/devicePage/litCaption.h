#pragma once

#include <QColor>
#include <QImage>
#include <QPair>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QVector>

// The caption of a lit key cap, printed over its light in the ink that
// stands out from that light (see keyCapCaption). Its strokes are worked
// out once per caption and size; a new ink only tints them, so an
// animation frame that changes a cap's light costs a few dozen pixels more.
class litCaption
{
public:
    // Forgets the strokes: the caption or the cap's size changed.
    void clear();
    // The caption of a cap of this size in the ink for this light,
    // premultiplied and clear around its strokes; null for a caption
    // without strokes.
    const QImage &picture(const QString &text, const QSize &size, const QColor &light);
    // The picture last asked for laid over target (RGB32) at `at`, as
    // QPainter::drawImage lays it. False, and nothing written, when it
    // does not fit.
    bool layOver(QImage *target, const QPoint &at) const;

private:
    QVector<QPair<int, uint>> m_strokes; // offset in the cap, coverage 0-255
    QString m_text;
    QSize m_size;
    bool m_built = false;
    QImage m_picture;
    QRgb m_ink = 0;
};
