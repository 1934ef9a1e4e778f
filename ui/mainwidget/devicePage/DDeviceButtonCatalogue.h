#pragma once

#include <QString>
#include <QVector>

class CustomButton;
class Ui_DDevicePage;

// The device page's four side menus: for every self-painted menu button its
// id in the page's button group, its caption and its default ("Def") icon.
// Captions are translated in the page's own context, "DDevicePage", so the
// page, its form and these menus share one set of translations.
class DDeviceButtonCatalogue
{
public:
    enum Menu { KeyFunctions, KeyboardLight, SideLight, ScrollAndLogoLight };

    struct Entry
    {
        int groupId;
        CustomButton *Ui_DDevicePage::*button;
        const char *caption;
        const char *iconPath;
    };

    // Rows in group-id order (not the order the buttons stand on screen).
    static const QVector<Entry> &entries(Menu menu);
    static CustomButton *button(const Ui_DDevicePage &form, const Entry &entry);
    static QString caption(const Entry &entry);

    // Puts caption and default icon on every button of one menu and leaves
    // them all unselected; a caller that wants a choice shown selects it after.
    static void resetButtons(Ui_DDevicePage &form, Menu menu);
    static void resetKeyButtons(Ui_DDevicePage &form);
    static void resetLedButtons(Ui_DDevicePage &form);
    static void resetSideLedButtons(Ui_DDevicePage &form);
    static void resetScrollAndLogoLedButtons(Ui_DDevicePage &form);

    // All four menus, then the tool tips of the profile list's two buttons.
    static void setButtonTexts(Ui_DDevicePage &form);
};
