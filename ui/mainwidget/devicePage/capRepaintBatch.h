#pragma once

#include <QRect>
#include <QVector>

class QWidget;

// Gathers the caps of the on-screen keyboard that changed in one animation
// frame and asks their parent for one repaint of the area they cover. Qt
// keeps every dirty rectangle in a region and walks all siblings against it,
// so a hundred small updates per frame cost far more than one large one; the
// caps inside the area are painted once either way.
// It lives within one frame's pass over the caps, so no cap can vanish from it.
class capRepaintBatch
{
public:
    // Up to this many changed caps are still updated one by one, so that a
    // single lit key does not repaint the whole keyboard.
    static constexpr int singleUpdates = 8;

    void add(QWidget *widget);
    // Schedules the repaint and starts a new batch.
    void flush();
    int size() const { return m_widgets.size(); }

private:
    QVector<QWidget *> m_widgets;
};
