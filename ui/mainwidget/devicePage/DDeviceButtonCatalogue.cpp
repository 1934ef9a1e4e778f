/*
 * Tables for the device page's four button menus: key functions, keyboard light, side light, and
 * scroll-and-logo light. Each row holds a number, a member pointer to one of the form's buttons,
 * an untranslated caption and a default icon resource. entries picks the table for a menu, button
 * applies a row's member pointer to a given form, and caption translates at call time, so calling
 * the reset functions again after a language change gives the new texts. resetButtons puts the
 * default icon and caption back on each button of a menu, then clears their selection.
 * setButtonTexts does this for all four menus and also sets the import and add tooltips.
 */
#include "ui/mainwidget/devicePage/DDeviceButtonCatalogue.h"

#include "ui_DDevicePage.h"
#include "widgets/CustomButton.h"

#include <QCoreApplication>

namespace {

// Must be the same context each row passes to QT_TRANSLATE_NOOP, since the translation is looked
// up by context and source text together.
const char *const kContext = "DDevicePage";

using E = DDeviceButtonCatalogue::Entry;
using U = Ui_DDevicePage;

// QT_TRANSLATE_NOOP only marks the caption for the translation tools and stores the untranslated
// text; caption() translates it. In each table the row numbers run from 0 in table order.
const QVector<E> kKeyFunctions = {
    {0, &U::toolButton_Default, QT_TRANSLATE_NOOP("DDevicePage", "Default"), ":/images/device/defaultDef.png"},
    {1, &U::toolButton_Macro, QT_TRANSLATE_NOOP("DDevicePage", "Macro"), ":/images/device/macroDef.png"},
    {2, &U::toolButton_RemapKey, QT_TRANSLATE_NOOP("DDevicePage", "Remap key"), ":/images/device/RemapKeyDef.png"},
    {3, &U::toolButton_Mouse, QT_TRANSLATE_NOOP("DDevicePage", "Mouse"), ":/images/device/mouseDef.png"},
    {4, &U::toolButton_Text, QT_TRANSLATE_NOOP("DDevicePage", "Text"), ":/images/device/textDef.png"},
    {5, &U::toolButton_Disable, QT_TRANSLATE_NOOP("DDevicePage", "Disable"), ":/images/device/disableDef.png"},
    {6, &U::toolButton_Multimedia, QT_TRANSLATE_NOOP("DDevicePage", "Multimedia"), ":/images/device/multimediaDef.png"},
    {7, &U::toolButton_CombinationKey, QT_TRANSLATE_NOOP("DDevicePage", "key combination"), ":/images/device/combinationKeyDef.png"},
    {8, &U::toolButton_OpenApp, QT_TRANSLATE_NOOP("DDevicePage", "Launch application"), ":/images/device/openAppDef.png"},
    {9, &U::toolButton_Shortcuts, QT_TRANSLATE_NOOP("DDevicePage", "Shortcuts"), ":/images/device/ShortcutsDef.png"},
    {10, &U::toolButton_SwitchProfile, QT_TRANSLATE_NOOP("DDevicePage", "Switch profile"), ":/images/device/SwitchProfileDef.png"},
};

// Eighteen rows, numbered 0 to 17.
const QVector<E> kKeyboardLight = {
    {0, &U::toolButton_Static, QT_TRANSLATE_NOOP("DDevicePage", "Static"), ":/images/deviceLed/StaticDef.png"},
    {1, &U::toolButton_Neon, QT_TRANSLATE_NOOP("DDevicePage", "Neon"), ":/images/deviceLed/NeonDef.png"},
    {2, &U::toolButton_Breath, QT_TRANSLATE_NOOP("DDevicePage", "Breath"), ":/images/deviceLed/BreathDef.png"},
    {3, &U::toolButton_Wave, QT_TRANSLATE_NOOP("DDevicePage", "Wave"), ":/images/deviceLed/WaveDef.png"},
    {4, &U::toolButton_Twinkle, QT_TRANSLATE_NOOP("DDevicePage", "Twinkle"), ":/images/deviceLed/TwinkleDef.png"},
    {5, &U::toolButton_Snack, QT_TRANSLATE_NOOP("DDevicePage", "Snack"), ":/images/deviceLed/SnackDef.png"},
    {6, &U::toolButton_Radar, QT_TRANSLATE_NOOP("DDevicePage", "Radar"), ":/images/deviceLed/RadarDef.png"},
    {7, &U::toolButton_Aurora, QT_TRANSLATE_NOOP("DDevicePage", "Aurora"), ":/images/deviceLed/AuroraDef.png"},
    {8, &U::toolButton_Ripple, QT_TRANSLATE_NOOP("DDevicePage", "Ripple"), ":/images/deviceLed/RippleDef.png"},
    {9, &U::toolButton_SpeedRespond, QT_TRANSLATE_NOOP("DDevicePage", "Speed Respond"), ":/images/deviceLed/SpeedRespondDef.png"},
    {10, &U::toolButton_Reactive, QT_TRANSLATE_NOOP("DDevicePage", "Reactive"), ":/images/deviceLed/ReactiveDef.png"},
    {11, &U::toolButton_CustomLed, QT_TRANSLATE_NOOP("DDevicePage", "Custom"), ":/images/deviceLed/CustomLedDef.png"},
    {12, &U::toolButton_Cross, QT_TRANSLATE_NOOP("DDevicePage", "Cross"), ":/images/deviceLed/CrossDef.png"},
    {13, &U::toolButton_MouseDPI, QT_TRANSLATE_NOOP("DDevicePage", "DPI"), ":/images/deviceLed/DpiDef.png"},
    {14, &U::toolButton_MusicalRhythm, QT_TRANSLATE_NOOP("DDevicePage", "Musical Rhythm"), ":/images/deviceLed/MusicalRhythmDef.png"},
    {15, &U::toolButton_AutoRipple, QT_TRANSLATE_NOOP("DDevicePage", "Auto Ripple"), ":/images/deviceLed/AutoRippleDef.png"},
    {16, &U::toolButton_Striation, QT_TRANSLATE_NOOP("DDevicePage", "Striation"), ":/images/deviceLed/StriationDef.png"},
    {17, &U::toolButton_Fireworks, QT_TRANSLATE_NOOP("DDevicePage", "Fireworks"), ":/images/deviceLed/FireworksDef.png"},
};

// Static, neon, breath and wave use the same icons as the keyboard light rows but point at the
// side buttons.
const QVector<E> kSideLight = {
    {0, &U::toolButton_SideStatic, QT_TRANSLATE_NOOP("DDevicePage", "Static"), ":/images/deviceLed/StaticDef.png"},
    {1, &U::toolButton_SideNeon, QT_TRANSLATE_NOOP("DDevicePage", "Neon"), ":/images/deviceLed/NeonDef.png"},
    {2, &U::toolButton_SideBreath, QT_TRANSLATE_NOOP("DDevicePage", "Breath"), ":/images/deviceLed/BreathDef.png"},
    {3, &U::toolButton_SideWave, QT_TRANSLATE_NOOP("DDevicePage", "Wave"), ":/images/deviceLed/WaveDef.png"},
    {4, &U::toolButton_SideCollision, QT_TRANSLATE_NOOP("DDevicePage", "Collision"), ":/images/deviceLed/CollisionDef.png"},
};

// Four rows; the DPI row uses the same icon as the keyboard light DPI row.
const QVector<E> kScrollAndLogoLight = {
    {0, &U::toolButton_MouseScrollAndLogoStatic, QT_TRANSLATE_NOOP("DDevicePage", "Static"), ":/images/deviceLed/StaticDef.png"},
    {1, &U::toolButton_MouseScrollAndLogoNeon, QT_TRANSLATE_NOOP("DDevicePage", "Neon"), ":/images/deviceLed/NeonDef.png"},
    {2, &U::toolButton_MouseScrollAndLogoBreath, QT_TRANSLATE_NOOP("DDevicePage", "Breath"), ":/images/deviceLed/BreathDef.png"},
    {3, &U::toolButton_MouseScrollAndLogoDPI, QT_TRANSLATE_NOOP("DDevicePage", "DPI"), ":/images/deviceLed/DpiDef.png"},
};

} // namespace

