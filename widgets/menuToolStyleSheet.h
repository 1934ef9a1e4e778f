#pragma once

#include <QString>

class QWidget;

// The themed style sheet shared by the pop-up menus: their labels take the
// text colour, background and font of the page that opens them, with hover
// and pressed backgrounds as the only click feedback.
class menuToolStyleSheet
{
public:
    // Colours are theme texts ("r,g,b" or "r,g,b,a"), put in as they stand.
    static QString build(const QString &textColour, const QString &background,
                         const QString &hoverBackground, const QString &pressedBackground,
                         const QString &fontFamily);

    // Replaces the menu's form sheet with the themed one.
    static void apply(QWidget *menu, const QString &textColour, const QString &background,
                      const QString &hoverBackground, const QString &pressedBackground,
                      const QString &fontFamily);
};
