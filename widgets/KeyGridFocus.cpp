/*
 * Filters focus and key events on an on-screen keyboard view to move a current key among the
 * buttons that Keys returns. On focus-in, or on a key press when the current key is gone or
 * hidden, the current key goes back to the top-left one shown. Arrows move it by neighbour.
 * setCurrent registers the key as the focus ring's part and moves the ring when the ring is on the
 * view. Return, Enter and Space click the current key.
 */
#include "widgets/KeyGridFocus.h"

#include "widgets/FocusRing.h"
#include "widgets/KeyboardFocus.h"

#include <QAbstractButton>
#include <QKeyEvent>

#include <limits>

namespace {

QRect placeIn(const QWidget *key, const QWidget *view)
{
    return QRect(key->mapTo(view, QPoint()), key->size());
}

bool plainKey(const QKeyEvent *key)
{
    // The keypad flag is ignored, so the keypad's arrows count too; with Shift, Ctrl or Alt held,
    // the event passes on unhandled.
    return (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool isArrow(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

} // namespace

KeyGridFocus::KeyGridFocus(QWidget *view, Keys keys)
    : QObject(view)
    , m_view(view)
    , m_keys(std::move(keys))
{
    view->installEventFilter(this);
}

void KeyGridFocus::setCurrent(QAbstractButton *key)
{
    m_current = key;
    FocusRing::setPart(m_view, key);
    // The ring moves only when it already lies round this view; otherwise the part waits for it.
    if (FocusRing *ring = KeyboardFocus::instance() ? KeyboardFocus::instance()->ring() : nullptr)
        if (ring->target() == m_view)
            ring->follow();
}

QList<QAbstractButton *> KeyGridFocus::shownKeys() const
{
    QList<QAbstractButton *> shown;
    for (QAbstractButton *key : m_keys())
        if (key && key->isVisible() && !key->size().isEmpty())
            shown << key;
    return shown;
}

// The first key of the top row.
QAbstractButton *KeyGridFocus::startKey(const QList<QAbstractButton *> &keys) const
{
    QAbstractButton *first = nullptr;
    for (QAbstractButton *key : keys) {
        const QRect r = placeIn(key, m_view);
        if (!first)
            first = key;
        const QRect f = placeIn(first, m_view);
        // A higher top wins, and equal tops go to the leftmost. Example: a key at (30,0) beats one
        // at (0,10).
        if (r.top() < f.top() || (r.top() == f.top() && r.left() < f.left()))
            first = key;
    }
    return first;
}

QAbstractButton *KeyGridFocus::neighbour(const QList<QAbstractButton *> &keys, const QAbstractButton *from,
                                         int arrowKey, const QWidget *view)
{
    if (!isArrow(arrowKey))
        return nullptr;
    const bool sideways = arrowKey == Qt::Key_Left || arrowKey == Qt::Key_Right;
    const qreal ahead = arrowKey == Qt::Key_Right || arrowKey == Qt::Key_Down ? 1 : -1;
    const QRect origin = placeIn(from, view);
    const QPointF centre = QRectF(origin).center();
    QAbstractButton *best = nullptr;
    qreal bestScore = std::numeric_limits<qreal>::max();
    for (QAbstractButton *key : keys) {
        if (key == from)
            continue;
        const QRect r = placeIn(key, view);
        const QPointF offset = QRectF(r).center() - centre;
        const qreal along = ahead * (sideways ? offset.x() : offset.y());
        const qreal across = qAbs(sideways ? offset.y() : offset.x());
        // A key is in line when its span on the other axis overlaps the origin's.
        const bool inLine = sideways ? r.top() < origin.bottom() && r.bottom() > origin.top()
                                     : r.left() < origin.right() && r.right() > origin.left();
        // Only keys that lie that way; a key in the same row (column) beats
        // one beside it, a step across counts twice a step along.
        if (along < 1)
            continue;
        // Example: from centre (50,50), pressing Right. A key centred at (90,50), in line, scores
        // 40. One at (70,80), out of line, scores 1e6 + 20 + 60. A key less than one pixel ahead
        // is never chosen.
        const qreal score = (inLine ? 0 : 1e6) + along + 2 * across;
        if (score < bestScore) {
            bestScore = score;
            best = key;
        }
    }
    return best;
}

bool KeyGridFocus::ringShowsHere() const
{
    FocusRing *ring = KeyboardFocus::instance() ? KeyboardFocus::instance()->ring() : nullptr;
    return ring && ring->target() == m_view;
}

bool KeyGridFocus::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_view)
        return false;
    if (event->type() == QEvent::FocusIn) {
        const QList<QAbstractButton *> keys = shownKeys();
        // The guarded pointer reads null once the remembered key has been deleted.
        if (!m_current || !keys.contains(m_current))
            setCurrent(startKey(keys));
        else
            FocusRing::setPart(m_view, m_current);
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (!plainKey(key))
        return false;
    const QList<QAbstractButton *> keys = shownKeys();
    if (keys.isEmpty())
        return false;
    if (!m_current || !keys.contains(m_current))
        setCurrent(startKey(keys));
    if (isArrow(key->key())) {
        // The first arrow after a pointer click shows where the keyboard is.
        if (ringShowsHere()) {
            if (QAbstractButton *next = neighbour(keys, m_current, key->key(), m_view))
                setCurrent(next);
        }
        // A keyboard wider than its room scrolls to the key reached before
        // the ring goes round it.
        KeyboardFocus::bringIntoView(m_view);
        if (KeyboardFocus *focus = KeyboardFocus::instance())
            focus->usedFromKeyboard(m_view);
        // Arrows are always consumed, even at an edge where neighbour finds nothing, so they never
        // move the focus out of the view.
        return true;
    }
    const bool press = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space;
    // Only a key the user can see marked is pressed.
    if (press && ringShowsHere()) {
        // m_current is not null here: the reset above chose it from a list that is not empty.
        m_current->click();
        return true;
    }
    // Other keys pass on to the view.
    return false;
}
