/*
 * Assigns functions to keys on the device page, working directly on DDevicePage's members. A click
 * on a keyboard cap, a mouse button or a menu entry records the key being assigned and reads its
 * stored item from the profile store. From that item the controller picks the key-function menu
 * id, shows that id's page and hands the page the device, store, key and files before it loads.
 * Captured keys, from the soft keyboard or the keyboard hook, are then routed to the remap or
 * combination page, depending on the page kind recorded last. loadProfile pushes a profile change
 * to every key page and rebuilds the assigned-key marks.
 */
#include "ui/mainwidget/devicePage/DKeyFunctionController.h"

#include "config/fixedText.h"
#include "config/xmlInterface.h"
#include "device/KeyOperateType.h"
#include "device/MainHidInterFace.h"
#include "ui/mainwidget/devicePage/DDeviceButtonCatalogue.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/DSoftKeyboardPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DChangProfilePage.h"
#include "ui/mainwidget/devicePage/keyFunction/DChangeKeyPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DHotKeyPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DKeyCombinationPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DKeyDisablePage.h"
#include "ui/mainwidget/devicePage/keyFunction/DKeyWithAppPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DKeyWithTextPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DMacroCmdPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DMouseKeyPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DMultimediaPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DPerformancePage.h"
#include "ui/mainwidget/devicePage/keyFunction/DResetDefaultPage.h"
#include "ui/mainwidget/devicePage/keyFunction/KeyFunctionMenu.h"
#include "ui/mainwidget/devicePage/keyFunction/KeyPageKind.h"
#include "ui/mainwidget/devicePage/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardPage.h"
#include "ui/mainwidget/devicePage/mouse/DMousePage.h"
#include "ui_DDevicePage.h"
#include "widgets/CbNotice.h"
#include "widgets/CustomButton.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>

DKeyFunctionController::DKeyFunctionController(DDevicePage &page)
    : m_page(page)
{
}

// Returns the menu id for a key's stored operateType. The keyCode test comes first, so a key with
// no item opens the default page whatever its operateType reads. A non-numeric or unknown
// operateType gives -1, for example an empty string, where toInt fails.
int DKeyFunctionController::menuIdOfOperateType(const QString &keyCode, const QString &operateType)
{
    if (keyCode == QLatin1String("-1"))
        return KeyMenuDefault;
    bool ok = false;
    const int kind = operateType.toInt(&ok);
    if (!ok)
        return -1;
    switch (kind) {
    case OperateRemapKey: return KeyMenuRemapKey;
    case OperateMacro: return KeyMenuMacro;
    case OperateCombinationKey: return KeyMenuCombinationKey;
    case OperateMultimedia: return KeyMenuMultimedia;
    case OperateMouse: return KeyMenuMouse;
    case OperateDisable: return KeyMenuDisable;
    case OperateText: return KeyMenuText;
    case OperateSwitchProfile: return KeyMenuSwitchProfile;
    case OperateOpenApp: return KeyMenuOpenApp;
    case OperateShortcuts: return KeyMenuShortcuts;
    default: return -1;
    }
}

int DKeyFunctionController::pageKindOfMenuId(int id)
{
    // The table is indexed by menu id, so its order must follow the ids from KeyMenuDefault up to
    // KeyMenuSwitchProfile. Any id outside 0..KeyMenuSwitchProfile gives KeyPageNone.
    static const int kinds[] = {KeyPageDefault, KeyPageMacro, KeyPageRemapKey, KeyPageMouse,
                                KeyPageText, KeyPageDisable, KeyPageMultimedia, KeyPageCombinationKey,
                                KeyPageOpenApp, KeyPageShortcuts, KeyPageSwitchProfile};
    return id >= 0 && id <= KeyMenuSwitchProfile ? kinds[id] : KeyPageNone;
}

DKeyFunctionPageBase *DKeyFunctionController::pageOfMenuId(int id) const
{
    // Each menu id maps to the page object DDevicePage owns for it. Ids outside the menu give
    // nullptr, which makes showKeyPage return without changing anything.
    switch (id) {
    case KeyMenuDefault: return m_page.m_resetDefaultPage;
    case KeyMenuMacro: return m_page.m_macroCmdPage;
    case KeyMenuRemapKey: return m_page.m_changeKeyPage;
    case KeyMenuMouse: return m_page.m_mouseKeyPage;
    case KeyMenuText: return m_page.m_keyWithTextPage;
    case KeyMenuDisable: return m_page.m_keyDisablePage;
    case KeyMenuMultimedia: return m_page.m_multimediaPage;
    case KeyMenuCombinationKey: return m_page.m_keyCombinationPage;
    case KeyMenuOpenApp: return m_page.m_keyWithAppPage;
    case KeyMenuShortcuts: return m_page.m_hotKeyPage;
    case KeyMenuSwitchProfile: return m_page.m_changProfilePage;
    default: return nullptr;
    }
}

