#pragma once

#include "widgets/CbNoticeInterface.h"

#include <QColor>
#include <QWidget>

class QGraphicsOpacityEffect;
class QPropertyAnimation;

// The toast of a page or dialog: a dark rounded box with a centred text,
// fully visible for holdTime ms, then faded out over fadeTime ms and
// hidden. A new text restarts the whole run; a click hides it at once.
class CbNotice : public QWidget, public CbNoticeInterface
{
    Q_OBJECT
public:
    explicit CbNotice(QWidget *parent = nullptr);

    void showNotice() override;
    void showNotice(const QString &text) override;
    void showNotice(const QString &text, const QPoint &centre) override;

    void setTextPixelSize(int pixelSize);
    void setNoticeHeight(int height);
    int getNoticeHeight() const { return noticeHeight; }
    void setFadeTime(int ms) { fadeTimeMs = ms; }
    void setHoldTime(int ms) { holdTime = ms; }
    int fadeTime() const { return fadeTimeMs; }
    int getHoldTime() const { return holdTime; }
    int textWidth() const;
    void setForeground(const QColor &colour);
    void setBackground(const QColor &colour);
    void setTextFont(const QFont &font);
    QColor getForeground() const { return foreground; }
    QColor getBackground() const { return background; }
    QPoint getCentrePoint() const { return centrePoint; }
    QString getNoticeText() const { return noticeText; }
    QGraphicsOpacityEffect *getOpacityEffect() const { return opacityEffect; }

    // Corner radius of the box for a toast of the given height.
    static int cornerRadius(int noticeHeight);
    // Restarts a toast's opacity run: opaque for holdMs, then a linear fade
    // over fadeMs (none when 0).
    static void startFade(QPropertyAnimation *animation, int holdMs, int fadeMs);

signals:
    void sigFinished();

public slots:
    void onActiveHideAnimation();
    void onHideAnimotionFinish();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    int noticeHeight = 40;
    int holdTime = 1300;
    int fadeTimeMs = 1000;
    QColor foreground = QColor(255, 49, 53, 255);
    QColor background = QColor(25, 25, 25, 200);
    QPoint centrePoint;
    QString noticeText;
    QPropertyAnimation *hideAnimation = nullptr;
    QGraphicsOpacityEffect *opacityEffect = nullptr;

    void placeText(const QString &text, const QPoint &centre, bool fixSize);
    void startRun();
};
