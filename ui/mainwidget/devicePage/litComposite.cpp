/*
 * Gathers the child widgets whose light is drawn as part of their parent's paint, and keeps one
 * picture of the background with each stand-alone light composed into it. lightsAmong picks the
 * candidates and their places relative to an origin. update brings the kept picture up to date
 * against the background. paintOthers paints, with paintLit, each light that holds(i) rejects.
 * m_held is matched to the lights by index, so update and paintOthers need the list lightsAmong
 * returned, in the same order.
 */
#include "ui/mainwidget/devicePage/litComposite.h"

#include "ui/mainwidget/devicePage/litItem.h"

#include <QPainter>
#include <QWidget>

QVector<litComposite::light> litComposite::lightsAmong(const QObjectList &widgets, int from, const QPoint &origin)
{
    // The candidates are scanned again only when the start index, the count or the list's shared
    // data changes.
    if (from != m_from || widgets.size() != m_widgets.size() || widgets.constBegin() != m_widgets.constBegin()) {
        m_widgets = widgets;
        m_from = from;
        m_candidates.clear();
        // A negative start index counts as 0.
        for (int i = qMax(0, from); i < widgets.size(); ++i) {
            auto *widget = qobject_cast<QWidget *>(widgets.at(i));
            // A widget qualifies only when it is both a QWidget and a litItem.
            auto *item = dynamic_cast<litItem *>(widgets.at(i));
            if (widget && item)
                m_candidates.append({widget, item});
        }
    }
    QVector<light> lights;
    for (const QPair<QWidget *, litItem *> &candidate : qAsConst(m_candidates)) {
        QWidget *widget = candidate.first;
        // litBeneath and visibility can change while the list stays the same, so they are checked
        // on every call, and windows are left out. With a geometry at (120, 40) and an origin at
        // (100, 30), the place is (20, 10).
        if (candidate.second->litBeneath() && widget->isVisible() && !widget->isWindow())
            lights.append({widget, candidate.second, widget->geometry().translated(-origin)});
    }
    return lights;
}

void litComposite::paintOthers(QPainter *painter, const QVector<light> &lights, const QRect &area) const
{
    // Only lights that overlap the area being painted are drawn.
    for (int i = 0; i < lights.size(); ++i)
        if (!holds(i) && lights.at(i).place.intersects(area))
            lights.at(i).item->paintLit(painter, lights.at(i).place.topLeft());
}

void litComposite::clear()
{
    m_picture = QImage();
    m_held.clear();
}

bool litComposite::update(const QImage &under, const QVector<light> &lights)
{
    // Each of these cases drops the kept picture, and false tells the caller that no picture is
    // kept.
    if (lights.isEmpty() || under.format() != QImage::Format_RGB32 || under.devicePixelRatio() != 1.0) {
        clear();
        return false;
    }
    QVector<held> now;
    now.reserve(lights.size());
    for (const light &l : lights)
        now.append({l.widget, l.place, l.item->litShape(), true, false, 0});
    // The kept state is reused only when the background has the same cache key and every light has
    // the same widget, place and shape. Otherwise the background is copied fresh and every light
    // is composed again.
    bool same = !m_picture.isNull() && m_under == under.cacheKey() && now.size() == m_held.size();
    for (int i = 0; same && i < now.size(); ++i) {
        const held &before = m_held.at(i);
        same = now.at(i).widget == before.widget && now.at(i).place == before.place && now.at(i).shape == before.shape;
    }
    if (same) {
        for (int i = 0; i < now.size(); ++i) {
            now[i].alone = m_held.at(i).alone;
            now[i].kept = m_held.at(i).kept;
            now[i].color = m_held.at(i).color;
        }
    } else {
        m_picture = under.copy();
        m_under = under.cacheKey();
        // Lights that overlap each other are both marked not alone and are never composed into the
        // picture.
        for (int i = 0; i < now.size(); ++i)
            for (int j = i + 1; j < now.size(); ++j)
                if (now.at(i).place.intersects(now.at(j).place))
                    now[i].alone = now[j].alone = false;
    }
    for (int i = 0; i < now.size(); ++i) {
        held &entry = now[i];
        if (!entry.alone)
            continue;
        litItem *item = lights.at(i).item;
        const QRgb color = item->litColor();
        // A kept light whose colour has not changed is skipped, so a frame that changes one
        // light's colour costs one composeLit.
        if (entry.kept && entry.color == color)
            continue;
        const bool wasKept = entry.kept;
        // composeLit can refuse a light, for example one that does not fit. The colour is recorded
        // either way.
        entry.kept = item->composeLit(&m_picture, under, entry.place.topLeft());
        entry.color = color;
        // A light that was kept before and is now refused still has its old glow in the picture,
        // so its rectangle is copied back from the background in Source mode.
        if (!entry.kept && wasKept) {
            // Painted by the owner from now on, over the background.
            QPainter restore(&m_picture);
            restore.setCompositionMode(QPainter::CompositionMode_Source);
            restore.drawImage(entry.place.topLeft(), under, entry.place);
        }
    }
    m_held = now;
    return true;
}
