/*
 * Turns a caption into a list of covered pixels once for each text and size, and picks an ink for
 * each new light. The caption is then either built into a premultiplied picture in that ink or
 * blended straight into an RGB32 image. picture and layOver use the strokes and ink that take
 * leaves behind, so take must come first. clear drops everything, so the next take rebuilds. The
 * caches are keyed on size, light, ink and the target's line length, so repeated calls with
 * unchanged inputs do little work.
 */
#include "ui/mainwidget/devicePage/litCaption.h"

#include "ui/mainwidget/devicePage/keyCapCaption.h"
#include "ui/mainwidget/devicePage/ledPixel.h"

#include <QPainter>

void litCaption::clear()
{
    m_strokes.clear();
    m_built = false;
    m_judged = false;
    m_picture = QImage();
    // Resetting the stride makes layOver sort the new strokes again.
    m_stride = 0;
}

void litCaption::take(const QString &text, const QSize &size, QRgb light)
{
    // A rebuild goes through clear, which also resets m_judged, so the ink is always worked out
    // again for new strokes.
    if (!m_built || size != m_size) {
        clear();
        m_size = size;
        m_built = true;
        // An empty size or a caption of only blanks leaves no strokes, but m_built is still set so
        // the work is not retried on every call.
        if (!size.isEmpty() && !text.trimmed().isEmpty()) {
            const QImage strokes = ledPixel::coverage(size.width(), size.height(), [&](QPainter *p) {
                keyCapCaption::draw(p, QRectF(QPointF(), QSizeF(size)), text, Qt::white);
            });
            // Pixels are scanned row by row and uncovered ones are skipped, so the first and last
            // strokes hold the top and bottom rows in use.
            for (int y = 0; y < size.height(); ++y)
                for (int x = 0; x < size.width(); ++x)
                    if (const uint coverage = qAlpha(strokes.pixel(x, y)))
                        m_strokes.append({x, y, coverage});
        }
        // Judged on the rows the strokes take, not where a caption might lie.
        if (!m_strokes.isEmpty()) {
            m_firstRowFace = keyCapCaption::faceOn(m_strokes.constFirst().y, size.height());
            m_lastRowFace = keyCapCaption::faceOn(m_strokes.constLast().y, size.height());
        }
    }
    // The same light means the same ink, so nothing is recomputed.
    if (m_judged && light == m_light)
        return;
    m_light = light;
    m_judged = true;
    if (!m_strokes.isEmpty())
        m_ink = keyCapCaption::inkOn(light, m_firstRowFace, m_lastRowFace);
}

const QImage &litCaption::picture()
{
    if (m_strokes.isEmpty())
        return m_picture;
    // The picture is made on first use and starts clear. Only stroke pixels are ever written to
    // it, so the pixels around the strokes stay transparent.
    if (m_picture.isNull()) {
        m_picture = QImage(m_size, QImage::Format_ARGB32_Premultiplied);
        m_picture.fill(Qt::transparent);
        m_pictureInk = 0;
    }
    // The pixels are addressed as y * width + x, which holds because 32-bit scanlines carry no
    // padding.
    if (m_pictureInk != m_ink) {
        const int width = m_size.width();
        auto *pixels = reinterpret_cast<QRgb *>(m_picture.bits());
        for (const stroke &s : qAsConst(m_strokes))
            pixels[s.y * width + s.x] = ledPixel::scaled(m_ink, s.coverage);
        m_pictureInk = m_ink;
    }
    return m_picture;
}

bool litCaption::layOver(QImage *target, const QPoint &at)
{
    // The target must be RGB32 and must hold the whole caption, or nothing is written.
    if (m_strokes.isEmpty() || target->format() != QImage::Format_RGB32
        || !target->rect().contains(QRect(at, m_size)))
        return false;
    // The stride is counted in pixels, at 4 bytes a pixel.
    const int stride = target->bytesPerLine() / 4;
    // The offsets depend on the target's line length: a stroke at (3, 2) in a target 100 pixels
    // wide lies at offset 203. They are rebuilt only when that length changes.
    if (stride != m_stride) {
        m_wholeAt.clear();
        m_partial.clear();
        for (const stroke &s : qAsConst(m_strokes)) {
            if (s.coverage == 255)
                m_wholeAt.append(s.y * stride + s.x);
            else
                m_partial.append(s);
        }
        m_stride = stride;
    }
    auto *origin = reinterpret_cast<QRgb *>(target->bits()) + qptrdiff(at.y()) * stride + at.x();
    // The ink is opaque: where a stroke covers its pixel whole, the pixel
    // is the ink.
    const QRgb ink = m_ink;
    // Fully covered pixels are overwritten without blending.
    for (const int offset : qAsConst(m_wholeAt))
        origin[offset] = ink;
    for (const stroke &s : qAsConst(m_partial)) {
        QRgb &out = origin[qptrdiff(s.y) * stride + s.x];
        // A partly covered pixel gets the ink scaled by its coverage, laid over what is already
        // there.
        out = ledPixel::over(ledPixel::scaled(ink, s.coverage), out);
    }
    return true;
}
