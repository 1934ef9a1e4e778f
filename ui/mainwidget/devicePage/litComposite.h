#pragma once

#include <QImage>
#include <QObjectList>
#include <QPair>
#include <QRect>
#include <QVector>

class QPainter;
class QWidget;
class litItem;

// The picture a widget keeps of its background with the animated lights
// lying on it written over it. Only the lights whose colour, place or shape
// changed are written again, so a paint copies one picture whatever number
// of lights it shows. Lights that overlap one another are not held: the
// owner paints them over the picture, in their stacking order.
class litComposite
{
public:
    struct light {
        QWidget *widget;
        litItem *item;
        QRect place; // in the owner's pixels
    };

    // The visible lights among these widgets, from the index from on, that
    // leave their painting to the widget beneath them; placed relative to
    // origin. Which of the widgets are lights is worked out again only
    // when the list changes.
    QVector<light> lightsAmong(const QObjectList &widgets, int from, const QPoint &origin);

    // Brings the picture up to date over under (RGB32, one pixel per device
    // pixel) for these lights, in their stacking order. False when there are
    // none or under is of another kind: the picture is dropped.
    bool update(const QImage &under, const QVector<light> &lights);
    const QImage &picture() const { return m_picture; }
    // Whether the light at this index of the last update is in the picture.
    bool holds(int index) const { return index >= 0 && index < m_held.size() && m_held.at(index).kept; }
    void clear();
    // Paints the lights of the last update that the picture does not hold,
    // and with no picture all of them, where they meet area.
    void paintOthers(QPainter *painter, const QVector<light> &lights, const QRect &area) const;

private:
    struct held {
        QWidget *widget;
        QRect place;
        int shape;
        bool alone; // overlaps no other light
        bool kept; // written into the picture
        QRgb color;
    };

    // Held so that the owner's list is copied when it changes: while the
    // list stays the same its items stay where they were.
    QObjectList m_widgets;
    int m_from = -1;
    QVector<QPair<QWidget *, litItem *>> m_candidates;

    QImage m_picture;
    qint64 m_under = 0; // the background the lights were written over
    QVector<held> m_held;
};
