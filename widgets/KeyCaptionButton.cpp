/*
 * Paints a push button as QPushButton does, but in the caption's own text direction, so key names
 * keep their order in right-to-left applications.
 */
#include "widgets/KeyCaptionButton.h"

#include "widgets/KeyCaption.h"

#include <QStyleOptionButton>
#include <QStylePainter>

KeyCaptionButton::KeyCaptionButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
}

// As QPushButton paints, with the painter in the caption's direction.
void KeyCaptionButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.setLayoutDirection(KeyCaption::directionOf(option.text));
    painter.drawControl(QStyle::CE_PushButton, option);
}