QWidget *DKeyFunctionController::pageWidgetOfMenuId(int id) const
{
    Ui_DDevicePage &form = *m_page.m_form;
    // Indexed by menu id in the same order as the kinds table of pageKindOfMenuId, so one id
    // selects a matching page kind and stacked-widget page.
    QWidget *const widgets[] = {form.page_Default,   form.page_Macro,      form.page_RemapKey,
                                form.page_Mouse,     form.page_Text,       form.page_Disable,
                                form.page_Multimedia, form.page_CombinationKey, form.page_OpenApp,
                                form.page_Shortcuts, form.page_SwitchProfile};
    return id >= 0 && id <= KeyMenuSwitchProfile ? widgets[id] : nullptr;
}

// The page's toasts keep the page's own translations.
void DKeyFunctionController::showNotice(const char *text)
{
    m_page.m_notice->showNotice(QCoreApplication::translate("DDevicePage", text), m_page.getNoticePoint());
}

void DKeyFunctionController::onCurIndexChanged_Key(int selIndex)
{
    // Nothing changes while no device is open, not even the recorded menu index.
    if (!m_page.isDeviceOpen()) {
        showNotice(QT_TRANSLATE_NOOP("DDevicePage", "Please open hid first!"));
        return;
    }
    // Recorded before the key check, so the index is kept even when no key is selected yet.
    m_page.m_keyMenuIndex = selIndex;
    Ui_DDevicePage &form = *m_page.m_form;
    // Software mode: the key comes from m_currentKeyDec and the item from the profile file. The
    // tool area beside the menu follows the chosen kind: the soft keyboard for remap and
    // combination, the DPI panel for a device whose type is not 0, and the custom list otherwise.
    if (m_page.m_onboardStatus == 0) {
        if (m_page.m_currentKeyDec == -1) {
            showNotice(QT_TRANSLATE_NOOP("DDevicePage", "Please select one Key first!"));
            return;
        }
        if (selIndex == KeyMenuRemapKey || selIndex == KeyMenuCombinationKey) {
            m_page.onCurIndexChangedOperate(2);
            form.pushButton_SoftKeyboard->setChecked(true);
        } else if (m_page.m_currentDeviceInfo.type != 0) {
            form.stackedWidget_Tool->setCurrentWidget(form.page_MouseDpiConfig);
            form.pushButton_MouseDpiConfig->setChecked(true);
        } else {
            m_page.onCurIndexChangedOperate(1);
            form.pushButton_CustomList->setChecked(true);
        }
        // Every key-function button is cleared and the selected id reset before showKeyPage marks
        // the chosen group, so only one group stays highlighted.
        DDeviceButtonCatalogue::resetKeyButtons(form);
        m_page.m_selectedKeyId = -1;
        showKeyPage(selIndex, m_page.m_currentKeyDec, m_page.m_currentKeyCharacter, m_page.m_profileFilePath, 0);
    } else if (m_page.m_onboardStatus == 1) {
        if (m_page.m_onboardKeyDec == -1) {
            showNotice(QT_TRANSLATE_NOOP("DDevicePage", "Please select one Key first!"));
            return;
        }
        // The page's on-board files are the configuration file, the Default
        // layer and the FN1 layer, in that order.
        const QString layerFile = m_page.m_onboardFilePaths[m_page.m_onboardLayer == 0 ? 1 : 2];
        DDeviceButtonCatalogue::resetKeyButtons(form);
        m_page.m_selectedKeyId = -1;
        switch (selIndex) {
        case KeyMenuDefault:
            // The default page in on-board mode gets the translated "Empty" caption instead of the
            // key's own character.
            showKeyPage(selIndex, m_page.m_onboardKeyDec, QCoreApplication::translate("DDevicePage", "Empty"),
                        layerFile, 1);
            break;
        case KeyMenuMacro:
        case KeyMenuRemapKey:
        case KeyMenuMouse:
        case KeyMenuMultimedia:
        case KeyMenuCombinationKey:
            showKeyPage(selIndex, m_page.m_onboardKeyDec, m_page.m_onboardKeyCharacter, layerFile, 1);
            break;
        case KeyMenuText:
        case KeyMenuDisable:
        case KeyMenuOpenApp:
        case KeyMenuShortcuts:
        case KeyMenuSwitchProfile:
            // No on-board page for these kinds: only the kind is recorded.
            m_page.m_keyPageKind = pageKindOfMenuId(selIndex);
            break;
        default:
            break;
        }
    }
}

