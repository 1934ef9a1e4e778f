/*
 * Fills one label style template with theme colours and a font family. It then sets the result on
 * a menu widget, so every label inside the menu takes it.
 */
#include "widgets/menuToolStyleSheet.h"

#include <QWidget>

QString menuToolStyleSheet::build(const QString &textColour, const QString &background,
                                  const QString &hoverBackground, const QString &pressedBackground,
                                  const QString &fontFamily)
{
    // The placeholders follow argument order: %1 text, %2 background, %3 hover, %4 pressed, %5
    // font. The multi-argument arg() fills all five in one pass, so a value containing a marker
    // like %2 is not expanded again.
    return QStringLiteral("QLabel{\tcolor:rgb(%1);\tfont: bold 12pt \"%5\";\tbackground-color:rgb(%2);}"
                          "\tQLabel:hover{\tbackground-color:rgb(%3);}"
                          "\tQLabel:pressed{\tbackground-color:rgb(%4);}")
        .arg(textColour, background, hoverBackground, pressedBackground, fontFamily);
}

void menuToolStyleSheet::apply(QWidget *menu, const QString &textColour, const QString &background,
                               const QString &hoverBackground, const QString &pressedBackground,
                               const QString &fontFamily)
{
    // Clearing first makes the labels, already styled by the form's sheet,
    // drop their cached rules; a direct replacement leaves them unchanged.
    menu->setStyleSheet(QString());
    menu->setStyleSheet(build(textColour, background, hoverBackground, pressedBackground, fontFamily));
}
