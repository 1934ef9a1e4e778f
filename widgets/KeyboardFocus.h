#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>

class FocusRing;
class QWidget;

// Keyboard use of the program's windows. Tab and Shift+Tab walk the visible
// controls in reading order: the widget tree depth first, the children of a
// row left to right (right to left in a mirrored window) and those of a
// column top to bottom, so each bar, column and list is walked before the
// next. Return or Enter on a focused button, or on a control marked to take
// it as a click, acts as a click. The control focused from the keyboard
// shows a ring in the theme's accent; one focused by the pointer shows
// none, so controls look as they did to a pointer user.
class KeyboardFocus : public QObject
{
    Q_OBJECT
public:
    // The one watcher of the application, made on first use.
    static KeyboardFocus *instance();

    void setRingColor(const QColor &color);
    QColor ringColor() const { return m_color; }
    // The ring now shown, if any.
    FocusRing *ring() const;

    // The order Tab walks the controls of window in.
    static QList<QWidget *> readingOrder(QWidget *window);
    // Makes a control that acts on a pointer click (a card, a list entry)
    // reachable with Tab and take Return and Enter as a click.
    static void clickOnReturn(QWidget *control);
    // Scrolls each scroll area control lies in so that it shows: the part
    // of it reached, for a control made of parts (an on-screen keyboard
    // wider than its room).
    static void bringIntoView(QWidget *control);

    // Gives the focus to the first control of area in reading order, with
    // the ring, as Tab would; false when area has none.
    bool focusFirst(QWidget *area);
    // The focused control is worked from the keyboard by keys other than
    // Tab (the arrow keys of an on-screen keyboard): it shows the ring.
    void usedFromKeyboard(QWidget *focused);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit KeyboardFocus(QObject *parent);
    bool moveFocus(QWidget *focused, bool forward);
    void focusByKeyboard(QWidget *target, Qt::FocusReason reason);
    void restoreChosen();
    bool activate(QWidget *focused);
    void choose(QWidget *focused);
    void showRing(QWidget *target);
    void hideRing();

    QColor m_color = QColor(255, 49, 53);
    QPointer<FocusRing> m_ring;
    // The control last focused, used or clicked in by the user (or focused
    // by the program). Focus that Qt gives a control when a window is first
    // activated is fresh until the user does something: Tab then starts at
    // the window's first control.
    QPointer<QWidget> m_chosen;
    bool m_fresh = false;
    bool m_followPending = false;
    // A move of the focus of our own is under way.
    bool m_moving = false;
    bool m_restorePending = false;
};
