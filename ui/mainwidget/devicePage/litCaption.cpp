#include "ui/mainwidget/devicePage/litCaption.h"

#include "ui/mainwidget/devicePage/keyCapCaption.h"
#include "ui/mainwidget/devicePage/ledPixel.h"

#include <QPainter>

void litCaption::clear()
{
    m_strokes.clear();
    m_built = false;
    m_picture = QImage();
}

const QImage &litCaption::picture(const QString &text, const QSize &size, const QColor &light)
{
    if (!m_built || text != m_text || size != m_size) {
        clear();
        m_text = text;
        m_size = size;
        m_built = true;
        if (!size.isEmpty() && !text.trimmed().isEmpty()) {
            const QImage strokes = ledPixel::coverage(size.width(), size.height(), [&](QPainter *p) {
                keyCapCaption::draw(p, QRectF(QPointF(), QSizeF(size)), text, Qt::white);
            });
            for (int y = 0; y < size.height(); ++y)
                for (int x = 0; x < size.width(); ++x)
                    if (const uint coverage = qAlpha(strokes.pixel(x, y)))
                        m_strokes.append({y * size.width() + x, coverage});
        }
        if (!m_strokes.isEmpty()) {
            m_picture = QImage(size, QImage::Format_ARGB32_Premultiplied);
            m_picture.fill(Qt::transparent);
            m_ink = 0;
        }
    }
    const QRgb ink = keyCapCaption::inkOn(light).rgba();
    if (!m_picture.isNull() && ink != m_ink) {
        auto *pixels = reinterpret_cast<QRgb *>(m_picture.bits());
        for (const QPair<int, uint> &stroke : qAsConst(m_strokes))
            pixels[stroke.first] = ledPixel::scaled(ink, stroke.second);
        m_ink = ink;
    }
    return m_picture;
}

bool litCaption::layOver(QImage *target, const QPoint &at) const
{
    if (m_picture.isNull() || target->format() != QImage::Format_RGB32
        || !target->rect().contains(QRect(at, m_size)))
        return false;
    const int stride = target->bytesPerLine() / 4;
    auto *origin = reinterpret_cast<QRgb *>(target->bits()) + qptrdiff(at.y()) * stride + at.x();
    const auto *pixels = reinterpret_cast<const QRgb *>(m_picture.constBits());
    const int width = m_size.width();
    for (const QPair<int, uint> &stroke : m_strokes) {
        QRgb &out = origin[qptrdiff(stroke.first / width) * stride + stroke.first % width];
        out = ledPixel::over(pixels[stroke.first], out);
    }
    return true;
}
