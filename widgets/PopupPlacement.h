#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <Qt>

class QWidget;

// Where a pop-up opens beside the control that opened it, the one rule every
// pop-up of the program follows. Right to left the pop-up is the mirror
// image of its left-to-right self about the control; in either direction it
// stays inside the part of the screen that windows may cover: pushed in
// from a side edge with its tip still over the control, and opened on the
// control's other side when there is no room for it where it would open.
class PopupPlacement
{
public:
    struct Request
    {
        QSize size;   // the pop-up's
        QRect anchor; // the control, in global coordinates
        // Where the pop-up meets the control, in the control's coordinates
        // as laid out left to right: x lies under the pop-up's tip, y is the
        // line that the pop-up's top edge (opening below) or bottom edge
        // (opening above) lies on.
        QPoint meet;
        int tipX = 0; // the tip's x in the pop-up, laid out left to right
        bool below = true;
        // The least distance of the tip from either end of the pop-up when
        // the pop-up is pushed in from a screen edge.
        int tipMargin = 0;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        QRect available;
    };

    struct Result
    {
        QRect geometry;
        int tipX = 0; // in the pop-up as placed
        bool below = true;
    };

    static Result place(const Request &request);

    // The screen area a pop-up opened from `anchor` may cover: the available
    // geometry of the screen under the control's centre.
    static QRect availableAround(const QWidget *anchor);
};
