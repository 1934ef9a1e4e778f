/*
 * Wraps a button's caption into lines with QTextLayout and turns those lines into sizes and
 * painted text. wrapped does the breaking. narrowest wraps at width 1 to find the widest
 * unbreakable piece. sizeForWidth and narrowestSize take besideCaption off a width to get the
 * caption's room, then ask the style for the whole button's size. paint puts the wrapped caption
 * into a style option the caller has filled and draws it.
 */
#include "widgets/CaptionWrap.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextLayout>

QString CaptionWrap::wrapped(const QString &text, const QWidget *widget, int width)
{
    // A caption that already fits on one line comes back unchanged, so the common case builds no
    // layout.
    if (text.isEmpty() || widget->fontMetrics().horizontalAdvance(text) <= width)
        return text;
    QStringList lines;
    // Breaks only where the language allows one; a piece wider than the
    // line keeps a line of its own.
    QTextLayout layout(text, widget->font(), const_cast<QWidget *>(widget));
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // A room of zero or less is laid out at 1 pixel, which leaves one unbreakable piece on
        // each line instead of failing.
        line.setLineWidth(qMax(1, width));
        // Trimming drops the blank a line keeps at its end where it broke; a line of blanks alone
        // becomes empty and is removed below.
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    lines.removeAll(QString());
    return lines.join(QLatin1Char('\n'));
}

int CaptionWrap::narrowest(const QString &text, const QWidget *widget)
{
    // Wrapped to nothing, each line holds one unbreakable piece.
    int widest = 0;
    for (const QString &piece : wrapped(text, widget, 1).split(QLatin1Char('\n')))
        widest = qMax(widest, widget->fontMetrics().horizontalAdvance(piece));
    return widest;
}

QSize CaptionWrap::buttonSize(const QAbstractButton *button, const QStyleOptionButton &option, int contentsType,
                              const QSize &captionSize)
{
    return button->style()->sizeFromContents(QStyle::ContentsType(contentsType), &option, captionSize, button);
}

int CaptionWrap::besideCaption(const QAbstractButton *button)
{
    // What the button asks for beyond its one-line caption: at the width it
    // asks for, the caption takes one line.
    return button->sizeHint().width() - button->fontMetrics().horizontalAdvance(button->text());
}

QSize CaptionWrap::sizeForWidth(const QAbstractButton *button, const QStyleOptionButton &option, int contentsType,
                                int width)
{
    // For example, a hint of 120 px with an 80 px one-line caption gives 40 px beside it, so a
    // width of 100 leaves 60 px for the caption.
    const int room = width - besideCaption(button);
    const QString lines = wrapped(button->text(), button, room);
    const QSize caption = button->fontMetrics().size(Qt::TextShowMnemonic, lines);
    return buttonSize(button, option, contentsType, caption);
}

QSize CaptionWrap::narrowestSize(const QAbstractButton *button, const QStyleOptionButton &option, int contentsType)
{
    const int width = besideCaption(button) + narrowest(button->text(), button);
    return QSize(width, sizeForWidth(button, option, contentsType, width).height());
}

QString CaptionWrap::shownCaption(const QAbstractButton *button, const QStyleOptionButton &option, int contentsType)
{
    return wrapped(button->text(), button, button->width() - besideCaption(button));
}

void CaptionWrap::paint(QAbstractButton *button, QStyleOptionButton &option, int contentsType, int controlElement)
{
    // The option must already be filled for this button; only its text is replaced, and that
    // change stays in the caller's option.
    option.text = shownCaption(button, option, contentsType);
    QStylePainter painter(button);
    painter.drawControl(QStyle::ControlElement(controlElement), option);
}
