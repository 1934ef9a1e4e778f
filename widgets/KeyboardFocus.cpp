#include "widgets/KeyboardFocus.h"

#include "widgets/FocusRing.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>

namespace {

const char *const kClickOnReturn = "keyboardFocusClickOnReturn";

bool isRow(const QWidget *w)
{
    const auto *box = qobject_cast<const QBoxLayout *>(w->layout());
    return box && (box->direction() == QBoxLayout::LeftToRight || box->direction() == QBoxLayout::RightToLeft);
}

// The parts of a compound control are reached through the control.
bool isCompound(const QWidget *w)
{
    return qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSpinBox *>(w);
}

// Qt leaves Tab to one button of a set of buttons (the one last focused;
// the others are reached with the arrow keys and lose their Tab focus).
// Here Tab walks each checkable button of a set that Tab reaches at all.
bool inTabbedSet(const QWidget *w)
{
    const auto *button = qobject_cast<const QAbstractButton *>(w);
    if (!button || !button->isCheckable())
        return false;
    QList<QAbstractButton *> set;
    if (button->group())
        set = button->group()->buttons();
    else if (button->autoExclusive() && button->parentWidget())
        set = button->parentWidget()->findChildren<QAbstractButton *>(QString(), Qt::FindDirectChildrenOnly);
    return std::any_of(set.cbegin(), set.cend(), [](const QAbstractButton *b) {
        return (b->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
    });
}

bool isTabStop(const QWidget *w)
{
    // A scroll area's contents are reached themselves (and scrolled to).
    if (!w->isEnabled() || qobject_cast<const QScrollArea *>(w))
        return false;
    return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus || inTabbedSet(w);
}

void collect(QWidget *parent, QList<QWidget *> &order)
{
    QList<QWidget *> children;
    for (QObject *object : parent->children()) {
        auto *child = qobject_cast<QWidget *>(object);
        // Nothing of a widget without area can be seen, nor of what lies in it.
        if (child && !child->isWindow() && child->isVisible() && !child->size().isEmpty())
            children << child;
    }
    const bool row = isRow(parent);
    const bool mirrored = parent->layoutDirection() == Qt::RightToLeft;
    const auto across = [mirrored](const QRect &r) { return mirrored ? -r.right() : r.left(); };
    std::stable_sort(children.begin(), children.end(), [&](const QWidget *a, const QWidget *b) {
        const QRect ra = a->geometry();
        const QRect rb = b->geometry();
        if (row) {
            if (across(ra) != across(rb))
                return across(ra) < across(rb);
            return ra.top() < rb.top();
        }
        if (ra.top() != rb.top())
            return ra.top() < rb.top();
        return across(ra) < across(rb);
    });
    for (QWidget *child : qAsConst(children)) {
        if (isTabStop(child))
            order << child;
        if (!isCompound(child))
            collect(child, order);
    }
}

// What QScrollArea::ensureWidgetVisible does (the widget with a margin
// round it, or its middle where it is larger than the room), right to left
// as well: Qt's own reads the bar's value as the distance from the left
// end, which right to left is the distance from the right, and scrolled a
// widget near the left end out of sight.
void scrollToShow(QScrollArea *area, const QWidget *shown)
{
    constexpr int margin = 50;
    const QRect room = area->viewport()->rect();
    QRect place(shown->mapTo(area->viewport(), QPoint()), shown->size());
    if (room.contains(place))
        return;
    place.adjust(-margin, -margin, margin, margin);
    // How far the contents move towards the start for the place to show.
    const auto by = [](int first, int last, int roomFirst, int roomLast) {
        if (last - first > roomLast - roomFirst)
            return (first + last) / 2 - (roomFirst + roomLast) / 2;
        if (last > roomLast)
            return last - roomLast;
        return first < roomFirst ? first - roomFirst : 0;
    };
    const int across = by(place.left(), place.right(), room.left(), room.right());
    QScrollBar *bar = area->horizontalScrollBar();
    bar->setValue(bar->value() + (area->layoutDirection() == Qt::RightToLeft ? -across : across));
    bar = area->verticalScrollBar();
    bar->setValue(bar->value() + by(place.top(), place.bottom(), room.top(), room.bottom()));
}

bool isShown(const QWidget *w)
{
    return w->isVisible() && w->isEnabled() && !w->size().isEmpty();
}

bool isFocusMove(const QKeyEvent *key)
{
    return (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
           && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

bool isReturn(const QKeyEvent *key)
{
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
           && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// Text boxes that take a tab character keep the key.
bool takesTab(const QWidget *w)
{
    if (const auto *edit = qobject_cast<const QTextEdit *>(w))
        return !edit->tabChangesFocus() && !edit->isReadOnly();
    if (const auto *edit = qobject_cast<const QPlainTextEdit *>(w))
        return !edit->tabChangesFocus() && !edit->isReadOnly();
    return false;
}

} // namespace

KeyboardFocus *KeyboardFocus::instance()
{
    static QPointer<KeyboardFocus> watcher;
    if (!watcher && QCoreApplication::instance())
        watcher = new KeyboardFocus(QCoreApplication::instance());
    return watcher;
}

KeyboardFocus::KeyboardFocus(QObject *parent)
    : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
}

void KeyboardFocus::setRingColor(const QColor &color)
{
    m_color = color;
    if (m_ring)
        m_ring->setColor(color);
}

FocusRing *KeyboardFocus::ring() const
{
    return m_ring && m_ring->isVisible() ? m_ring.data() : nullptr;
}

QList<QWidget *> KeyboardFocus::readingOrder(QWidget *window)
{
    QList<QWidget *> order;
    if (window)
        collect(window, order);
    return order;
}

void KeyboardFocus::clickOnReturn(QWidget *control)
{
    control->setFocusPolicy(Qt::FocusPolicy(control->focusPolicy() | Qt::TabFocus));
    control->setProperty(kClickOnReturn, true);
}

bool KeyboardFocus::focusFirst(QWidget *area)
{
    const QList<QWidget *> order = readingOrder(area);
    if (order.isEmpty())
        return false;
    focusByKeyboard(order.first(), Qt::TabFocusReason);
    return true;
}

void KeyboardFocus::usedFromKeyboard(QWidget *focused)
{
    choose(focused);
    showRing(focused);
}

// Tab and Shift+Tab from focused (the window itself when nothing in it has
// the focus) to the next control in reading order, round at the ends. A
// control in a scroll area is scrolled into view, as Qt's own walk does.
bool KeyboardFocus::moveFocus(QWidget *focused, bool forward)
{
    const QList<QWidget *> order = readingOrder(focused->window());
    if (order.isEmpty())
        return false;
    // A part of a compound control (a combo box's line edit) counts as it.
    // Focus that only came with the window's activation is no place to go
    // on from: the walk starts at the first control.
    QWidget *from = m_fresh ? nullptr : focused;
    if (from && !isShown(from) && m_chosen && isShown(m_chosen))
        from = m_chosen;
    while (from && !from->isWindow() && !order.contains(from))
        from = from->parentWidget();
    const int at = from ? order.indexOf(from) : -1;
    int next;
    if (at < 0)
        next = forward ? 0 : order.size() - 1;
    else
        next = (at + (forward ? 1 : order.size() - 1)) % order.size();
    focusByKeyboard(order.at(next), forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void KeyboardFocus::restoreChosen()
{
    if (!ring() || !m_chosen || !isShown(m_chosen) || m_restorePending)
        return;
    // After the program is done with the focus for this round.
    m_restorePending = true;
    QTimer::singleShot(0, this, [this] {
        m_restorePending = false;
        QWidget *focus = QApplication::focusWidget();
        if (!ring() || !m_chosen || !isShown(m_chosen) || focus == m_chosen
            || (focus && focus->window() != m_chosen->window()))
            return;
        focusByKeyboard(m_chosen, Qt::OtherFocusReason);
    });
}

void KeyboardFocus::focusByKeyboard(QWidget *target, Qt::FocusReason reason)
{
    m_moving = true;
    target->setFocus(reason);
    m_moving = false;
    // The first Tab may land on the control Qt focused with the window,
    // which then gets no focus event.
    choose(target);
    // Scrolled first: the ring goes round what then shows.
    bringIntoView(target);
    showRing(target);
}

void KeyboardFocus::bringIntoView(QWidget *control)
{
    QWidget *shown = FocusRing::partOf(control) ? FocusRing::partOf(control) : control;
    for (QWidget *w = control->parentWidget(); w; w = w->parentWidget())
        if (auto *area = qobject_cast<QScrollArea *>(w))
            scrollToShow(area, shown);
}

bool KeyboardFocus::activate(QWidget *focused)
{
    if (!focused->isEnabled())
        return false;
    if (auto *button = qobject_cast<QAbstractButton *>(focused)) {
        // A dialog's push buttons take Return themselves.
        auto *push = qobject_cast<QPushButton *>(button);
        if (push && (push->autoDefault() || push->isDefault()) && qobject_cast<QDialog *>(push->window()))
            return false;
        button->animateClick();
        return true;
    }
    if (focused->property(kClickOnReturn).toBool()) {
        const QPoint centre = focused->rect().center();
        const QPoint global = focused->mapToGlobal(centre);
        QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(focused, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(focused, &release);
        return true;
    }
    return false;
}

void KeyboardFocus::choose(QWidget *focused)
{
    m_chosen = focused;
    m_fresh = false;
}

void KeyboardFocus::showRing(QWidget *target)
{
    QWidget *window = target->window();
    if (m_ring && m_ring->parentWidget() != window) {
        m_ring->deleteLater();
        m_ring = nullptr;
    }
    if (!m_ring) {
        m_ring = new FocusRing(window);
        m_ring->setColor(m_color);
    }
    m_ring->setTarget(target);
}

void KeyboardFocus::hideRing()
{
    if (m_ring)
        m_ring->setTarget(nullptr);
}

bool KeyboardFocus::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto *focused = qobject_cast<QWidget *>(watched);
        // A key travels up from the focused control (or goes to the window
        // when nothing has the focus); act once, there.
        QWidget *focus = QApplication::focusWidget();
        if (!focused || (focus ? focused != focus : !focused->isWindow()))
            break;
        auto *key = static_cast<QKeyEvent *>(event);
        if (isFocusMove(key) && !takesTab(focused))
            return moveFocus(focused, key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
        // Return does not act on a control the user never saw focused.
        const bool fresh = m_fresh;
        choose(focus);
        if (!fresh && isReturn(key) && activate(focused))
            return true;
        break;
    }
    case QEvent::FocusIn: {
        auto *focused = qobject_cast<QWidget *>(watched);
        // A dialog being shown tells itself of a focus "by Tab".
        if (!focused || focused == m_ring || focused->isWindow())
            break;
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // The ring marks the focus: the style's own focus frame, which it
        // draws after a move by Tab, would mark it twice (and hide
        // captions), or mark it for a pointer user.
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
            focused->window()->setAttribute(Qt::WA_KeyboardFocusChange, false);
        if (m_moving)
            break;
        // The program parks the focus on a control nobody can see (on a
        // page it fills before showing it), and Qt hands it on from there
        // to wherever its own order goes: not the user's doing. A keyboard
        // user's focus goes back to the control they had.
        if (!isShown(focused)) {
            restoreChosen();
            break;
        }
        if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) && ring() && m_chosen
            && m_chosen != focused && isShown(m_chosen) && m_chosen->window() == focused->window()) {
            restoreChosen();
            break;
        }
        switch (reason) {
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
            // Tab itself is handled above: this is Qt handing the focus on
            // from a control that was hidden or disabled. The ring follows
            // where it showed; a pointer user gets none.
            if (ring())
                showRing(focused);
            choose(focused);
            break;
        case Qt::ShortcutFocusReason:
            showRing(focused);
            choose(focused);
            break;
        case Qt::ActiveWindowFocusReason:
            if (focused != m_chosen)
                m_fresh = true;
            break;
        case Qt::PopupFocusReason:
            break;
        case Qt::MouseFocusReason:
            hideRing();
            choose(focused);
            break;
        default:
            // The program moved the focus: the ring, where it showed, goes
            // with it.
            if (ring())
                showRing(focused);
            choose(focused);
            break;
        }
        break;
    }
    case QEvent::MouseButtonPress:
        choose(QApplication::focusWidget());
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        // The focused control, or something it lies in, moved: the ring
        // follows once the events of this round are done.
        if (m_ring && m_ring->target() && watched != m_ring && !m_followPending && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->window() == m_ring->parentWidget()) {
            m_followPending = true;
            QTimer::singleShot(0, this, [this] {
                m_followPending = false;
                if (m_ring)
                    m_ring->follow();
            });
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
