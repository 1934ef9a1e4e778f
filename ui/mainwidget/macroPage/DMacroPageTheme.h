#pragma once

#include <QString>

class DMacroPage;

// The macro page's look: style sheets filled from the theme, fonts, and the
// toast's colours.
class DMacroPageTheme
{
public:
    explicit DMacroPageTheme(DMacroPage &page);

    void apply();

    // The record button's frame: %1 border, %2 border under the pointer.
    static QString recordFrameSheet(const QString &border, const QString &hoverBorder);
    // Frame, labels, radio buttons and line edits of one settings panel.
    static QString panelSheet(const QString &frameName, const QString &background, const QString &text,
                              const QString &checked, const QString &font);
    static QString lineEditSheet(const QString &selector, const QString &background, const QString &text,
                                 const QString &checked, const QString &font);
    static QString scrollBarSheet(const QString &pageColour);

private:
    DMacroPage &page;
};
