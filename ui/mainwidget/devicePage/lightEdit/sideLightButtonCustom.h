#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QToolButton>
#include <QVector>

#include "ui/mainwidget/devicePage/ledTint.h"

// One LED of the keyboard's side light bar on the on-screen keyboard: a bar
// that glows in its colour at the middle and fades out towards both ends.
class sideLightButtonCustom : public QToolButton
{
    Q_OBJECT
public:
    explicit sideLightButtonCustom(QWidget *parent = nullptr);

    void setSize(int width, int height);
    // Kept for the owner; the widget is placed by its geometry.
    void setPosition(int x, int y);
    void setColor(const QColor &color);
    // Takes the colour without asking for a paint; true when it differs.
    bool takeColor(const QColor &color);
    void setIndexAndValidStatus(int index, int validStatus);
    int getValidStatus() const { return m_validStatus; }
    int getIndex() const { return m_index; }
    QColor getColor() const { return m_color; }
    QPoint getPosition() const { return m_position; }
    // The size it is drawn with, as set by setSize.
    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paintGlow(QPainter *painter, const QColor &color);
    const QImage *glowPicture();

    int m_width = 10;
    int m_height = 10;
    int m_x = 0;
    int m_y = 0;
    int m_index = 0;
    int m_validStatus = 0;
    QPoint m_position;
    QColor m_color;
    // The glow is drawn once in white and tinted for each new colour: the
    // animated effects repaint the bar many times a second, and a gradient
    // of a new colour costs a fresh colour table every time.
    ledTint m_glowShape; // along one line of the long side
    QVector<QRgb> m_glowLine;
    QImage m_glowPicture;
    QRgb m_glowPictureColor = 0;
    bool m_glowPictureValid = false;
};
