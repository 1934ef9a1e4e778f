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
};
