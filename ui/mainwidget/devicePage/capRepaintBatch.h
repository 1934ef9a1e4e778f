#pragma once

#include <QRect>
#include <QRegion>
#include <QVector>

class QWidget;

// Gathers the caps of the on-screen keyboard that changed in one animation
// frame and asks their parent for one repaint of the area they cover. Qt
// keeps every dirty rectangle in a region and walks all siblings against it,
// so a hundred small updates per frame cost far more than one large one; the
// caps inside the area are painted once either way. Widgets that touch one
// another, like the side light's ring round the picture, cover a few
// rectangles only: those are repainted, not the caps they enclose.
// It lives within one frame's pass over the caps, so no cap can vanish from it.
class capRepaintBatch
{
public:
    // Up to this many changed caps are still updated one by one, so that a
    // single lit key does not repaint the whole keyboard.
    static constexpr int singleUpdates = 8;
    // The most rectangles the changed area may have to be repainted as it
    // is rather than as the rectangle round it.
    static constexpr int regionRects = 16;

    void add(QWidget *widget);
    // Repaints one widget; one whose updates are off (a cap that the
    // picture frame beneath paints) through what lies beneath it.
    static void repaint(QWidget *widget);
    // Schedules the repaint and starts a new batch.
    void flush();
    int size() const { return m_widgets.size(); }

private:
    // What changed under one parent.
    struct area {
        QWidget *parent;
        QRect bounds;
        QRegion region;
        bool few; // region has at most regionRects rectangles
        void add(const QRect &rect);
    };

    static void updateOpaqueChildren(QWidget *parent, const QRegion &region);

    QVector<QWidget *> m_widgets;
};
