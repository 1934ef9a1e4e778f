/*
 * Shows a short text in a rounded box centred on a point, holds it opaque, then fades it out and
 * hides it. With a parent it draws inside that parent; without one it is a frameless translucent
 * tool window placed on the primary screen. Each showNotice overload goes through placeText, which
 * sizes and moves the box, then through startRun, which restarts the one opacity animation on a
 * graphics opacity effect. When that animation finishes, sigFinished is emitted and the box hides.
 */
#include "widgets/CbNotice.h"

#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScreen>

namespace {

// Two thirds down the screen, centred, for a toast that is its own window.
QPoint screenNoticePoint()
{
    // With no primary screen the point stays (0, 0).
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    const QSize size = screen->size();
    return screen->virtualGeometry().topLeft() + QPoint(size.width() / 2, size.height() * 2 / 3);
}

} // namespace

CbNotice::CbNotice(QWidget *parent)
    : QWidget(parent)
{
    if (parent) {
        // Only the constructor sets the stored centre, from the parent's size at that moment, so a
        // later resize of the parent does not move it.
        centrePoint = QPoint(parent->width() / 2, parent->height() * 2 / 3);
    } else {
        centrePoint = screenNoticePoint();
        setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
        setAttribute(Qt::WA_TranslucentBackground);
    }

    opacityEffect = new QGraphicsOpacityEffect(this);
    QFont f;
    f.setFamily(QStringLiteral("Microsoft YaHei"));
    setFont(f);
    setTextPixelSize(20);
    setGraphicsEffect(opacityEffect);
    opacityEffect->setOpacity(1.0);

    // One animation serves every run; startFade gives it new values each time.
    hideAnimation = new QPropertyAnimation(opacityEffect, "opacity", this);
    hideAnimation->setEasingCurve(QEasingCurve::Linear);
    connect(hideAnimation, &QPropertyAnimation::finished, this, &CbNotice::onHideAnimotionFinish);
    hide();
}

void CbNotice::showNotice()
{
    placeText(noticeText, centrePoint, false);
}

void CbNotice::showNotice(const QString &text)
{
    placeText(text, centrePoint, true);
}

void CbNotice::showNotice(const QString &text, const QPoint &centre)
{
    placeText(text, centre.isNull() ? centrePoint : centre, true);
}

void CbNotice::placeText(const QString &text, const QPoint &centre, bool fixSize)
{
    // Hiding first makes each call a fresh run, even while an earlier one is still fading.
    hide();
    noticeText = text;
    // The box is 36 px wider than the text: a 200 px text at the default height gives 236 x 40,
    // and a centre of (400, 300) puts its top-left at (282, 280).
    const QSize size(textWidth() + 36, noticeHeight);
    if (fixSize)
        setFixedSize(size);
    else
        resize(size);
    move(centre.x() - width() / 2, centre.y() - height() / 2);
    startRun();
}

void CbNotice::startRun()
{
    // Stopped before the opacity is reset, so a running fade cannot write over the new value.
    hideAnimation->stop();
    show();
    raise();
    activateWindow();
    opacityEffect->setOpacity(1.0);
    startFade(hideAnimation, holdTime, fadeTimeMs);
    update();
}

void CbNotice::startFade(QPropertyAnimation *animation, int holdMs, int fadeMs)
{
    // The effect clamps the opacity to 1, so the part of the run above 1
    // is the hold and the rest the fade.
    animation->setStartValue(fadeMs / 1000.0 + holdMs / 1000.0);
    // With the default 1300 ms hold and 1000 ms fade, the value runs from 2.3 to 0 over 2300 ms,
    // losing 0.001 per ms, and drops below 1 after 1300 ms.
    animation->setDuration(holdMs + fadeMs);
    animation->setEndValue(fadeMs > 0 ? 0.0 : 1.0);
    animation->start(QAbstractAnimation::KeepWhenStopped);
}

void CbNotice::setTextPixelSize(int pixelSize)
{
    QFont f = font();
    f.setPixelSize(pixelSize);
    setFont(f);
    update();
}

void CbNotice::setNoticeHeight(int height)
{
    noticeHeight = height;
    resize(width(), noticeHeight);
    update();
}

int CbNotice::textWidth() const
{
    return fontMetrics().horizontalAdvance(noticeText);
}

void CbNotice::setForeground(const QColor &colour)
{
    foreground = colour;
    update();
}

void CbNotice::setBackground(const QColor &colour)
{
    background = colour;
    update();
}

void CbNotice::setTextFont(const QFont &f)
{
    setFont(f);
}

int CbNotice::cornerRadius(int height)
{
    // The default height of 40 gets a radius of 22.
    if (height >= 38)
        return 22;
    if (height >= 25)
        return 12;
    return 3;
}

void CbNotice::onActiveHideAnimation()
{
    hideAnimation->start(QAbstractAnimation::KeepWhenStopped);
}

void CbNotice::onHideAnimotionFinish()
{
    emit sigFinished();
    hide();
}

void CbNotice::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The radius follows noticeHeight, not the widget's current height.
    const int radius = cornerRadius(noticeHeight);
    painter.setPen(Qt::NoPen);
    painter.setBrush(background);
    painter.drawRoundedRect(QRect(0, 0, width(), height()), radius, radius);
    painter.setPen(foreground);
    painter.setFont(font());
    painter.drawText(QRect(0, 0, width(), height()), Qt::AlignCenter | Qt::TextWordWrap, noticeText);
}

void CbNotice::mousePressEvent(QMouseEvent *event)
{
    // Presses away from the left edge also reach the owner below.
    if (event->pos().x() > 5)
        QWidget::mousePressEvent(event);
    hide();
}
