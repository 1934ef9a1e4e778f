#pragma once

#include <QColor>
#include <QDialog>
#include <QPolygon>
#include <QRect>

// The speech-bubble frame of the small pop-ups shown next to a button: a
// rounded box with a triangular arrow on its top or bottom edge, pointing at
// the button. It hides itself as soon as it loses activation.
class ArrowWidget : public QDialog
{
    Q_OBJECT
public:
    enum { ArrowUp = 0, ArrowDown = 1 };

    explicit ArrowWidget(int arrowDirection, QWidget *parent = nullptr);

    void setFixedSize(int width, int height);
    void setArrowPos(int x);
    void setContentWidget(QWidget *content);
    // For a tip shown while the pointer rests on a control; call before
    // showing. Such a tip is no window to manage or activate, and a click
    // on it goes to what lies below: the tip of a key sits over the buttons
    // above the keys, and a click there, coming as the pointer leaves the
    // key and before the tip is gone, would otherwise be lost.
    void makeHoverTip();
    void setVisible(bool visible) override;

    int getArrowPos() const { return arrowPos; }
    int getArrowDirection() const { return arrowDirection; }
    QColor getBgColor() const { return bgColor; }

    // The bubble's shape for a popup of the given size; the arrow is empty
    // for a direction without an arrow.
    static QRect boxRect(int arrowDirection, int width, int height);
    static QPolygon arrowPolygon(int arrowDirection, int width, int height, int arrowPos);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int arrowPos = 50;
    int arrowDirection = ArrowUp;
    QColor bgColor;
    bool m_hoverTip = false;
};