// Shows and prepares one key page. The order matters: the page kind and the selected id are
// recorded first, then the page receives device, store, key, files and (for remap and combination)
// the key name map. Only after that does it load the key's stored function. The default page is
// shown but not loaded. The on-board flag is set only for the six kinds that onCurIndexChanged_Key
// can open on-board.
void DKeyFunctionController::showKeyPage(int id, int keyDec, const QString &keyCharacter,
                                         const QString &profilePath, int onboard)
{
    DKeyFunctionPageBase *page = pageOfMenuId(id);
    if (!page)
        return;
    Ui_DDevicePage &form = *m_page.m_form;
    m_page.m_keyPageKind = pageKindOfMenuId(id);
    form.stackedWidget_Customize->setCurrentWidget(pageWidgetOfMenuId(id));
    // Marks every catalogue button whose group matches this menu id.
    for (const DDeviceButtonCatalogue::Entry &entry : DDeviceButtonCatalogue::entries(DDeviceButtonCatalogue::KeyFunctions)) {
        if (entry.groupId == id)
            DDeviceButtonCatalogue::button(form, entry)->setSelected(true);
    }
    m_page.m_selectedKeyId = id;

    page->setDeviceAndStore(m_page.m_currentHid, m_page.m_xml);
    page->setKeyInfo(keyDec, keyCharacter);
    page->setXmlFiles(m_page.m_macroFilePath, profilePath);
    if (id == KeyMenuRemapKey)
        m_page.m_changeKeyPage->setKeyNameMap(m_page.m_keyNameMap);
    if (id == KeyMenuCombinationKey)
        m_page.m_keyCombinationPage->setKeyNameMap(m_page.m_keyNameMap);
    // The default page is never loaded, only shown.
    if (id != KeyMenuDefault)
        page->loadKeyFunction();
    // Mode 0 lets the soft keyboard pick one key for a remap. Mode 1 enables the multi-key
    // selection that DSoftKeyboardPage::onKeyButtonClicked builds for a combination.
    if (id == KeyMenuRemapKey)
        m_page.m_softKeyboardPage->setSelectMode(0);
    if (id == KeyMenuCombinationKey)
        m_page.m_softKeyboardPage->setSelectMode(1);
    if (id == KeyMenuMouse)
        m_page.m_mouseKeyPage->setSniperKeyVisible(m_page.m_currentDeviceInfo.type);
    switch (id) {
    case KeyMenuDefault:
    case KeyMenuMacro:
    case KeyMenuRemapKey:
    case KeyMenuMouse:
    case KeyMenuMultimedia:
    case KeyMenuCombinationKey:
        page->setOnboardMode(onboard);
        break;
    default:
        break;
    }
}

// Handles a click on a keyboard cap. Double quotes are stripped from the caption, and key 52 gets
// a fixed caption that carries the double quote removed here. The menu opens only when a store
// exists and the profile path is a file.
void DKeyFunctionController::onKeyboardClicked(int keyDec, const QString &keyCharacter)
{
    QString caption = keyCharacter;
    caption.remove(QLatin1Char('"'));
    if (keyDec == 52)
        caption = QStringLiteral("' \"");
    m_page.m_currentKeyDec = keyDec;
    m_page.m_currentKeyCharacter = caption;

    if (m_page.m_xml && QFileInfo(m_page.m_profileFilePath).isFile()) {
        customKeyInfo item;
        // The keyCode is preset to "-1" so that a key with no stored item reads as none and
        // menuIdOfOperateType opens the default page.
        fixedTextCopy(item.keyCode, "-1");
        const QByteArray profile = QByteArray::number(m_page.m_profileIndex);
        m_page.m_xml->GetKeyItem(m_page.storePath(), profile.constData(), QByteArray::number(keyDec).constData(),
                                 &item);
        m_page.m_curKeyInfo = item;
        const int id = menuIdOfOperateType(fixedTextRead(item.keyCode), fixedTextRead(item.operateType));
        // An unknown operate type (id -1) leaves the menu where it was.
        if (id >= 0)
            onCurIndexChanged_Key(id);

        showKeyPanel("------------------------ *** ui->frame_Custom->isHidden *** --------------------");
    }
    qDebug().noquote() << "------------------------ *** setAlreadyClickSelected *** -----------------------";
    // The cap is marked whether or not the profile could be read.
    selectKeyCap(keyDec);
    if (m_page.m_onboardStatus == 1)
        m_page.adjustContentsMargins();
}

