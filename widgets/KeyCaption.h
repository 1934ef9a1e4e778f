#pragma once

#include <QString>
#include <Qt>

// Key names and key combinations ("L_CTRL+A", "(9", "[{", "+=") read left
// to right in every language. Qt draws a button's text in the
// application's direction: right to left, the bidirectional algorithm
// would mirror the brackets and move a "+" or "=" at an end to the other
// end. (Labels and text boxes already take their text's own direction.)
class KeyCaption
{
public:
    // The direction to draw caption in: its own. A key name has only left
    // to right letters, or none ("(9"); a name translated into a right to
    // left language keeps that direction.
    static Qt::LayoutDirection directionOf(const QString &caption);
};
