#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class QAbstractButton;
class QWidget;

// An on-screen keyboard is one stop for Tab: its keys take no focus of
// their own. While it has the focus the arrow keys move among its keys by
// where they lie, Return, Enter or Space press the key reached as a click
// does, and the focus ring lies round that key.
class KeyGridFocus : public QObject
{
    Q_OBJECT
public:
    // Lists the keys of the view a user can see and press.
    using Keys = std::function<QList<QAbstractButton *>()>;

    // Watches view (which takes the focus in its keys' stead) and lives as
    // long as it does.
    KeyGridFocus(QWidget *view, Keys keys);

    QAbstractButton *current() const { return m_current; }
    // The key the arrow keys go on from (the view calls this when a key is
    // clicked with the pointer, so that the keyboard carries on from there).
    void setCurrent(QAbstractButton *key);

    // The key next to from in the direction of an arrow key among keys, in
    // view's coordinates: the nearest one that way, the nearer to from's
    // row (or column) the better; null at the edge.
    static QAbstractButton *neighbour(const QList<QAbstractButton *> &keys, const QAbstractButton *from, int arrowKey,
                                      const QWidget *view);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<QAbstractButton *> shownKeys() const;
    QAbstractButton *startKey(const QList<QAbstractButton *> &keys) const;
    bool ringShowsHere() const;

    QWidget *m_view = nullptr;
    Keys m_keys;
    QPointer<QAbstractButton> m_current;
};
