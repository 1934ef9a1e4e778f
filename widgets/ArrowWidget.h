#pragma once

#include <QColor>
#include <QDialog>
#include <QPainterPath>
#include <QPolygon>
#include <QRect>

class QBoxLayout;

// The speech-bubble frame of the small pop-ups shown next to a button: a
// rounded box with a triangular arrow on its top or bottom edge, pointing at
// the button. It hides itself as soon as it loses activation.
//
// Its rounded corners and shadow band are transparent pixels, which only a
// compositing manager blends with what lies below. Where none runs on the
// pop-up's screen (asked each time it is shown) the pop-up is drawn opaque
// in its colour, cut to the bubble's shape by a window mask, without shadow.
class ArrowWidget : public QDialog
{
    Q_OBJECT
public:
    enum { ArrowUp = 0, ArrowDown = 1 };

    explicit ArrowWidget(int arrowDirection, QWidget *parent = nullptr);

    void setFixedSize(int width, int height);
    void setArrowPos(int x);
    void setContentWidget(QWidget *content);
    // Moves the pop-up beside `anchor`, after its size, arrow position and
    // content are set. `meet` is where the pop-up meets the control, in the
    // control's coordinates as laid out left to right: the arrow's tip over
    // its x, the pop-up's top edge (arrow up) or bottom edge (arrow down) on
    // its y. See PopupPlacement for how direction and screen edges move it;
    // the arrow may change sides and move along the edge to keep pointing
    // at the control.
    void placeBeside(QWidget *anchor, const QPoint &meet);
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
    // Where the arrow is drawn, after placement moved it.
    int drawnArrowPos() const { return m_drawnArrowPos; }
    // Whether the last showing found no compositing manager.
    bool drawsOpaque() const { return m_opaque; }

    // The bubble's shape for a popup of the given size; the arrow is empty
    // for a direction without an arrow.
    static QRect boxRect(int arrowDirection, int width, int height);
    static QPolygon arrowPolygon(int arrowDirection, int width, int height, int arrowPos);
    // Box and arrow as one outline.
    static QPainterPath bubblePath(int arrowDirection, int width, int height, int arrowPos);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setDrawnDirection(int direction);
    void matchScreen();

    int arrowPos = 50;
    int arrowDirection = ArrowUp;
    QColor bgColor;
    bool m_hoverTip = false;
    // Placement may flip the arrow and slide it; the owner's choice stays.
    int m_requestedDirection = ArrowUp;
    int m_drawnArrowPos = 50;
    QBoxLayout *m_layout = nullptr;
    bool m_opaque = false;
};
