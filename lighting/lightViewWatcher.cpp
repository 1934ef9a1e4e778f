#include "lighting/lightViewWatcher.h"

#include "lighting/lightPaceThread.h"

#include <QEvent>

lightViewWatcher::lightViewWatcher(const QList<lightPaceThread *> &steps, lightPaceThread *refresh, QObject *parent)
    : QObject(parent)
    , m_steps(steps)
    , m_refresh(refresh)
{
}

void lightViewWatcher::watch(QWidget *painted)
{
    // The container, not a cap: a cap may be hidden for good (a key the
    // layout lacks), while its container is shown and hidden with the page.
    QWidget *view = painted && painted->parentWidget() ? painted->parentWidget() : painted;
    if (view == m_view)
        return;
    if (m_view)
        m_view->removeEventFilter(this);
    m_view = view;
    m_viewInWindow = view && view->parentWidget();
    if (m_view)
        m_view->installEventFilter(this);
    wake();
}

bool lightViewWatcher::isUnseen() const
{
    // A view taken down from its window (the device page shows another
    // device) shows nothing until new caps are handed over.
    if (!m_view)
        return m_viewInWindow;
    // A window that was never created was never on screen: a view built for
    // a test or before the window shows keeps its pace.
    return m_view->window()->testAttribute(Qt::WA_WState_Created) && !m_view->isVisible();
}

bool lightViewWatcher::restIfUnseen(bool streaming)
{
    if (isUnseen()) {
        if (streaming)
            setRepaintResting(true);
        else
            setResting(true);
    }
    return isRepaintResting();
}

void lightViewWatcher::streamEnded()
{
    // The repaint that would have noticed it is held.
    if (m_repaintResting)
        restIfUnseen(false);
}

void lightViewWatcher::wake()
{
    setResting(false);
    setRepaintResting(false);
}

void lightViewWatcher::setResting(bool resting)
{
    if (resting == m_resting)
        return;
    m_resting = resting;
    for (lightPaceThread *thread : qAsConst(m_steps))
        thread->setHeld(resting);
    m_refresh->setHeld(isRepaintResting());
}

void lightViewWatcher::setRepaintResting(bool resting)
{
    if (resting == m_repaintResting)
        return;
    m_repaintResting = resting;
    m_refresh->setHeld(isRepaintResting());
}

bool lightViewWatcher::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_view && event->type() == QEvent::Show) {
        const bool behind = isRepaintResting();
        wake();
        // Shown before the first paint: the caps take the current frame now.
        if (behind)
            emit shownAgain();
    }
    return QObject::eventFilter(watched, event);
}
