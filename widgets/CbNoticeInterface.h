#pragma once

#include <QPoint>
#include <QString>

// A toast notice: a short text shown centred on a point, held, then faded.
// Owners call it through this interface whatever the toast is drawn on.
class CbNoticeInterface
{
public:
    // Outline style: 0 a rounded box whose corner radius follows the height,
    // 1 a box with corner radius 2, any other value the text alone. Only the
    // graphics-scene toast reads it.
    int noticeStyle = 0;

    // The last text again, on the stored centre.
    virtual void showNotice() = 0;
    // `text` on the stored centre.
    virtual void showNotice(const QString &text) = 0;
    // `text` centred on `centre` in the owner's coordinates; a null point
    // means the stored centre, which showing never changes.
    virtual void showNotice(const QString &text, const QPoint &centre) = 0;

protected:
    // Toasts are owned and destroyed as widgets or items, never through
    // this interface.
    ~CbNoticeInterface() = default;
};
