/*
 * Keeps a widget's layout margins and, for a label, its alignment mirrored with the widget's
 * layout direction. One LayoutMirror per owner watches the owner's events. keep() and
 * keepAlignment() record the left-to-right values and call refresh(), which sets them as written
 * or with the sides swapped. Each LayoutDirectionChange on the owner runs refresh() again.
 */
#include "widgets/LayoutMirror.h"

#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QStyle>
#include <QWidget>

LayoutMirror::LayoutMirror(QWidget *owner)
    : QObject(owner), m_owner(owner)
{
    owner->installEventFilter(this);
}

LayoutMirror *LayoutMirror::of(QWidget *owner)
{
    // Only direct children are searched, so a mirror belonging to a child widget is not taken for
    // this owner's. An existing mirror is reused.
    auto *mirror = owner->findChild<LayoutMirror *>(QString(), Qt::FindDirectChildrenOnly);
    return mirror ? mirror : new LayoutMirror(owner);
}

void LayoutMirror::keep(QLayout *layout)
{
    // A layout not yet set on a widget has no owner to watch, so it is left as it is.
    QWidget *owner = layout ? layout->parentWidget() : nullptr;
    if (!owner)
        return;
    LayoutMirror *mirror = of(owner);
    // A layout kept twice keeps its first margins: read again right to left, they would be the
    // swapped ones.
    for (const Kept &kept : qAsConst(mirror->m_kept)) {
        if (kept.layout == layout)
            return;
    }
    mirror->m_kept.append({layout, layout->contentsMargins()});
    mirror->refresh();
}

void LayoutMirror::keepAlignment(QLabel *label)
{
    if (!label)
        return;
    LayoutMirror *mirror = of(label);
    // The alignment is read only the first time, since afterwards the label holds the mirrored
    // one.
    if (!mirror->m_keepsAlignment) {
        mirror->m_keepsAlignment = true;
        mirror->m_leftToRightAlignment = label->alignment();
    }
    mirror->refresh();
}

QString LayoutMirror::side(const QWidget *widget, Qt::Edge leftToRightEdge)
{
    const bool left = leftToRightEdge == Qt::LeftEdge;
    // Example: LeftEdge on a right-to-left widget gives left true and isRightToLeft true, which
    // are equal, so "right".
    return left != widget->isRightToLeft() ? QStringLiteral("left") : QStringLiteral("right");
}

void LayoutMirror::refresh()
{
    // A destroyed owner counts as left to right.
    const bool rtl = m_owner && m_owner->isRightToLeft();
    for (const Kept &kept : qAsConst(m_kept)) {
        if (!kept.layout)
            continue;
        const QMargins m = kept.leftToRight;
        // Example: margins (12, 4, 0, 4) become (0, 4, 12, 4) right to left.
        kept.layout->setContentsMargins(rtl ? QMargins(m.right(), m.top(), m.left(), m.bottom()) : m);
    }
    if (auto *label = qobject_cast<QLabel *>(m_owner.data()); label && m_keepsAlignment) {
        // Absolute, so that the text's own direction turns it no further.
        label->setAlignment(QStyle::visualAlignment(label->layoutDirection(), m_leftToRightAlignment));
    }
}

bool LayoutMirror::eventFilter(QObject *watched, QEvent *event)
{
    // Only the owner's own direction change refreshes; every event still passes on.
    if (watched == m_owner && event->type() == QEvent::LayoutDirectionChange)
        refresh();
    return QObject::eventFilter(watched, event);
}
