/*
 * Declares the scene-item notice behind CbNoticeInterface's three showNotice forms, along with its
 * look setters and the sigFinished signal raised when the fade ends. The animation and the opacity
 * effect are children of the item and are deleted with it.
 */
#pragma once

#include "widgets/CbNoticeInterface.h"

#include <QColor>
#include <QGraphicsWidget>

class QGraphicsOpacityEffect;
class QPropertyAnimation;

// The toast as an item of a graphics scene, for views built on one. Held
// holdTime ms, then faded over one second; noticeStyle chooses its outline.
class CbGraphicsNotice : public QGraphicsWidget, public CbNoticeInterface
{
    Q_OBJECT
public:
    static constexpr int fadeMs = 1000;

    explicit CbGraphicsNotice(QGraphicsItem *parent = nullptr);

    void showNotice() override;
    void showNotice(const QString &text) override;
    void showNotice(const QString &text, const QPoint &centre) override;

    void setNoticeHeight(int height);
    void setBackground(const QColor &colour);
    void setTextPixelSize(int pixelSize);
    int textWidth() const;
    QPointF getCentrePoint() const { return centrePoint; }
    // Exposes the effect the fade animates, so a caller can read or set the opacity directly.
    QGraphicsOpacityEffect *getOpacityEffect() const { return opacityEffect; }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

signals:
    void sigFinished();

public slots:
    void onActiveHideAnimation();
    void onHideAnimotionFinish();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;

private:
    int noticeHeight = 40;
    int holdTime = 1300;
    QColor foreground = QColor(254, 254, 254, 255);
    // An alpha of 160 out of 255 leaves the box translucent, while the text colour is opaque.
    QColor background = QColor(25, 25, 25, 160);
    QPointF centrePoint;
    QString noticeText;
    QPropertyAnimation *hideAnimation = nullptr;
    QGraphicsOpacityEffect *opacityEffect = nullptr;

    void placeText(const QString &text, const QPointF &centre);
};
