#include "widgets/TextMoveWidget.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPalette>
#include <QTimer>

namespace {
// A text wider than the strip swings this far past each of its ends, so
// that its first and last letters are seen clear of the edge.
constexpr int overswing = 10;
} // namespace

TextMoveWidget::TextMoveWidget(QWidget *parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);

    label = new QLabel(this);
    label->setAlignment(Qt::AlignVCenter);
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    label->setText(text);
    setForeground(foreground);
    setBackground(background);

    timer = new QTimer(this);
    timer->setInterval(interval);
    connect(timer, &QTimer::timeout, this, &TextMoveWidget::updatePos);
    timer->start();
}

TextMoveWidget::~TextMoveWidget()
{
    if (timer->isActive())
        timer->stop();
}

void TextMoveWidget::updatePos()
{
    if (mouseHoverStop && hovered)
        return;

    // Measured in the label's own font: its style sheet may draw the text
    // larger or bolder than the strip's font, and a text measured short
    // ran past the strip's far edge.
    const int textWidth = label->fontMetrics().horizontalAdvance(text);
    const int stripWidth = width();

    switch (moveStyle) {
    case MoveStyleBounce: {
        // The ends of the swing: a text that fits stays whole inside the
        // strip; a wider one swings past each end by the overswing.
        const bool fits = textWidth <= stripWidth;
        const int leftEnd = fits ? 0 : stripWidth - textWidth - overswing;
        const int rightEnd = fits ? stripWidth - textWidth : overswing;
        if (textX >= rightEnd)
            movingRight = false;
        else if (textX <= leftEnd)
            movingRight = true;
        // A step stops at the end it reaches rather than pass it; one that
        // starts beyond an end (the strip grew narrower) moves on by a step.
        textX = movingRight ? qMin(textX + step, qMax(textX, rightEnd)) : qMax(textX - step, qMin(textX, leftEnd));
        break;
    }
    case MoveStyleLeftToRight:
        if (textX > stripWidth)
            textX = -textWidth;
        textX += step;
        break;
    case MoveStyleRightToLeft:
        if (textX < -textWidth)
            textX = stripWidth;
        textX -= step;
        break;
    default:
        return;
    }
    label->move(textX, textY);
}

void TextMoveWidget::setText(const QString &newText)
{
    text = newText;
    label->setText(text);
    // Sized to the text every time: a label kept at its first size would cut
    // off a longer text.
    label->adjustSize();
    switch (moveStyle) {
    case MoveStyleBounce:
        textX = 0;
        break;
    case MoveStyleLeftToRight:
        textX = -label->width();
        break;
    case MoveStyleRightToLeft:
        textX = width();
        break;
    }
}

void TextMoveWidget::setTextFont(const QString &textFont, int textFontSize)
{
    setFont(QFont(textFont, textFontSize));
    label->setStyleSheet(QStringLiteral("font: bold %2pt \"%1\"").arg(textFont).arg(textFontSize));
    label->adjustSize();
}

void TextMoveWidget::setStep(int newStep)
{
    step = newStep;
}

void TextMoveWidget::setInterval(int newInterval)
{
    interval = newInterval;
    timer->setInterval(interval);
}

void TextMoveWidget::setMouseHoverStop(bool stop)
{
    mouseHoverStop = stop;
}

void TextMoveWidget::setForeground(const QColor &colour)
{
    foreground = colour;
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, foreground);
    label->setPalette(pal);
}

void TextMoveWidget::setBackground(const QColor &colour)
{
    background = colour;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, background);
    setPalette(pal);
}

void TextMoveWidget::setMoveStyle(TextMoveWidget::MoveStyle style)
{
    moveStyle = style;
}

void TextMoveWidget::resizeEvent(QResizeEvent *event)
{
    textY = (height() - QFontMetrics(font()).height()) / 2;
    QWidget::resizeEvent(event);
}

void TextMoveWidget::setLabelUnderline(bool underline)
{
    QFont labelFont = label->font();
    labelFont.setUnderline(underline);
    label->setFont(labelFont);
}

void TextMoveWidget::enterEvent(QEvent *event)
{
    hovered = true;
    if (mouseHoverStop) {
        setLabelUnderline(true);
        setCursor(Qt::PointingHandCursor);
    }
    QWidget::enterEvent(event);
}

void TextMoveWidget::leaveEvent(QEvent *event)
{
    hovered = false;
    if (mouseHoverStop) {
        setLabelUnderline(false);
        setCursor(Qt::ArrowCursor);
    }
    QWidget::leaveEvent(event);
}