// The key-function panel in place of the lighting or profile view. Keys and
// mouse buttons log it with lines of their own length.
void DKeyFunctionController::showKeyPanel(const char *debugLine)
{
    Ui_DDevicePage &form = *m_page.m_form;
    // Switches to the key panel only when it is hidden or another main view is active, and only
    // while a device is open. The custom button is checked and the lighting and performance
    // buttons are unchecked, so one tab shows as active.
    if ((form.frame_Custom->isHidden() || m_page.m_mainViewIndex != 0) && m_page.isDeviceOpen()) {
        qDebug().noquote() << debugLine;
        form.stackedWidget_CustomAll->setCurrentWidget(form.page_CustomKey);
        form.frame_Custom->show();
        form.pushButton_Custom->setChecked(true);
        form.pushButton_Led->setChecked(false);
        form.pushButton_PerformanceChang->setChecked(false);
    }
}

void DKeyFunctionController::onMouseButtonClicked(int selIndex)
{
    // Maps mouse-picture index 0..7 to the key code stored for that button. Two pairs share a
    // code: index 2 and index 6 both use 16, so Forward_L and Forward_R read and write the same
    // stored item.
    static const struct
    {
        int code;
        const char *caption;
    } buttons[] = {{1, QT_TRANSLATE_NOOP("DDevicePage", "Left Click")},   {32, QT_TRANSLATE_NOOP("DDevicePage", "Dpi Loop")},
                   {16, QT_TRANSLATE_NOOP("DDevicePage", "Forward_L")},   {8, QT_TRANSLATE_NOOP("DDevicePage", "Backward_L")},
                   {2, QT_TRANSLATE_NOOP("DDevicePage", "Right Click")},  {4, QT_TRANSLATE_NOOP("DDevicePage", "Center Click")},
                   {16, QT_TRANSLATE_NOOP("DDevicePage", "Forward_R")},   {8, QT_TRANSLATE_NOOP("DDevicePage", "Backward_R")}};
    m_page.m_currentMouseButton = selIndex;
    QString caption;
    // An index outside 0..7 gives an empty caption.
    if (selIndex >= 0 && selIndex < 8) {
        m_page.m_currentKeyDec = buttons[selIndex].code;
        caption = QCoreApplication::translate("DDevicePage", buttons[selIndex].caption);
    }
    m_page.m_mouseButtonText = caption;
    m_page.m_currentKeyCharacter = caption;

    // Unlike a keyboard click, the menu here always opens. A missing item or an unknown operate
    // type falls back to the default page.
    int id = KeyMenuDefault;
    if (m_page.m_xml && m_page.m_currentKeyDec != -1) {
        const QByteArray profile = QByteArray::number(m_page.m_profileIndex);
        const QByteArray code = QByteArray::number(m_page.m_currentKeyDec);
        if (m_page.m_xml->KeyItemExists(m_page.storePath(), profile.constData(), code.constData())) {
            customKeyInfo item;
            fixedTextCopy(item.keyCode, "-1");
            m_page.m_xml->GetKeyItem(m_page.storePath(), profile.constData(), code.constData(), &item);
            id = menuIdOfOperateType(fixedTextRead(item.keyCode), fixedTextRead(item.operateType));
            if (id < 0)
                id = KeyMenuDefault;
        }
    }
    onCurIndexChanged_Key(id);
    showKeyPanel("------------------------ *** ui->frame_Custom->isHidden *** ------------------------");
}

