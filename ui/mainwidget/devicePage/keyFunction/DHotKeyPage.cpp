/*
 * Describes the shortcut page as data for DKeyChoicePage. The page has one radio per shortcut and
 * saves under OperateShortcuts with the shortcut's value. ShowDesktop is checked when the key
 * holds another kind.
 */
#include "ui/mainwidget/devicePage/keyFunction/DHotKeyPage.h"

#include "device/KeyOperateType.h"
#include "device/ShortcutAction.h"

namespace {

DKeyChoicePage::Form shortcutForm()
{
    DKeyChoicePage::Form form;
    form.pageName = "DHotKeyPage";
    form.frameName = "frame_2";
    form.titleName = "label";
    // QT_TRANSLATE_NOOP only marks the text. DKeyChoicePage translates it in the page-name
    // context, so this context must match pageName.
    form.title = QT_TRANSLATE_NOOP("DHotKeyPage", "Shortcuts");
    form.size = QSize(222, 523);
    form.spacerHeight = 40;
    form.operateType = OperateShortcuts;
    form.defaultValue = ShowDesktop;
    // Each load first clears all radios, and a stored value that is not a number reads as 0.
    form.loadStartsEmpty = true;
    // Switching windows has no radio: it is never written here.
    form.choices = {{ShowDesktop, "radioButton_ShowDesktop", QT_TRANSLATE_NOOP("DHotKeyPage", "Show desktop"), false},
                    {CloseWindow, "radioButton_CloseWindow", QT_TRANSLATE_NOOP("DHotKeyPage", "Close window"), false},
                    {LockingComputer, "radioButton_LockingComputer", QT_TRANSLATE_NOOP("DHotKeyPage", "Lock computer"), false},
                    {OpenMyComputer, "radioButton_OpenMyComputer", QT_TRANSLATE_NOOP("DHotKeyPage", "Open my computer"), false},
                    {Copy, "radioButton_Copy", QT_TRANSLATE_NOOP("DHotKeyPage", "Copy"), false},
                    {Paste, "radioButton_Paste", QT_TRANSLATE_NOOP("DHotKeyPage", "Stick"), false},
                    {Find, "radioButton_Find", QT_TRANSLATE_NOOP("DHotKeyPage", "Find"), false},
                    {Cut, "radioButton_Cut", QT_TRANSLATE_NOOP("DHotKeyPage", "Cut"), false},
                    {Save, "radioButton_Save", QT_TRANSLATE_NOOP("DHotKeyPage", "Save"), false},
                    {Print, "radioButton_Print", QT_TRANSLATE_NOOP("DHotKeyPage", "Print"), false},
                    {CreateNew, "radioButton_CreateNew", QT_TRANSLATE_NOOP("DHotKeyPage", "New"), false}};
    // OK looks for a check in this order. No choice here saves on a click, so even in on-board
    // mode a shortcut is stored only through OK.
    form.okOrder = {CloseWindow, ShowDesktop, OpenMyComputer, LockingComputer, Copy, Cut, Paste, Find, CreateNew, Print, Save};
    return form;
}

} // namespace

DHotKeyPage::DHotKeyPage(QWidget *parent)
    : DKeyChoicePage(shortcutForm(), parent)
{
}
