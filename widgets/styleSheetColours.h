#pragma once

#include <QString>

// Theme colours are component lists ("30,30,30" or, with the background
// image on, "30,30,30,128" where the last is an alpha of 0-255) that sheets
// drop into "rgb(%1)", and some rules add an alpha of their own
// ("rgba(%1, 130)"). The style engine warns about and misreads what that
// gives: it wants rgb() for three components and rgba() for four, and it
// reads an alpha of 0 or 1 as a fraction, so "30,30,30,1" would turn opaque.
// normalise() rewrites every colour function of a sheet to the form the
// engine reads as meant: three components give rgb(), four give rgba() with
// the alpha as a 0-255 count, five (a theme alpha plus the rule's own) keep
// the rule's alpha.
namespace styleSheetColours {

QString normalise(const QString &sheet);

// "r,g,b" or "r,g,b,a" as the colour function that reads as meant.
QString colour(const QString &components);

// The rules that give a combo box's pop-up list the closed box's colours:
// its rows on the box's background in the box's text colour, the row under
// the pointer or keys on the theme's accent. The list is a window of its
// own, so its colours are opaque whatever alpha the theme gives the box.
QString comboPopup(const QString &background, const QString &text, const QString &accent);

// The colour of a caption the user cannot use: its text colour taken
// halfway to the background it stands on ("r,g,b", opaque). It reads, but
// stands out less than the captions beside it that can be used. An alpha
// would not do: a disabled text is drawn from the palette, which ignores it.
QString faded(const QString &text, const QString &background);

} // namespace styleSheetColours
