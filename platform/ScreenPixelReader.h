#pragma once

#include <QRgb>

// Reads the colour the screen shows under the mouse cursor: an eyedropper
// that sees whatever is drawn there, other windows included.
class ScreenPixelReader
{
public:
    virtual ~ScreenPixelReader() = default;

    // One pixel at the cursor position. A pixel that cannot be read comes
    // back with every bit set (white), never stale or made up.
    virtual QRgb pixelUnderCursor();

    static constexpr QRgb unreadable = 0xFFFFFFFFu;
};
