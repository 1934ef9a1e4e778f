#pragma once

#include "ui/mainwidget/devicePage/customLight/DCustomLightListItem.h"

#include <QScrollArea>
#include <QStringList>
#include <QWidget>

#include <algorithm>

// What a user sees of the custom lighting list while Custom is chosen: the
// list lies in its own place in the column of effects (nothing of it, and
// so none of its scrolled rows, over another control), within what the
// column shows, and at least three of its rows (all, when there are fewer)
// can be read whole without scrolling anything.
class CustomLightView
{
public:
    static constexpr int rowsInView = 3;

    // The faults of the list shown in window; none when it is not shown.
    static QStringList faults(QWidget *window)
    {
        QStringList found;
        // (The macro page has a scroll area of the same name.)
        QWidget *list = window->findChild<QWidget *>(QStringLiteral("frame_CustomLight"));
        auto *area = list ? list->findChild<QScrollArea *>(QStringLiteral("scrollArea_3")) : nullptr;
        QWidget *column = list ? list->parentWidget() : nullptr;
        if (!area || !area->isVisible() || !column)
            return found;
        const QRect listPlace = list->geometry();
        for (QObject *object : column->children()) {
            auto *other = qobject_cast<QWidget *>(object);
            if (other && other != list && !other->isWindow() && other->isVisible()
                && other->geometry().intersects(listPlace))
                found << QStringLiteral("the list lies over %1").arg(other->objectName());
        }
        if (!column->rect().contains(listPlace))
            found << QStringLiteral("the list runs past the column's end");

        QWidget *viewport = area->viewport();
        const QRect seen = shown(viewport);
        if (!shown(column).contains(placeIn(viewport, window)))
            found << QStringLiteral("the list's viewport runs past what the column shows");
        QList<QWidget *> rows;
        for (DCustomLightListItem *row : area->widget()->findChildren<DCustomLightListItem *>())
            if (!row->isHidden())
                rows << row;
        const int whole = int(std::count_if(rows.cbegin(), rows.cend(), [&](QWidget *row) {
            return seen.contains(placeIn(row, window));
        }));
        const int wanted = qMin(rowsInView, int(rows.size()));
        if (whole < wanted)
            found << QStringLiteral("%1 of its rows in view, not %2").arg(whole).arg(wanted);
        return found;
    }

    // Where w lies in its window.
    static QRect placeIn(const QWidget *w, const QWidget *window)
    {
        return QRect(w->mapTo(window, QPoint()), w->size());
    }

    // The part of w its parents let be seen, in its window's coordinates.
    static QRect shown(const QWidget *w)
    {
        const QWidget *window = w->window();
        QRect seen = placeIn(w, window);
        for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
            seen &= placeIn(p, window);
        return seen;
    }
};
