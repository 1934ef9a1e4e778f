#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

struct themeColorInfo;

// The style-sheet texts of the device page's own form and the colours of its
// side-menu buttons, built from a theme record. The page sets them; keeping
// the texts here keeps the page's code about which widget gets what.
class DDevicePageTheme
{
public:
    enum Sheet {
        ListArea,
        ScrollArea,           // by object name
        Contents,             // scrollAreaWidgetContents
        ContentsNamed,        // the other two contents widgets, by object name
        ProfileNameLabel,
        Label2,
        Tip,
        LeftColumn,
        PlainBackground,      // by object name
        TitleBar,
        TabButton,
        CheckBox,
        ThinScrollBar,
        ListScrollHandle,     // follows ThinScrollBar: a handle a user can see
        GroupTitle,
        Underline,
        EditPage,
        LineEdit,
        BorderedButton0,
        BorderedButton8,
        ComboBox,
        RoundedPushButton,
        RoundedToolButton,
    };

    // The colours a side-menu button paints with.
    struct SideMenuColors
    {
        QColor selectedBackground;
        QColor hoverBackground;
        QColor normalBackground;
        QColor textColor;
        QColor selectedTextColor;
        QString fontFamily;
    };

    // The template with "<name>" put in for sheets that name their object.
    static QString sheetTemplate(Sheet sheet, const QString &objectName = QString());
    // The template filled: the first value replaces every "%1", the second
    // every "%2", and so on. Colour values go in as they stand.
    static QString sheet(Sheet sheet, const QStringList &values, const QString &objectName = QString());
    static QString fill(const QString &text, const QStringList &values);


    static SideMenuColors sideMenuColors(const themeColorInfo &theme, bool bgImageUsing);
};
