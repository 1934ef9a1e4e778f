#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

// The theme keys in record order: 65 colours, then the text font family.
#define THEME_COLOR_KEYS(X) \
    X(TextDefaultColor) \
    X(TextHoverColor) \
    X(TextCheckedColor) \
    X(AllBgColor) \
    X(AllThemeColor) \
    X(MainWidgetBgColor) \
    X(MainWidgetBorderColor) \
    X(MainWidgetTitleColorStart) \
    X(MainWidgetTitleColorStop) \
    X(HomeBgColor) \
    X(HomeScrollBarBgColor) \
    X(HomeDeviceItemBgColor) \
    X(HomeDeviceItemBorderColor) \
    X(HomeDeviceItemProductTextColor) \
    X(HomeDeviceItemNameTextColor) \
    X(MacroBorderColor) \
    X(MacroLeftBgColor) \
    X(MacroCenterBgColor) \
    X(MacroRightBgColor) \
    X(MacroListItemTextColor) \
    X(MacroListItemSelectedColor) \
    X(MacroListItemHoverColor) \
    X(DeviceBorderColor) \
    X(DeviceLeftBgColor) \
    X(DeviceCenterBgColor) \
    X(DeviceRightBgColor) \
    X(DeviceKeyClickedColor) \
    X(DeviceKeyHaveCustomColor) \
    X(DeviceLeftAreaItemHoverColor) \
    X(DeviceLeftAreaItemSelectedColor) \
    X(DeviceLeftAreaItemTextDefaultColor) \
    X(DeviceLeftAreaItemTextSelectedColor) \
    X(DeviceControlDefaultColor) \
    X(DeviceControlHoverColor) \
    X(DeviceListAreaDefaultBgColor) \
    X(DeviceListItemHoverBgColor) \
    X(DeviceListItemHorizontalBgColor) \
    X(DeviceColorToolSliderTextColor) \
    X(DeviceColorToolSliderTopColor) \
    X(DeviceColorToolSliderBottomColor) \
    X(DeviceBottomBgColor) \
    X(DeviceOnboardBgColor) \
    X(DeviceOnboardButColor) \
    X(DeviceOnboardButDefaultTextColor) \
    X(DeviceSoftkeyboardButColor) \
    X(DeviceSoftkeyboardButDefaultTextColor) \
    X(DeviceMouseBgColor) \
    X(DeviceMouseDrawLineColor) \
    X(DeviceMouseDrawEllipseColor) \
    X(DeviceMouseLeftKeyTextColor) \
    X(DeviceMouseDrawLineLeftKeyColor) \
    X(DeviceMouseDrawEllipseLeftKeyColor) \
    X(DeviceMouseDpiConfigItemHoverColor) \
    X(DeviceMouseDpiConfigItemSelectedColor) \
    X(SettingsBgColor) \
    X(SettingsBorderColor) \
    X(SettingsControlBorderColor) \
    X(SettingsControlDefaultColor) \
    X(SettingsControlHoverBgColor) \
    X(SettingsControlSelectedBgColor) \
    X(UpgradeBgColor) \
    X(UpgradeBorderColor) \
    X(UpgradeItemBorderColor) \
    X(UpgradeProgressBarTopColor) \
    X(UpgradeProgressBarBottomColor) \
    X(TextFont)

// The colour theme: one text per theme key. Colours are decimal components
// separated by commas ("30,30,30" or "30,30,30,128"), ready for "rgb(%1)"
// in a style sheet; TextFont is a font family. Copied by value by every
// themed widget when it builds its style sheets.
struct themeColorInfo
{
#define THEME_COLOR_FIELD(name) QString name;
    THEME_COLOR_KEYS(THEME_COLOR_FIELD)
#undef THEME_COLOR_FIELD

    static constexpr int fieldCount = 66;

    // Key names in record order.
    static QStringList keys();
    // Field by record position (0-based); null for an index out of range.
    QString *field(int index);
    const QString *field(int index) const;
    QString value(const QString &key) const;

    // A colour text ("r,g,b" or "r,g,b,a") read as a colour: the first three
    // components are red, green and blue, each bounded to 0-255; a missing
    // or unreadable one reads as 0. The alpha is the caller's.
    static QColor colourOf(const QString &text, int alpha = 255);
    // The fourth component, 0 when there is none.
    static int alphaOf(const QString &text);
};
