/*
 * Lays out its items in rows that wrap at the width given. arrangeItems makes the same walk for
 * setGeometry, which places each item, and for heightForWidth, which only measures, so the height
 * reported matches the placement. A spacing of -1 falls back to the parent widget's style metric
 * or the parent layout's spacing. If that also gives -1, it falls back to the style's spacing
 * between push buttons, and with no style at all to 0.
 */
#include "widgets/FlowLayout.h"

#include <QGuiApplication>
#include <QStyle>
#include <QWidget>

FlowLayout::FlowLayout(QWidget *parent, int margin, int hSpacing, int vSpacing)
    : QLayout(parent)
    , horizontalGap(hSpacing)
    , verticalGap(vSpacing)
{
    setContentsMargins(margin, margin, margin, margin);
}

// With no parent, smartSpacing returns -1 until the layout is set on a widget or placed in a
// layout.
FlowLayout::FlowLayout(int margin, int hSpacing, int vSpacing)
    : horizontalGap(hSpacing)
    , verticalGap(vSpacing)
{
    setContentsMargins(margin, margin, margin, margin);
}

FlowLayout::~FlowLayout()
{
    // The layout owns its items. Deleting a QWidgetItem does not delete its widget.
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem *item)
{
    items.append(item);
}

void FlowLayout::insertItemAt(int index, QLayoutItem *item)
{
    // An index outside the list appends (or prepends) rather than corrupting it.
    items.insert(qBound(0, index, items.size()), item);
}

void FlowLayout::insertWidgetAt(int index, QWidget *widget)
{
    insertItemAt(index, new QWidgetItem(widget));
}

int FlowLayout::count() const
{
    return items.size();
}

QLayoutItem *FlowLayout::itemAt(int index) const
{
    // value gives null for an index out of range, which is how callers looping over itemAt know
    // they have reached the end.
    return items.value(index, nullptr);
}

QLayoutItem *FlowLayout::takeAt(int index)
{
    if (index < 0 || index >= items.size())
        return nullptr;
    return items.takeAt(index);
}

int FlowLayout::effectiveHorizontalSpacing() const
{
    return horizontalGap >= 0 ? horizontalGap : smartSpacing(QStyle::PM_LayoutHorizontalSpacing);
}

int FlowLayout::effectiveVerticalSpacing() const
{
    return verticalGap >= 0 ? verticalGap : smartSpacing(QStyle::PM_LayoutVerticalSpacing);
}

Qt::Orientations FlowLayout::expandingDirections() const
{
    // The layout never asks for more room than its hint in either direction.
    return {};
}

bool FlowLayout::hasHeightForWidth() const
{
    return true;
}

int FlowLayout::heightForWidth(int width) const
{
    return arrangeItems(QRect(0, 0, width, 0), true);
}

QSize FlowLayout::sizeHint() const
{
    // Rows can wrap down to one item each, so the least useful size is also the hint.
    return minimumSize();
}

QSize FlowLayout::minimumSize() const
{
    // Starting at (-1,-1) lets expandedTo take the first item's size. With no items, the size
    // stays (-1,-1) before the margins are added.
    QSize size(-1, -1);
    for (const QLayoutItem *item : items)
        size = size.expandedTo(item->minimumSize());
    // Each side's own margin, so that uneven margins are counted in full.
    const QMargins margins = contentsMargins();
    size += QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
    return size;
}

void FlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    arrangeItems(rect, false);
}

int FlowLayout::arrangeItems(const QRect &rect, bool measureOnly) const
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    getContentsMargins(&left, &top, &right, &bottom);
    const QRect area = rect.adjusted(left, top, -right, -bottom);
    int x = area.x();
    int y = area.y();
    int lineHeight = 0;
    // Right to left, the rows fill from the right.
    const QWidget *owner = parentWidget();
    const Qt::LayoutDirection direction = owner ? owner->layoutDirection() : QGuiApplication::layoutDirection();

    for (QLayoutItem *item : items) {
        const QSize hint = item->sizeHint();
        // Items without a widget of their own ask the style of the layout's widget.
        const QWidget *styled = item->widget() ? item->widget() : parentWidget();
        const QStyle *style = styled ? styled->style() : nullptr;

        int spaceX = effectiveHorizontalSpacing();
        // -1 means no gap was set and the parent gave no metric. In that case the style's spacing
        // between push buttons is used, or 0 when there is no style.
        if (spaceX == -1)
            spaceX = style ? style->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, Qt::Horizontal) : 0;
        int spaceY = effectiveVerticalSpacing();
        if (spaceY == -1)
            spaceY = style ? style->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, Qt::Vertical) : 0;

        int nextX = x + hint.width() + spaceX;
        // An item wraps when its right edge would pass the area's. Example: area right 99, width
        // 40, gap 10. The first item sits at 0 and the second at 50, since 90 ≤ 99; the third, at
        // 100, would reach 140, so it moves to a new row. While the row has no height yet, an item
        // stays even if it is wider than the area.
        if (nextX - spaceX > area.right() && lineHeight > 0) {
            x = area.x();
            y = y + lineHeight + spaceY;
            nextX = x + hint.width() + spaceX;
            lineHeight = 0;
        }
        if (!measureOnly)
            item->setGeometry(QStyle::visualRect(direction, area, QRect(QPoint(x, y), hint)));
        x = nextX;
        lineHeight = qMax(lineHeight, hint.height());
    }
    // The height runs from the rectangle's top to the last row's bottom, plus the bottom margin.
    // Example: top margin 5, two rows of 20, vertical gap 6, bottom margin 5: y = 5 + 26 = 31,
    // then 31 + 20 + 5 = 56.
    return y + lineHeight - rect.y() + bottom;
}

int FlowLayout::smartSpacing(QStyle::PixelMetric metric) const
{
    QObject *owner = parent();
    if (!owner)
        return -1;
    if (owner->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(owner);
        // A widget parent gives its style's metric and a layout parent its own spacing; anything
        // else gives -1.
        return widget->style()->pixelMetric(metric, nullptr, widget);
    }
    if (auto *layout = qobject_cast<QLayout *>(owner))
        return layout->spacing();
    return -1;
}
