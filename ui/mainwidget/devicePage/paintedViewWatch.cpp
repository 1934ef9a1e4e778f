#include "ui/mainwidget/devicePage/paintedViewWatch.h"

#include <QEvent>
#include <QWidget>

bool paintedViewWatch::watch(QWidget *painted, QObject *filter)
{
    // The container, not a cap: a cap may be hidden for good (a key the
    // layout lacks), while its container is shown and hidden with the page.
    QWidget *view = painted && painted->parentWidget() ? painted->parentWidget() : painted;
    if (view == m_view)
        return false;
    if (m_view)
        m_view->removeEventFilter(filter);
    m_view = view;
    m_viewInWindow = view && view->parentWidget();
    if (m_view)
        m_view->installEventFilter(filter);
    return true;
}

bool paintedViewWatch::isUnseen() const
{
    // A view taken down from its window (the device page shows another
    // device) shows nothing until new caps are handed over.
    if (!m_view)
        return m_viewInWindow;
    // A window that was never created was never on screen: a view built for
    // a test or before the window shows keeps its pace.
    return m_view->window()->testAttribute(Qt::WA_WState_Created) && !m_view->isVisible();
}

bool paintedViewWatch::isShow(const QObject *watched, const QEvent *event) const
{
    return watched == m_view && event->type() == QEvent::Show;
}
