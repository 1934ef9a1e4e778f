#pragma once

#include <QObject>

class QComboBox;

// Opens a drop-down list the way the program's other pop-ups open: aligned
// with the box's leading edge (its right edge right to left, where the
// windowing library keeps it on the left) and inside the available area of
// the box's screen. The library places the list first; this only moves it,
// before the list reaches the screen.
class ComboPopupPlacement : public QObject
{
    Q_OBJECT
public:
    // Follows the box's list for as long as the box lives.
    static void apply(QComboBox *box);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ComboPopupPlacement(QComboBox *box);
    void place(QWidget *list);

    QComboBox *m_box;
};
