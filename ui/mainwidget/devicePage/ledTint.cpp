#include "ui/mainwidget/devicePage/ledTint.h"

#include "ui/mainwidget/devicePage/ledPixel.h"

void ledTint::clear()
{
    m_pixels.clear();
    m_shades.clear();
    m_tinted.clear();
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

void ledTint::paint(QRgb premultiplied, QRgb *pixels)
{
    m_tinted.resize(m_shades.size());
    for (int i = 0; i < m_shades.size(); ++i) {
        const QPair<uint, uint> &shade = m_shades.at(i);
        m_tinted[i] = ledPixel::over(ledPixel::scaled(premultiplied, shade.second),
                                     ledPixel::scaled(premultiplied, shade.first));
    }
    const QRgb *tinted = m_tinted.constData();
    for (const QPair<int, int> &pixel : qAsConst(m_pixels))
        pixels[pixel.first] = tinted[pixel.second];
}
