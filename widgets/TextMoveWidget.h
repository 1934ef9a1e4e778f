#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class QLabel;
class QTimer;

// A one-line marquee: a timer moves a label sideways inside a strip of fixed
// colours, so that a text wider than its place can still be read whole.
class TextMoveWidget : public QWidget
{
    Q_OBJECT
public:
    // A fixed underlying type: a style read from elsewhere may hold any
    // number, and such a value must stay a valid (if unknown) style.
    enum MoveStyle : int {
        MoveStyleBounce = 0,
        MoveStyleLeftToRight = 1,
        MoveStyleRightToLeft = 2,
    };
    Q_ENUM(MoveStyle)

    explicit TextMoveWidget(QWidget *parent = nullptr);
    ~TextMoveWidget() override;

    QString getText() const { return text; }
    int getStep() const { return step; }
    int getInterval() const { return interval; }
    bool getMouseHoverStop() const { return mouseHoverStop; }
    QColor getForeground() const { return foreground; }
    QColor getBackground() const { return background; }
    MoveStyle getMoveStyle() const { return moveStyle; }
    int getTextX() const { return textX; }
    int getTextY() const { return textY; }

public slots:
    void updatePos();
    void setText(const QString &text);
    void setTextFont(const QString &textFont, int textFontSize);
    void setStep(int step);
    void setInterval(int interval);
    void setMouseHoverStop(bool mouseHoverStop);
    void setForeground(const QColor &foreground);
    void setBackground(const QColor &background);
    void setMoveStyle(TextMoveWidget::MoveStyle moveStyle);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void setLabelUnderline(bool underline);

    QString text = QStringLiteral("0123456789");
    int step = 2;
    int interval = 20;
    bool mouseHoverStop = false;
    QColor foreground = QColor(100, 184, 255, 255);
    QColor background = QColor(22, 22, 22, 255);
    MoveStyle moveStyle = MoveStyleBounce;
    bool hovered = false;
    bool movingRight = true;
    int textX = 0;
    int textY = 0;
    QLabel *label = nullptr;
    QTimer *timer = nullptr;
};
