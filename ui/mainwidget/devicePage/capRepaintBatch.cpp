#include "ui/mainwidget/devicePage/capRepaintBatch.h"

#include <QRegion>
#include <QWidget>

#include <algorithm>

void capRepaintBatch::add(QWidget *widget)
{
    // A hidden cap is painted afresh when it is shown.
    // A cap of no size (a place with no key) shows nothing.
    if (widget && widget->isVisible() && !widget->size().isEmpty())
        m_widgets.append(widget);
}

void capRepaintBatch::flush()
{
    if (m_widgets.size() <= singleUpdates) {
        for (QWidget *widget : qAsConst(m_widgets))
            repaint(widget);
        m_widgets.clear();
        return;
    }
    // The caps share one parent, the side light segments too.
    QVector<area> areas;
    for (QWidget *widget : qAsConst(m_widgets)) {
        QWidget *parent = widget->parentWidget();
        if (!parent) {
            widget->update();
            continue;
        }
        auto it = std::find_if(areas.begin(), areas.end(), [parent](const area &a) { return a.parent == parent; });
        if (it == areas.end())
            it = areas.insert(areas.end(), area{parent, QRect(), QRegion(), true});
        it->add(widget->geometry());
    }
    for (const area &a : qAsConst(areas)) {
        const QRegion region = a.few ? a.region : QRegion(a.bounds);
        a.parent->update(region);
        updateOpaqueChildren(a.parent, region);
    }
    m_widgets.clear();
}

void capRepaintBatch::area::add(const QRect &rect)
{
    bounds |= rect;
    // Touching segments, such as the side light's ring round the picture,
    // make a few rectangles and only they are repainted; caps scattered
    // apart make many, and the rectangle round them is cheaper.
    if (few) {
        region |= rect;
        few = region.rectCount() <= regionRects;
    }
}

void capRepaintBatch::repaint(QWidget *widget)
{
    QWidget *parent = widget->parentWidget();
    if (widget->updatesEnabled() || !parent) {
        widget->update();
        return;
    }
    const QRegion area(widget->geometry());
    parent->update(area);
    updateOpaqueChildren(parent, area);
}

void capRepaintBatch::updateOpaqueChildren(QWidget *parent, const QRegion &region)
{
    // Qt leaves out of a parent's repaint what its opaque children cover,
    // and with it the caps laid over such a child (the keyboard's picture):
    // the area is asked of the child as well, and the caps above it are
    // painted with it.
    for (QObject *object : parent->children()) {
        auto *child = qobject_cast<QWidget *>(object);
        if (!child || child->isWindow() || !child->isVisible()
            || !(child->testAttribute(Qt::WA_OpaquePaintEvent) || child->autoFillBackground()))
            continue;
        const QRegion covered = region & child->geometry();
        if (!covered.isEmpty())
            child->update(covered.translated(-child->pos()));
    }
}
