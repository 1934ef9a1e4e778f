/*
 * Holds an engine's pacing threads while its view cannot be seen. Full rest holds every step
 * thread and the refresh thread; repaint rest holds only the refresh thread. Both setters act only
 * on a real change, and each recomputes the refresh hold from isRepaintResting, so refresh stays
 * held while either flag is set. The watched view's shown and replaced signals wake everything,
 * and shown also raises shownAgain when the repaint had been resting.
 */
#include "lighting/lightViewWatcher.h"

#include "lighting/lightPaceThread.h"
#include "lighting/lightView.h"

lightViewWatcher::lightViewWatcher(const QList<lightPaceThread *> &steps, lightPaceThread *refresh, QObject *parent)
    : QObject(parent)
    , m_steps(steps)
    , m_refresh(refresh)
{
}

void lightViewWatcher::watch(lightView *view)
{
    // Watching the same view again neither reconnects nor wakes.
    if (view == m_view)
        return;
    if (m_view)
        m_view->disconnect(this);
    m_view = view;
    if (m_view) {
        connect(m_view, &lightView::shown, this, &lightViewWatcher::onShown);
        connect(m_view, &lightView::replaced, this, &lightViewWatcher::wake);
    }
    // The wake also runs for a null view, since without a view nothing may rest.
    wake();
}

bool lightViewWatcher::isUnseen() const
{
    // The QPointer turns null once the view is destroyed, so a destroyed view counts as seen.
    return m_view && m_view->isUnseen();
}

bool lightViewWatcher::restIfUnseen(bool streaming)
{
    if (isUnseen()) {
        if (streaming)
            setRepaintResting(true);
        else
            setResting(true);
    }
    // Also true when a full rest set earlier is still in place, whatever streaming is now.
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
    // Example: with m_resting cleared but m_repaintResting still set, refresh stays held.
    m_refresh->setHeld(isRepaintResting());
}

void lightViewWatcher::setRepaintResting(bool resting)
{
    if (resting == m_repaintResting)
        return;
    m_repaintResting = resting;
    m_refresh->setHeld(isRepaintResting());
}

void lightViewWatcher::onShown()
{
    // Read before wake clears both flags.
    const bool behind = isRepaintResting();
    wake();
    // Shown before the first paint: the view takes the current frame now.
    if (behind)
        emit shownAgain();
}