// A key of the list that the model's layout lacks has no cap to mark.
void DKeyFunctionController::selectKeyCap(int keyDec)
{
    // The previous cap is unmarked before anything else, so at most one cap stays selected, even
    // when the new key has no cap.
    if (m_page.m_currentKeyButton)
        m_page.m_currentKeyButton->setSelectStatus(false, true);
    m_page.m_currentKeyButton = nullptr;
    if (!m_page.m_keyboardView)
        return;
    // QMap::value returns nullptr for a code that has no cap, which leaves m_currentKeyButton
    // null.
    if (keyboardButCustom *cap = m_page.m_keyboardView->getKeyButtonMap().value(keyDec)) {
        cap->setSelectStatus(true, true);
        m_page.m_currentKeyButton = cap;
    }
}

void DKeyFunctionController::routeTargetKey(int keyDec)
{
    // Captured keys are used only while the remap or combination box has focus and a device is
    // open. Any page kind other than those two ignores them.
    if (!m_page.m_isKeyCaptureFocus || !m_page.isDeviceOpen())
        return;
    if (m_page.m_keyPageKind == KeyPageRemapKey)
        m_page.m_changeKeyPage->setTargetKey(keyDec);
    else if (m_page.m_keyPageKind == KeyPageCombinationKey)
        m_page.m_keyCombinationPage->addCapturedKey(keyDec);
}

void DKeyFunctionController::onSoftKeyboardClicked(int keyDec, const QString &)
{
    routeTargetKey(keyDec);
}

void DKeyFunctionController::onHookKeyboardRecviveStreamToDevice(int, int keyCode, int flag)
{
    // Only key presses from the hook are used (flag 0 is skipped), and only while main view 0 is
    // shown.
    if (m_page.m_mainViewIndex != 0 || flag == 0)
        return;
    routeTargetKey(keyCode);
}

void DKeyFunctionController::onChangKeyOrCombinationKeyFocusIn(bool isFocus)
{
    m_page.m_isKeyCaptureFocus = isFocus;
    // The soft keyboard only receives the focus flag on the combination page. Together with select
    // mode 1, that flag gates its multi-key selection.
    if (m_page.m_keyPageKind == KeyPageCombinationKey)
        m_page.m_softKeyboardPage->setCombinationKeyFocus(isFocus);
}

void DKeyFunctionController::onSoftKeyboardAlreadyLoad()
{
    // The name map is copied once the soft keyboard has parsed its layout. showKeyPage hands it to
    // the remap and combination pages.
    m_page.m_keyNameMap = m_page.m_softKeyboardPage->getKeyNameMap();
}

void DKeyFunctionController::onClickedCancel()
{
    // Cancel returns the menu to the default page, which follows the same device-open and
    // selected-key checks as any menu choice.
    onCurIndexChanged_Key(KeyMenuDefault);
}

void DKeyFunctionController::loadProfile(int profileIndex)
{
    // Every page gets the new profile index before any of them loads, and the performance page
    // gets it too.
    for (int id = KeyMenuDefault; id <= KeyMenuSwitchProfile; ++id)
        pageOfMenuId(id)->setProfileIndex(profileIndex);
    m_page.m_performancePage->setProfileIndex(profileIndex);
    for (int id = KeyMenuDefault; id <= KeyMenuSwitchProfile; ++id)
        pageOfMenuId(id)->loadKeyFunction();
    // A device of type 1 stops after its button captions are reloaded, so the performance settings
    // and the assigned-key marks are left as they were.
    if (m_page.m_currentDeviceInfo.type == 1) {
        m_page.reloadMouseButtonCaptions();
        return;
    }
    m_page.m_performancePage->loadFunctionSetting();
    // Rebuilt from scratch from the store's key codes, which are kept as strings. Example: cap 4
    // is marked when the list contains "4".
    m_page.m_customKeyCodes.clear();
    if (m_page.m_xml) {
        const QByteArray profile = QByteArray::number(profileIndex);
        for (const std::string &code : m_page.m_xml->SelectAllKeyCodes(m_page.storePath(), profile.constData()))
            m_page.m_customKeyCodes.append(QString::fromStdString(code));
    }
    // Caps are marked only in software mode.
    if (m_page.m_keyboardView && m_page.m_onboardStatus == 0) {
        const QMap<int, keyboardButCustom *> caps = m_page.m_keyboardView->getKeyButtonMap();
        for (auto cap = caps.cbegin(); cap != caps.cend(); ++cap) {
            if (cap.value())
                cap.value()->setCustomStatus(m_page.m_customKeyCodes.contains(QString::number(cap.key())));
        }
    }
}
