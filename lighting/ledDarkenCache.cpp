/*
 * Serves QColor::darker results from a 4096-slot direct-mapped table, computing one only when its
 * slot holds another colour or factor; finish adds the alpha, clamped to 0..255.
 */
#include "lighting/ledDarkenCache.h"

const QColor &ledDarkenCache::darker(const ledRgb &colour, int factor)
{
    const quint32 rgb = (quint32(colour.r & 0xFF) << 16) | (quint32(colour.g & 0xFF) << 8) | quint32(colour.b & 0xFF);
    const quint32 hash = (rgb * 2654435761u) ^ (quint32(factor) * 40503u);
    // A colliding colour overwrites the slot, so a returned reference changes with the next call
    // that lands on it.
    Entry &e = m_entries[(hash >> 12) & (size - 1)];
    if (e.factor != factor || e.rgb != rgb) {
        e.rgb = rgb;
        e.factor = factor;
        e.result = QColor(colour.r & 0xFF, colour.g & 0xFF, colour.b & 0xFF).darker(factor);
    }
    return e.result;
}

QColor ledDarkenCache::finish(const ledRgb &colour, int alpha, int factor)
{
    QColor c = darker(colour, factor);
    c.setAlpha(qBound(0, alpha, 255));
    return c;
}
