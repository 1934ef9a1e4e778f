#pragma once

#include <QFrame>
#include <QImage>

#include "ui/mainwidget/devicePage/litComposite.h"

// The frame that shows the keyboard's picture under the caps. The animated
// lights repaint the caps many times a second, and everything beneath them
// (the page's background and the picture, scaled from its style sheet) would
// be drawn again each time; the frame keeps that drawing in one opaque image
// and copies it instead, so nothing behind the frame is painted either.
// In the light view it also draws the lit caps lying on it (see
// keyboardButCustom::paintedByFrame), and the side light's segments over it.
// The lit caps are kept in a second image, the picture with the caps on it
// (see litComposite).
class keyboardPictureFrame : public QFrame
{
    Q_OBJECT
public:
    explicit keyboardPictureFrame(QWidget *parent = nullptr);

    // Called from a widget's event() after the base class: sets
    // WA_OpaquePaintEvent again once a style sheet has polished the widget.
    static void keepOpaque(QWidget *widget, const QEvent *event);
    // For pictures of a widget kept between paints: whether the event may
    // change how the widget or what lies beneath it looks, whether image is drawn
    // at the widget's pixel ratio, a new image of the widget's size at that
    // ratio, and the widget's style sheet background as Qt paints it.
    static bool changesLook(const QEvent *event);
    static bool isCurrent(const QImage &image, const QWidget *widget);
    static QImage sizedFor(const QWidget *widget, QImage::Format format);
    static void drawSheetBackground(QPainter *painter, QWidget *widget);
    // What shows through a widget that paints no background of its own:
    // the backgrounds of its parents, from the window down, at its place.
    static void drawBackdrop(QPainter *painter, QWidget *widget);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    const QImage &look();

    QImage m_look;
    litComposite m_lights; // the look with the lit caps on it
};