// ScrollAndLogoLight breaks out to the return below, and so does any value outside the enum, so
// every call returns a reference to one of the file's static tables.
const QVector<DDeviceButtonCatalogue::Entry> &DDeviceButtonCatalogue::entries(Menu menu)
{
    switch (menu) {
    case KeyFunctions:
        return kKeyFunctions;
    case KeyboardLight:
        return kKeyboardLight;
    case SideLight:
        return kSideLight;
    case ScrollAndLogoLight:
        break;
    }
    return kScrollAndLogoLight;
}

CustomButton *DDeviceButtonCatalogue::button(const Ui_DDevicePage &form, const Entry &entry)
{
    // Applies the row's pointer to a member of Ui_DDevicePage to this form, which gives the button
    // that form holds for the row.
    return form.*(entry.button);
}

QString DDeviceButtonCatalogue::caption(const Entry &entry)
{
    // Translated again on every call, so the result follows the language installed at that moment.
    return QCoreApplication::translate(kContext, entry.caption);
}

void DDeviceButtonCatalogue::resetButtons(Ui_DDevicePage &form, Menu menu)
{
    const QVector<Entry> &rows = entries(menu);
    // Every button in the menu gets its icon and caption back before any selection is cleared in
    // the next loop.
    for (const Entry &row : rows)
        button(form, row)->setIconAndText(QString::fromLatin1(row.iconPath), caption(row));
    for (const Entry &row : rows)
        button(form, row)->setSelected(false);
}

void DDeviceButtonCatalogue::resetKeyButtons(Ui_DDevicePage &form)
{
    resetButtons(form, KeyFunctions);
}

void DDeviceButtonCatalogue::resetLedButtons(Ui_DDevicePage &form)
{
    resetButtons(form, KeyboardLight);
}

void DDeviceButtonCatalogue::resetSideLedButtons(Ui_DDevicePage &form)
{
    resetButtons(form, SideLight);
}

void DDeviceButtonCatalogue::resetScrollAndLogoLedButtons(Ui_DDevicePage &form)
{
    resetButtons(form, ScrollAndLogoLight);
}

// Each menu's buttons get their default icons, translated captions and cleared selection.
void DDeviceButtonCatalogue::setButtonTexts(Ui_DDevicePage &form)
{
    resetKeyButtons(form);
    resetLedButtons(form);
    resetSideLedButtons(form);
    resetScrollAndLogoLedButtons(form);
    // The tooltips are looked up in the same context as the captions.
    form.pushButton_Import->setToolTip(QCoreApplication::translate(kContext, "Import"));
    form.pushButton_Add->setToolTip(QCoreApplication::translate(kContext, "Add"));
}
