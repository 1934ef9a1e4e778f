#include "widgets/LayoutMirror.h"

#include <QEvent>
#include <QLayout>
#include <QWidget>

LayoutMirror::LayoutMirror(QWidget *owner)
    : QObject(owner), m_owner(owner)
{
    owner->installEventFilter(this);
}

void LayoutMirror::keep(QLayout *layout)
{
    QWidget *owner = layout ? layout->parentWidget() : nullptr;
    if (!owner)
        return;
    auto *mirror = owner->findChild<LayoutMirror *>(QString(), Qt::FindDirectChildrenOnly);
    if (!mirror)
        mirror = new LayoutMirror(owner);
    for (const Kept &kept : qAsConst(mirror->m_kept)) {
        if (kept.layout == layout)
            return;
    }
    mirror->m_kept.append({layout, layout->contentsMargins()});
    mirror->refresh();
}

QString LayoutMirror::side(const QWidget *widget, Qt::Edge leftToRightEdge)
{
    const bool left = leftToRightEdge == Qt::LeftEdge;
    return left != widget->isRightToLeft() ? QStringLiteral("left") : QStringLiteral("right");
}

void LayoutMirror::refresh()
{
    const bool rtl = m_owner && m_owner->isRightToLeft();
    for (const Kept &kept : qAsConst(m_kept)) {
        if (!kept.layout)
            continue;
        const QMargins m = kept.leftToRight;
        kept.layout->setContentsMargins(rtl ? QMargins(m.right(), m.top(), m.left(), m.bottom()) : m);
    }
}

bool LayoutMirror::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_owner && event->type() == QEvent::LayoutDirectionChange)
        refresh();
    return QObject::eventFilter(watched, event);
}
