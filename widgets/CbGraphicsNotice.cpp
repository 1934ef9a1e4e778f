/*
 * Shows a short text as a translucent box on a graphics scene and fades it out. Each showNotice
 * form goes through placeText, which sizes the box to the text, centres it on a point, sets the
 * opacity effect back to full and hands the opacity animation to CbNotice::startFade. When that
 * animation finishes, sigFinished is emitted and the box hides. A click hides it at once.
 */
#include "widgets/CbGraphicsNotice.h"

#include "widgets/CbNotice.h"

#include <QFontMetrics>
#include <QGraphicsOpacityEffect>
#include <QGraphicsSceneMouseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScreen>

CbGraphicsNotice::CbGraphicsNotice(QGraphicsItem *parent)
    : QGraphicsWidget(parent)
{
    // The default centre is half across and two thirds down the parent item, or the primary screen
    // when there is no parent; with neither it stays at the origin.
    if (parent) {
        const QRectF r = parent->boundingRect();
        centrePoint = QPointF(r.width() / 2, r.height() * 2 / 3);
    } else if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        centrePoint = QPointF(screen->size().width() / 2, screen->size().height() * 2 / 3);
    }

    opacityEffect = new QGraphicsOpacityEffect(this);
    setTextPixelSize(20);
    setGraphicsEffect(opacityEffect);
    opacityEffect->setOpacity(1.0);

    hideAnimation = new QPropertyAnimation(opacityEffect, "opacity", this);
    hideAnimation->setEasingCurve(QEasingCurve::Linear);
    connect(hideAnimation, &QPropertyAnimation::finished, this, &CbGraphicsNotice::onHideAnimotionFinish);
    hide();
}

void CbGraphicsNotice::showNotice()
{
    placeText(noticeText, centrePoint);
}

void CbGraphicsNotice::showNotice(const QString &text)
{
    placeText(text, centrePoint);
}

void CbGraphicsNotice::showNotice(const QString &text, const QPoint &centre)
{
    // A centre of (0,0) counts as none and falls back to the default centre.
    placeText(text, centre.isNull() ? centrePoint : QPointF(centre));
}

void CbGraphicsNotice::placeText(const QString &text, const QPointF &centre)
{
    hide();
    noticeText = text;
    // This leaves 18 px of margin on each side of the text; the height stays whatever
    // setNoticeHeight set.
    resize(textWidth() + 36, noticeHeight);
    // setPos takes the top-left corner, so half the size comes off the centre: a 236 by 40 box
    // around (400,300) lands at (282,280).
    setPos(centre.x() - int(size().width()) / 2, centre.y() - int(size().height()) / 2);

    hideAnimation->stop();
    show();
    // Opacity goes back to full because a notice shown again mid-fade would otherwise start from
    // where the fade left it.
    opacityEffect->setOpacity(1.0);
    CbNotice::startFade(hideAnimation, holdTime, fadeMs);
    update();
}

void CbGraphicsNotice::setNoticeHeight(int height)
{
    noticeHeight = height;
    resize(size().width(), noticeHeight);
    update();
}

void CbGraphicsNotice::setBackground(const QColor &colour)
{
    background = colour;
    update();
}

void CbGraphicsNotice::setTextPixelSize(int pixelSize)
{
    QFont f = font();
    f.setPixelSize(pixelSize);
    setFont(f);
    update();
}

int CbGraphicsNotice::textWidth() const
{
    return QFontMetrics(font()).horizontalAdvance(noticeText);
}

void CbGraphicsNotice::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF r = boundingRect();
    // Style 0 rounds the corners by the height, style 1 nearly squares them, and any other style
    // draws the text with no box.
    if (noticeStyle == 0 || noticeStyle == 1) {
        const int radius = noticeStyle == 0 ? CbNotice::cornerRadius(noticeHeight) : 2;
        painter->setPen(Qt::NoPen);
        painter->setBrush(background);
        painter->drawRoundedRect(r, radius, radius);
    }
    painter->setPen(foreground);
    painter->setFont(font());
    painter->drawText(r, Qt::AlignCenter | Qt::TextWordWrap, noticeText);
}

void CbGraphicsNotice::onActiveHideAnimation()
{
    hideAnimation->start(QAbstractAnimation::KeepWhenStopped);
}

void CbGraphicsNotice::onHideAnimotionFinish()
{
    emit sigFinished();
    hide();
}

void CbGraphicsNotice::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    event->accept();
    hide();
}
