#pragma once

#include <QSize>
#include <QString>

class QAbstractButton;
class QStyleOptionButton;
class QWidget;

// Breaks an option's caption into lines that fit the room beside its
// indicator, where the language allows a break (between words, or between
// the characters of scripts written without spaces). A piece that cannot
// be broken keeps its own line.
class CaptionWrap
{
public:
    // The caption with a line feed at every break it needs to fit width, in
    // the widget's font at its resolution.
    static QString wrapped(const QString &text, const QWidget *widget, int width);
    // The narrowest width that needs no piece cut: its widest unbreakable piece.
    static int narrowest(const QString &text, const QWidget *widget);

    // What an option button (radio or check box) needs around its caption:
    // the button's size for a caption of the given size, from its style.
    static QSize buttonSize(const QAbstractButton *button, const QStyleOptionButton &option, int contentsType,
                            const QSize &captionSize);
    // Pixels the indicator and its gap take beside the caption.
    static int besideCaption(const QAbstractButton *button);
    // The button's size when it is width wide, its caption wrapped to fit.
    static QSize sizeForWidth(const QAbstractButton *button, const QStyleOptionButton &option, int contentsType,
                              int width);
    // The button at its narrowest: no unbreakable piece of the caption cut.
    static QSize narrowestSize(const QAbstractButton *button, const QStyleOptionButton &option, int contentsType);
    // The caption as the button draws it at its present width.
    static QString shownCaption(const QAbstractButton *button, const QStyleOptionButton &option, int contentsType);
    // Paints the button as its style does, with the caption as shown.
    static void paint(QAbstractButton *button, QStyleOptionButton &option, int contentsType, int controlElement);
};
