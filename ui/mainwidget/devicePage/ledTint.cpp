/*
 * Recolours a lit shape without drawing it again. add records each pixel's offset and its (face,
 * rim) coverage pair, merging equal pairs into one shade index. tint turns a colour into one tone
 * per shade and caches them until the colour or the shades change; paint writes those tones at the
 * offsets. compose lays the shape over a backdrop: mapTones gives each pixel a tone index and
 * finds each row's longest plain run, showThrough caches the backdrop scaled by what each tone
 * leaves uncovered, and each row then adds tone and backdrop. composeAt checks formats and bounds
 * first; clear resets everything.
 */
#include "ui/mainwidget/devicePage/ledTint.h"

#include "ui/mainwidget/devicePage/ledPixel.h"

namespace {

// Each pixel's tone plus what shows through it.
void addToned(QRgb *__restrict out, const quint16 *tone, const QRgb *__restrict through, int count,
              const QRgb *tones)
{
    for (int x = 0; x < count; ++x)
        out[x] = tones[tone[x]] + through[x];
}

// The plain colour plus what shows through it, over a run of a multiple of
// four pixels. Written out four at a time, which the compiler turns into
// one vector addition.
void addPlain(QRgb *__restrict out, const QRgb *__restrict through, int count, QRgb colour)
{
    for (int x = 0; x < count; x += 4) {
        out[x] = colour + through[x];
        out[x + 1] = colour + through[x + 1];
        out[x + 2] = colour + through[x + 2];
        out[x + 3] = colour + through[x + 3];
    }
}

} // namespace

void ledTint::clear()
{
    m_pixels.clear();
    m_shades.clear();
    m_tones.clear();
    m_tonesValid = false;
    m_toneOf.clear();
    m_toneWidth = 0;
    m_plainRuns.clear();
    m_through.clear();
    m_throughOf = nullptr;
}

void ledTint::add(int offset, uint face, uint rim)
{
    const QPair<uint, uint> shade(face, rim);
    // An equal coverage pair reuses its index; only a new pair invalidates the tones.
    int index = m_shades.indexOf(shade);
    if (index < 0) {
        index = m_shades.size();
        m_shades.append(shade);
        m_tonesValid = false;
    }
    m_pixels.append({offset, index});
}

void ledTint::tint(QRgb premultiplied)
{
    // tones[0] holds the colour last tinted, so repeating it with unchanged shades costs nothing.
    if (m_tonesValid && m_tones.constFirst() == premultiplied)
        return;
    const int shades = m_shades.size();
    m_tones.resize(shades + 1);
    QRgb *tones = m_tones.data();
    const QPair<uint, uint> *shade = m_shades.constData();
    tones[0] = premultiplied;
    // The rim, scaled by its coverage, is laid over the face; with face 255 and rim 0 the tone is
    // the colour itself, since scaling by 255 keeps every channel.
    for (int i = 0; i < shades; ++i)
        tones[i + 1] = ledPixel::over(ledPixel::scaled(premultiplied, shade[i].second),
                                      ledPixel::scaled(premultiplied, shade[i].first));
    m_tonesValid = true;
}

void ledTint::paint(QRgb premultiplied, QRgb *pixels)
{
    tint(premultiplied);
    // Shade i lives at tones[i + 1], index 0 being the plain colour.
    const QRgb *tinted = m_tones.constData() + 1;
    for (const QPair<int, int> &pixel : qAsConst(m_pixels))
        pixels[pixel.first] = tinted[pixel.second];
}

