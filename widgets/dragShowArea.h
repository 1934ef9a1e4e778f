#pragma once

#include <QPoint>
#include <QWidget>

// A transparent overlay that draws a rubber band while the left button is
// dragged and reports the dragged corners when that press is released. It
// knows nothing of what lies beneath; the owner decides what the rectangle
// selects.
class dragShowArea : public QWidget
{
    Q_OBJECT
public:
    explicit dragShowArea(QWidget *parent = nullptr);

    void setDragAreaColor(int red, int green, int blue);

signals:
    // Press and release points as they were: not sorted, the release point
    // not clamped to the overlay.
    void sigDragArea(int startX, int startY, int endX, int endY);
    void sigDragAreaMousePress();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool pressed = false;
    bool dragging = false;
    QPoint startPos;
    QPoint currentPos;
    QPoint endPos;
    int red = 255;
    int green = 49;
    int blue = 53;
};
