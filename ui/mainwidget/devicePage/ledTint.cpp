#include "ui/mainwidget/devicePage/ledTint.h"

#include "ui/mainwidget/devicePage/ledPixel.h"

#include <algorithm>

void ledTint::clear()
{
    m_pixels.clear();
    m_shades.clear();
    m_tinted.clear();
    m_through.clear();
    m_throughOf = nullptr;
}

void ledTint::add(int offset, uint face, uint rim)
{
    const QPair<uint, uint> shade(face, rim);
    int index = m_shades.indexOf(shade);
    if (index < 0) {
        index = m_shades.size();
        m_shades.append(shade);
    }
    m_pixels.append({offset, index});
}

void ledTint::tint(QRgb premultiplied)
{
    m_tinted.resize(m_shades.size());
    for (int i = 0; i < m_shades.size(); ++i) {
        const QPair<uint, uint> &shade = m_shades.at(i);
        m_tinted[i] = ledPixel::over(ledPixel::scaled(premultiplied, shade.second),
                                     ledPixel::scaled(premultiplied, shade.first));
    }
}

void ledTint::paint(QRgb premultiplied, QRgb *pixels)
{
    tint(premultiplied);
    const QRgb *tinted = m_tinted.constData();
    for (const QPair<int, int> &pixel : qAsConst(m_pixels))
        pixels[pixel.first] = tinted[pixel.second];
}

void ledTint::showThrough(uint alpha, int width, int height, const QRgb *under, int underStride, qint64 underKey)
{
    const int size = width * height;
    if (m_throughOf == under && m_throughKey == underKey && m_throughAlpha == alpha && m_through.size() == size)
        return;
    // The alpha of each shade for a colour of this alpha, and of the plain face.
    QVector<uint> uncovered(m_shades.size());
    const QRgb gray = qPremultiply(qRgba(255, 255, 255, int(alpha)));
    for (int i = 0; i < m_shades.size(); ++i) {
        const QPair<uint, uint> &shade = m_shades.at(i);
        uncovered[i] = 255 - qAlpha(ledPixel::over(ledPixel::scaled(gray, shade.second), ledPixel::scaled(gray, shade.first)));
    }
    m_through.resize(size);
    const QPair<int, int> *next = m_pixels.constBegin();
    const QPair<int, int> *const end = m_pixels.constEnd();
    for (int offset = 0; offset < size; ++offset) {
        uint left = 255 - alpha;
        if (next != end && next->first == offset)
            left = uncovered.at((next++)->second);
        const QRgb below = under[qptrdiff(offset / width) * underStride + offset % width];
        m_through[offset] = ledPixel::scaled(below, left);
    }
    m_throughOf = under;
    m_throughKey = underKey;
    m_throughAlpha = alpha;
}

void ledTint::compose(QRgb premultiplied, int width, int height, QRgb *target, int targetStride, const QRgb *under,
                      int underStride, qint64 underKey)
{
    // Source over, as ledPixel::over gives it: each pixel of the picture
    // plus what shows through it.
    tint(premultiplied);
    showThrough(qAlpha(premultiplied), width, height, under, underStride, underKey);
    const QRgb *tinted = m_tinted.constData();
    const QRgb *through = m_through.constData();
    const QPair<int, int> *next = m_pixels.constBegin();
    const QPair<int, int> *const end = m_pixels.constEnd();
    for (int y = 0; y < height; ++y) {
        QRgb *out = target + qptrdiff(y) * targetStride;
        const QRgb *shows = through + qptrdiff(y) * width;
        const int rowStart = y * width;
        int x = 0;
        while (x < width) {
            // The plain colour up to the next added pixel of this row.
            const int stop =
                next != end && next->first < rowStart + width ? std::max(x, next->first - rowStart) : width;
            for (; x < stop; ++x)
                out[x] = premultiplied + shows[x];
            if (x < width) {
                out[x] = tinted[next->second] + shows[x];
                ++next;
                ++x;
            }
        }
    }
}
