#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

// The ring drawn round the control that has the keyboard's focus: a line in
// the theme's accent with a thin line of the opposite lightness inside it,
// so it shows on every background. It lies over the window's contents,
// takes no clicks and paints nothing inside the ring.
class FocusRing : public QWidget
{
    Q_OBJECT
public:
    explicit FocusRing(QWidget *window);

    void setColor(const QColor &color);
    QColor color() const { return m_color; }
    // Follows target, or hides when there is none.
    void setTarget(QWidget *target);
    QWidget *target() const { return m_target; }
    // Places the ring round its target again (after the target or one of
    // its parents moved).
    void follow();

    // A control made of many parts that the arrow keys move among (an
    // on-screen keyboard) has the ring round the part reached rather than
    // round itself; null puts it round the whole control again.
    static void setPart(QWidget *control, QWidget *part);
    static QWidget *partOf(const QWidget *control);

    static constexpr int gap = 4;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPointer<QWidget> m_target;
    QColor m_color = QColor(255, 49, 53);
};