// Which tone each pixel of the width x height picture takes: 0 for the
// plain colour, 1 + shade for an added pixel.
void ledTint::mapTones(int width, int height)
{
    const int size = width * height;
    // The map depends only on the picture's width and pixel count, so it is reused until those
    // change.
    if (m_toneWidth == width && m_toneOf.size() == size)
        return;
    m_toneOf.fill(0, size);
    for (const QPair<int, int> &pixel : qAsConst(m_pixels))
        if (pixel.first >= 0 && pixel.first < size)
            m_toneOf[pixel.first] = quint16(pixel.second + 1);
    m_plainRuns.fill({0, 0}, height);
    for (int y = 0; y < height; ++y) {
        const quint16 *tone = m_toneOf.constData() + y * width;
        for (int x = 0; x < width;) {
            int end = x;
            while (end < width && tone[end] == 0)
                ++end;
            // Whole fours of it; the rest is composed pixel by pixel.
            const int run = (end - x) & ~3;
            // Only the longest run per row is kept: a row with 11 plain pixels starting at x = 2
            // stores {2, 10}, and pixels 10 to 12 go through addToned.
            if (run > m_plainRuns.at(y).second - m_plainRuns.at(y).first)
                m_plainRuns[y] = {x, x + run};
            // Skips the toned pixel that ended the run, or moves past the row's end.
            x = end + 1;
        }
    }
    m_toneWidth = width;
    // The shown-through pixels depend on the tone map, so they must be computed again.
    m_throughOf = nullptr;
}

void ledTint::showThrough(uint alpha, int width, int height, const QRgb *under, int underStride, qint64 underKey)
{
    // The cache is keyed on the backdrop's address, its cache key and the colour's alpha.
    if (m_throughOf == under && m_throughKey == underKey && m_throughAlpha == alpha)
        return;
    // What each tone leaves uncovered for a colour of this alpha.
    const QRgb gray = qPremultiply(qRgba(255, 255, 255, int(alpha)));
    QVector<uint> uncovered(m_shades.size() + 1);
    uncovered[0] = 255 - alpha;
    for (int i = 0; i < m_shades.size(); ++i) {
        const QPair<uint, uint> &shade = m_shades.at(i);
        // Each tone is measured with white at the colour's alpha; at alpha 255 the plain colour
        // leaves 0 and a pixel with face 128, rim 0 leaves about 127.
        uncovered[i + 1] = 255
            - qAlpha(ledPixel::over(ledPixel::scaled(gray, shade.second), ledPixel::scaled(gray, shade.first)));
    }
    m_through.resize(width * height);
    for (int y = 0; y < height; ++y) {
        const QRgb *below = under + qptrdiff(y) * underStride;
        const quint16 *tone = m_toneOf.constData() + y * width;
        QRgb *through = m_through.data() + y * width;
        for (int x = 0; x < width; ++x)
            through[x] = ledPixel::scaled(below[x], uncovered.at(tone[x]));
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
    mapTones(width, height);
    showThrough(qAlpha(premultiplied), width, height, under, underStride, underKey);
    const QRgb *tones = m_tones.constData();
    const quint16 *tone = m_toneOf.constData();
    const QRgb *through = m_through.constData();
    const QPair<int, int> *plain = m_plainRuns.constData();
    // Plain pixels take tones[0], which equals premultiplied, so splitting the row into toned,
    // plain and toned pieces gives the same sum as addToned over the whole row.
    for (int y = 0; y < height; ++y, target += targetStride, tone += width, through += width) {
        const int from = plain[y].first;
        const int to = plain[y].second;
        addToned(target, tone, through, from, tones);
        addPlain(target + from, through + from, to - from, premultiplied);
        addToned(target + to, tone + to, through + to, width - to, tones);
    }
}

bool ledTint::composeAt(QRgb premultiplied, int width, int height, QImage *target, const QImage &under,
                        const QPoint &at)
{
    // Returns false without drawing when either image is not RGB32, their sizes differ, the area
    // is empty or leaves the target, or there are more shades than maxShades.
    if (width <= 0 || height <= 0 || m_shades.size() > maxShades || target->format() != QImage::Format_RGB32
        || under.format() != QImage::Format_RGB32 || target->size() != under.size()
        || !target->rect().contains(QRect(at, QSize(width, height))))
        return false;
    // Strides are counted in pixels, four bytes each in RGB32.
    const int targetStride = target->bytesPerLine() / 4;
    const int underStride = under.bytesPerLine() / 4;
    auto *out = reinterpret_cast<QRgb *>(target->bits()) + qptrdiff(at.y()) * targetStride + at.x();
    const auto *below = reinterpret_cast<const QRgb *>(under.constBits()) + qptrdiff(at.y()) * underStride + at.x();
    // The backdrop's cache key changes when its pixels change, so showThrough recomputes even when
    // the address stays the same.
    compose(premultiplied, width, height, out, targetStride, below, underStride, under.cacheKey());
    return true;
}
