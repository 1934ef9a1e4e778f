#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QToolButton>
#include <QVector>

#include "ui/mainwidget/devicePage/ledTint.h"
#include "ui/mainwidget/devicePage/litItem.h"

// One LED of the keyboard's side light bar on the on-screen keyboard: a bar
// that glows in its colour at the middle and fades out towards both ends.
class sideLightButtonCustom : public QToolButton, public litItem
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

    // The keyboard page's ring of segments is drawn by the widgets beneath
    // it (the page round the picture, the picture frame over it) as part of
    // their own paint, so that an animation frame does not paint dozens of
    // small widgets; the segment's updates are then off and it still takes
    // the mouse. Those widgets keep the glow in pictures of their own (see
    // litComposite), or paint it with paintLit.
    void setPaintedByParent(bool on);
    bool paintedByParent() const { return m_byParent; }
    bool litBeneath() const override { return m_byParent; }
    void paintLit(QPainter *painter, const QPoint &at) override;
    bool composeLit(QImage *target, const QImage &under, const QPoint &at) override;
    QRgb litColor() const override { return m_color.rgba(); }
    int litShape() const override { return m_shapeSerial; }

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void paintGlow(QPainter *painter, const QColor &color);
    const QImage *glowPicture(qreal ratio);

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
    ledTint m_glowArea; // the whole bar, for the pictures kept beneath
    QVector<QRgb> m_glowLine;
    QImage m_glowPicture;
    QRgb m_glowPictureColor = 0;
    bool m_glowPictureValid = false;
    bool m_byParent = false;
    int m_shapeSerial = 0;
};
