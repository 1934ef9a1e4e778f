#include "ui/mainwidget/devicePage/capRepaintBatch.h"

#include <QPair>
#include <algorithm>
#include <QWidget>

void capRepaintBatch::add(QWidget *widget)
{
    // A hidden cap is painted afresh when it is shown.
    if (widget && widget->isVisible())
        m_widgets.append(widget);
}

void capRepaintBatch::flush()
{
    if (m_widgets.size() <= singleUpdates) {
        for (QWidget *widget : qAsConst(m_widgets))
            widget->update();
        m_widgets.clear();
        return;
    }
    // The caps share one parent, the side light segments too.
    QVector<QPair<QWidget *, QRect>> areas;
    for (QWidget *widget : qAsConst(m_widgets)) {
        QWidget *parent = widget->parentWidget();
        if (!parent) {
            widget->update();
            continue;
        }
        auto it = std::find_if(areas.begin(), areas.end(), [parent](const auto &area) { return area.first == parent; });
        if (it == areas.end())
            areas.append({parent, widget->geometry()});
        else
            it->second |= widget->geometry();
    }
    for (const auto &area : qAsConst(areas))
        area.first->update(area.second);
    m_widgets.clear();
}
