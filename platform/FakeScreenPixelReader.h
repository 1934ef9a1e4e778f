#pragma once

#include "platform/ScreenPixelReader.h"

// A reader for tests: answers with the pixel it was given and counts reads.
class FakeScreenPixelReader : public ScreenPixelReader
{
public:
    QRgb pixelUnderCursor() override
    {
        ++m_reads;
        return m_pixel;
    }

    void setPixel(QRgb pixel) { m_pixel = pixel; }
    int reads() const { return m_reads; }

private:
    QRgb m_pixel = unreadable;
    int m_reads = 0;
};
