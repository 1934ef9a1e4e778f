#include "widgets/PopupPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

// The start of a span of `length` moved into [low, high] (both inclusive);
// a span longer than that starts at `low`.
int startWithin(int start, int length, int low, int high)
{
    if (length > high - low + 1)
        return low;
    return qBound(low, start, high + 1 - length);
}

} // namespace

PopupPlacement::Result PopupPlacement::place(const Request &request)
{
    const int width = request.size.width();
    const int height = request.size.height();
    const bool mirrored = request.direction == Qt::RightToLeft;
    const int meetX = request.anchor.left() + (mirrored ? request.anchor.width() - request.meet.x() : request.meet.x());
    const int tipX = mirrored ? width - request.tipX : request.tipX;
    const QRect &area = request.available;

    // On the other side the meeting line is mirrored inside the control: a
    // pop-up that overlaps the control's bottom by a few pixels overlaps its
    // top by as many when it opens above.
    const int nearLine = request.anchor.top() + request.meet.y();
    const int farLine = request.anchor.top() + request.anchor.height() - request.meet.y();
    const int topBelow = request.below ? nearLine : farLine;
    const int topAbove = (request.below ? farLine : nearLine) - height;
    Result result;
    if (!area.isValid()) {
        // No screen to keep to (none is attached): placed as asked.
        result.geometry = QRect(meetX - tipX, request.below ? topBelow : topAbove, width, height);
        result.tipX = tipX;
        result.below = request.below;
        return result;
    }
    const int roomBelow = area.bottom() + 1 - topBelow;
    const int roomAbove = topAbove + height - area.top();

    if ((request.below ? roomBelow : roomAbove) >= height)
        result.below = request.below;
    else if ((request.below ? roomAbove : roomBelow) >= height)
        result.below = !request.below;
    else
        result.below = roomBelow >= roomAbove;

    const int top = startWithin(result.below ? topBelow : topAbove, height, area.top(), area.bottom());
    const int left = startWithin(meetX - tipX, width, area.left(), area.right());
    result.geometry = QRect(left, top, width, height);
    result.tipX = qBound(request.tipMargin, meetX - left, width - request.tipMargin);
    return result;
}

QRect PopupPlacement::availableAround(const QWidget *anchor)
{
    const QPoint centre = anchor->mapToGlobal(anchor->rect().center());
    QScreen *screen = QGuiApplication::screenAt(centre);
    if (!screen)
        screen = anchor->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}
