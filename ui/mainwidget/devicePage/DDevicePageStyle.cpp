/*
 * Retranslates and restyles the device page and its sub-pages. DDevicePageStyle works through
 * m_page, reaching the page's private members as a friend. retranslate resets the form's texts,
 * puts back the side-menu selections and the current device's labels, and re-reads the current
 * profile's custom event list and mouse button captions from the xml store. applyTheme does the
 * same re-reading after restyling the notice, the frames, the scroll areas and every sub-page from
 * the current theme colours. Both dereference most sub-pages without checking them, so the page
 * must create those first, and applyFormSheets must run before applyProfileSheets, which copies
 * two of its sheets.
 */
#include "ui/mainwidget/devicePage/DDevicePageStyle.h"

#include "config/DDataManager.h"
#include "widgets/styleSheetColours.h"
#include "config/themeColorInfo.h"
#include "config/fixedText.h"
#include "config/xmlInterface.h"
#include "ui/mainwidget/devicePage/DDeviceButtonCatalogue.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/DDevicePageTheme.h"
#include "ui/mainwidget/devicePage/DSoftKeyboardPage.h"
#include "ui/mainwidget/devicePage/customLight/DCustomLightListItem.h"
#include "ui/mainwidget/devicePage/lightCommands/DLightModeColumn.h"
#include "ui/mainwidget/devicePage/keyboardPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DChangProfilePage.h"
#include "ui/mainwidget/devicePage/keyFunction/DChangeKeyPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DCustomEventListPage.h"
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
#include "ui/mainwidget/devicePage/lightCommands/DDeviceCustomLights.h"
#include "ui/mainwidget/devicePage/lightCommands/DDeviceLightCommands.h"
#include "ui/mainwidget/devicePage/lightEdit/ColorWheelTool.h"
#include "ui/mainwidget/devicePage/mouse/DMouseLightPage.h"
#include "widgets/CaptionElide.h"
#include "widgets/ComboSides.h"
#include "widgets/CustomButton.h"
#include "ui/mainwidget/devicePage/mouse/DMousePage.h"
#include "ui/mainwidget/devicePage/mouse/DMousePerformanceView.h"
#include "ui/mainwidget/devicePage/mouse/DmouseConfigView.h"
#include "ui/mainwidget/devicePage/profiles/DOnboardPage.h"
#include "widgets/KeyViewScroll.h"
#include "ui/mainwidget/DeviceAccessTip.h"
#include "ui_DDevicePage.h"
#include "widgets/CbNotice.h"

#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

void DDevicePageStyle::retranslate()
{
    // retranslateUi writes every form text back to its translated default, so the device and
    // profile labels and the menu selections below are set again after it.
    m_page.m_form->retranslateUi(&m_page);
    // Comes after retranslateUi, so the catalogue's button texts are the ones left on the
    // side-menu buttons.
    DDeviceButtonCatalogue::setButtonTexts(*m_page.m_form);
    m_page.m_accessTip->retranslate();
    // The form's texts are placeholders where the page shows the device and
    // profile. With no device they stay: the page has no profile name to
    // show then, and the one kept from a removed device would be stale.
    if (m_page.m_currentItem) {
        m_page.m_form->label_ProductName->setText(m_page.m_currentItem->getProductName());
        m_page.m_form->label_DeviceName->setText(m_page.m_currentItem->getDeviceName());
        m_page.m_form->label_currentProfileName->setText(m_page.m_profileName);
    }
    // Pairs each side menu with the group id last chosen in it. For example, m_selectedLedId of 3
    // marks the KeyboardLight entry whose groupId is 3.
    const struct
    {
        DDeviceButtonCatalogue::Menu menu;
        int id;
    } selections[] = {{DDeviceButtonCatalogue::KeyFunctions, m_page.m_selectedKeyId},
                      {DDeviceButtonCatalogue::KeyboardLight, m_page.m_selectedLedId},
                      {DDeviceButtonCatalogue::SideLight, m_page.m_selectedSideLedId},
                      {DDeviceButtonCatalogue::ScrollAndLogoLight, m_page.m_selectedScrollAndLogoId}};
    // Only setSelected(true) is called here. An id that no entry of its menu carries selects
    // nothing, and the other buttons keep their state.
    for (const auto &selection : selections) {
        for (const DDeviceButtonCatalogue::Entry &entry : DDeviceButtonCatalogue::entries(selection.menu)) {
            if (entry.groupId == selection.id)
                DDeviceButtonCatalogue::button(*m_page.m_form, entry)->setSelected(true);
        }
    }

    // These sub-pages are not null-checked here, so they must exist whenever a language change can
    // arrive.
    m_page.m_macroCmdPage->retranslate();
    m_page.m_resetDefaultPage->retranslate();
    m_page.m_changeKeyPage->retranslate();
    m_page.m_mouseKeyPage->retranslate();
    m_page.m_keyWithTextPage->retranslate();
    m_page.m_keyDisablePage->retranslate();
    m_page.m_multimediaPage->retranslate();
    m_page.m_keyCombinationPage->retranslate();
    m_page.m_hotKeyPage->retranslate();
    m_page.m_changProfilePage->retranslate();
    m_page.m_keyWithAppPage->retranslate();
    m_page.m_performancePage->retranslate();
    m_page.m_customEventListPage->retranslate();
    // The event list is rebuilt from the profile file for the current profile index, with names
    // looked up in m_keyNameMap. The path goes over as local 8-bit text because the xml interface
    // takes a char pointer.
    const QByteArray profilePath = m_page.m_profileFilePath.toLocal8Bit();
    m_page.m_customEventListPage->loadCustomEventList(m_page.m_xml, profilePath.constData(), m_page.m_profileIndex,
                                                      m_page.m_keyNameMap);
    m_page.m_colorWheelTool->retranslate();

    // Only device type 1 gets the mouse views refreshed here. The light page may be absent and is
    // checked, but the performance and config views are used unchecked.
    if (m_page.m_currentDeviceInfo.type == 1) {
        reloadMouseButtonCaptions();
        if (m_page.m_mouseLightPage)
            m_page.m_mouseLightPage->retranslate();
        m_page.m_mousePerformanceView->retranslate();
        m_page.m_mouseConfigView->retranslate();
    }
    // Re-running the on-board tab slot redraws the on-board view in the new language. Layer 0 maps
    // to tab 0 and any other layer maps to tab 1.
    if (m_page.m_onboardStatus == 1)
        m_page.onCurIndexChangedOn_board(m_page.m_onboardLayer == 0 ? 0 : 1);
    // Runs last because the button's caption, and with it its size hint, changed with the
    // language.
    keepFn1KeyWhole();
}

// The button beside the layer tabs is as wide as the form makes it, or as
// its caption needs where that is more: a narrow row then takes its room
// from the tabs, which keep what tells them apart, not from this caption.
void DDevicePageStyle::keepFn1KeyWhole()
{
    QPushButton *button = m_page.m_form->pushButton_Fn1Key;
    // Polishing first makes sizeHint reflect the style sheet's font and padding, which could
    // otherwise still be unapplied when the hint is read.
    button->ensurePolished();
    // The larger of the fixed width and the caption's hint wins. A hint wider than kFn1KeyWidth
    // raises the minimum, and a narrower one leaves it at kFn1KeyWidth.
    button->setMinimumWidth(qMax(kFn1KeyWidth, button->sizeHint().width()));
}

// The mouse buttons' captions back to their defaults, then the current
// profile's assignments written on them again.
void DDevicePageStyle::reloadMouseButtonCaptions()
{
    // Resets every caption first, so buttons whose assignment was removed fall back to their
    // defaults.
    if (m_page.m_mousePage)
        m_page.m_mousePage->resetAllButtonText();
    // Cleared even when there is no xml store, so the list is then empty rather than stale.
    m_page.m_customKeyCodes.clear();
    if (!m_page.m_xml)
        return;
    const std::string path = m_page.storePath();
    // The profile index goes to the store as decimal text; for example, profile 2 is passed as
    // "2".
    const QByteArray key = QByteArray::number(m_page.m_profileIndex);
    for (const std::string &code : m_page.m_xml->SelectAllKeyCodes(path, key.constData())) {
        customKeyInfo item;
        // Preset so that an item the store does not fill reads as unassigned in the check below.
        fixedTextCopy(item.keyCode, "-1");
        // Normalises the stored code through an integer: "07" becomes "7", and text that is not a
        // number becomes "0".
        const QByteArray asNumber = QByteArray::number(QByteArray::fromStdString(code).toInt());
        m_page.m_xml->GetKeyItem(path, key.constData(), asNumber.constData(), &item);
        // The code is kept as stored, not in its normalised form, and it is kept even when no
        // button caption is written for it.
        m_page.m_customKeyCodes.append(QString::fromStdString(code));
        // Writes a caption only for items with a real key code; with no mouse page, codes are
        // still collected.
        if (m_page.m_mousePage && fixedTextRead(item.keyCode).toInt() != -1) {
            mouseCustomKeyInfo button;
            button.buttonCode = asNumber.toInt();
            button.info = item;
            m_page.m_mousePage->setButtonFunctionText(button);
        }
    }
}

void DDevicePageStyle::applyTheme()
{
    // The theme is read once and reused for the notice and the frames below.
    const themeColorInfo theme = DDataManager::getInstance()->getThemeColor();

    // The notice gets a partly see-through background from the theme's alpha argument and a fully
    // opaque text colour. Its font is sized in pixels, not points.
    m_page.m_notice->setBackground(themeColorInfo::colourOf(theme.AllBgColor, 200));
    m_page.m_notice->setForeground(themeColorInfo::colourOf(theme.TextCheckedColor, 255));
    QFont noticeFont;
    noticeFont.setFamily(theme.TextFont);
    noticeFont.setPixelSize(14);
    m_page.m_notice->setTextFont(noticeFont);

    // Device items are restyled only when devices are known.
    if (!m_page.m_deviceInfoMap.isEmpty()) {
        for (DDeviceListItem *item : qAsConst(m_page.m_deviceItems))
            item->applyTheme();
    }
    // Must precede applyProfileSheets, which copies widget_4's and frame_19's sheets that are set
    // here.
    applyFormSheets();
    // Only the custom light rows currently shown are restyled, then their column.
    for (DCustomLightListItem *row : m_page.m_lightCommands->customLights()->rowsShown())
        row->applyTheme();
    m_page.m_lightCommands->customLights()->column()->applyTheme();

    applyProfileSheets();
    applySideMenuColors();
    // The profile list is rebuilt so its rows are created with the new colours.
    m_page.loadProfileList(0);

    using T = DDevicePageTheme;
    m_page.m_form->frame_16->setStyleSheet(
        T::sheet(T::PlainBackground, {theme.DeviceRightBgColor}, QStringLiteral("frame_16")));
    m_page.m_colorWheelTool->applyTheme();
    m_page.m_form->frame_3->setStyleSheet(
        T::sheet(T::PlainBackground, {theme.DeviceRightBgColor}, QStringLiteral("frame_3")));

    m_page.m_resetDefaultPage->applyTheme();
    m_page.m_macroCmdPage->applyTheme();
    m_page.m_changeKeyPage->applyTheme();
    m_page.m_mouseKeyPage->applyTheme();
    m_page.m_keyWithTextPage->applyTheme();
    m_page.m_keyDisablePage->applyTheme();
    m_page.m_multimediaPage->applyTheme();
    m_page.m_keyCombinationPage->applyTheme();
    m_page.m_hotKeyPage->applyTheme();
    m_page.m_changProfilePage->applyTheme();
    m_page.m_keyWithAppPage->applyTheme();
    m_page.m_performancePage->applyTheme();
    m_page.m_customEventListPage->applyTheme();
    // The same rebuild of the custom event list that retranslate makes, so its rows take the new
    // theme.
    const QByteArray profilePath = m_page.m_profileFilePath.toLocal8Bit();
    m_page.m_customEventListPage->loadCustomEventList(m_page.m_xml, profilePath.constData(), m_page.m_profileIndex,
                                                      m_page.m_keyNameMap);
    m_page.m_softKeyboardPage->applyTheme();
    if (m_page.m_onboardPage)
        m_page.m_onboardPage->applyTheme();
    if (m_page.m_keyboardView)
        m_page.m_keyboardView->applyTheme();
    // The mouse button captions are written again after the mouse page is restyled.
    if (m_page.m_mousePage) {
        m_page.m_mousePage->applyTheme();
        reloadMouseButtonCaptions();
    }
    if (m_page.m_mouseLightPage)
        m_page.m_mouseLightPage->applyTheme();
    // Not null-checked, unlike the mouse page and the mouse light page.
    m_page.m_mousePerformanceView->applyTheme();
    m_page.m_mouseConfigView->applyTheme();
}

void DDevicePageStyle::applyFormSheets()
{
    using T = DDevicePageTheme;
    const themeColorInfo theme = DDataManager::getInstance()->getThemeColor();
    // One colour text shared by the scroll areas and their contents.
    const QString nearlyClear = QStringLiteral("0,0,0,1");
    DDataManager *data = DDataManager::getInstance();
    // Takes the font by value, so fontA and fontB stay unchanged across calls. For example,
    // sized(fontA, 12) and then sized(fontA, 14) both start from the original size.
    auto sized = [](QFont font, int points) {
        font.setPointSize(points);
        return font;
    };
    const QFont fontA = data->getFont(0);
    const QFont fontB = data->getFont(1);

    m_page.m_form->frame_10->setStyleSheet(T::sheet(T::ListArea, {theme.DeviceListAreaDefaultBgColor}));
    m_page.m_form->scrollArea->setStyleSheet(T::sheet(T::ScrollArea, {nearlyClear}, QStringLiteral("scrollArea")));
    m_page.m_form->scrollAreaWidgetContents->setStyleSheet(T::sheet(T::Contents, {theme.DeviceListAreaDefaultBgColor}));
    m_page.m_form->label_currentProfileName->setStyleSheet(T::sheet(T::ProfileNameLabel, {theme.TextDefaultColor}));
    m_page.m_form->label_currentProfileName->setFont(sized(fontA, 12));
    m_page.m_form->frame->setStyleSheet(T::sheet(T::LeftColumn, {theme.DeviceLeftBgColor, theme.DeviceBorderColor}));
    // Each frame's objectName is passed so the sheet applies to that frame by name.
    for (QFrame *frame :
         {m_page.m_form->frame_2, m_page.m_form->frame_18, m_page.m_form->frame_20, m_page.m_form->frame_31})
        frame->setStyleSheet(T::sheet(T::PlainBackground, {theme.DeviceCenterBgColor}, frame->objectName()));
    m_page.m_form->frame_9->setStyleSheet(
        T::sheet(T::TitleBar,
                 {theme.MainWidgetBgColor, theme.DeviceBorderColor, theme.TextCheckedColor, theme.TextDefaultColor}));
    m_page.m_form->label_ProductName->setFont(sized(fontA, 14));
    m_page.m_form->label_DeviceName->setFont(sized(fontB, 14));
    m_page.m_form->frame_19->setStyleSheet(T::sheet(T::TabButton,
                                                    {theme.DeviceControlDefaultColor, theme.DeviceControlHoverColor,
                                                     theme.TextDefaultColor, theme.TextCheckedColor, theme.TextFont}));
    m_page.m_form->lightOperateFrame->setStyleSheet(
        T::sheet(T::CheckBox, {theme.TextDefaultColor, theme.TextCheckedColor}));
    m_page.m_form->label_2->setStyleSheet(T::sheet(T::Label2, {theme.TextDefaultColor}));
    m_page.m_form->checkBox_LightSynchronize->setFont(sized(fontA, 11));
    m_page.m_form->label_2->setFont(sized(fontA, 11));
    // The scroll bar and handle sheets are joined into one string; applyProfileSheets later reuses
    // this whole sheet for widget_profile.
    m_page.m_form->widget_4->setStyleSheet(
        T::sheet(T::ThinScrollBar, {theme.HomeScrollBarBgColor})
        + T::sheet(T::ListScrollHandle, {theme.TextDefaultColor, theme.TextCheckedColor}));
    m_page.m_form->scrollArea_3->setStyleSheet(T::sheet(T::ScrollArea, {nearlyClear}, QStringLiteral("scrollArea_3")));
    // The key views' bars look as the lists' do.
    const int grooveAlpha = themeColorInfo::alphaOf(theme.HomeScrollBarBgColor);
    // Finds every KeyViewScroll under the page at call time, whether it is placed by the form or
    // added later.
    for (KeyViewScroll *room : m_page.findChildren<KeyViewScroll *>())
        room->setBarColours(
            themeColorInfo::colourOf(theme.HomeScrollBarBgColor, grooveAlpha > 0 ? grooveAlpha : 255),
            themeColorInfo::colourOf(theme.TextDefaultColor, 170), themeColorInfo::colourOf(theme.TextCheckedColor));
    m_page.m_form->scrollAreaWidgetContents_3->setStyleSheet(
        T::sheet(T::ContentsNamed, {nearlyClear}, QStringLiteral("scrollAreaWidgetContents_3")));
}

void DDevicePageStyle::fitCaptions()
{
    Ui_DDevicePage *form = m_page.m_form;
    // The tool tabs, the profile list's title and the on-board layer tabs
    // stand beside spacers that only centre or push: they give their room
    // first.
    for (QSpacerItem *spacer :
         {form->horizontalSpacer_16, form->horizontalSpacer_17, form->horizontalSpacer_4, form->horizontalSpacer_11})
        spacer->changeSize(0, spacer->sizeHint().height(), QSizePolicy::Expanding, QSizePolicy::Minimum);
    // changeSize does not relayout by itself, so these layouts are invalidated to take the new
    // spacer sizes.
    for (QLayout *layout : {form->horizontalLayout_4, form->horizontalLayout_23, form->horizontalLayout_35})
        layout->invalidate();
    // The two lighting tabs share a narrow column, and some languages name
    // both with the same first word; the profile list's title shares its
    // narrow bar with the list's buttons: they are drawn smaller before cut.
    CaptionElide::attachShrinking(form->label_MacroGroup);
    // The lighting tabs halve their column whatever their names' lengths,
    // and their captions keep clear of the tabs' sides and on one line: two
    // names that fill their tabs still read as two, right to left as far
    // apart as left to right.
    for (QPushButton *tab : {form->pushButton_KeyboardLed, form->pushButton_SideLed}) {
        // With the Ignored horizontal policy, the tabs' size hints no longer set their widths.
        tab->setSizePolicy(QSizePolicy::Ignored, tab->sizePolicy().verticalPolicy());
        // Keeps six pixels between the caption and each side of the tab.
        tab->setStyleSheet(QStringLiteral("QPushButton{padding: 0px 6px;}"));
        CaptionElide::attachShrinkingOnOneLine(tab);
    }
    for (QWidget *caption : std::initializer_list<QWidget *>{
             form->pushButton_Performance, form->pushButton_CustomList, form->pushButton_MousePerformance,
             form->pushButton_MouseDpiConfig, form->pushButton_SoftKeyboard, form->pushButton_AppMode,
             form->pushButton_OnboardMode})
        CaptionElide::attach(caption);
    // The layer tabs' names share a word in most languages ("Default
    // layer", "FN1 layer"): a narrow row cuts them before the button beside
    // them, and keeps the words that are their own.
    for (QPushButton *tab : {form->pushButton_Default, form->pushButton_FN1})
        tab->setSizePolicy(QSizePolicy::Preferred, tab->sizePolicy().verticalPolicy());
    // Both layer tabs are handed over together so their shortened captions are compared with each
    // other.
    CaptionElide::tellApart({form->pushButton_Default, form->pushButton_FN1});
}

void DDevicePageStyle::openToKeyboard()
{
    Ui_DDevicePage *form = m_page.m_form;
    // Collects the page's main buttons, every push button inside the four tab frames, and every
    // CustomButton under the page.
    QList<QWidget *> controls{form->pushButton_Custom,
                              form->pushButton_Led,
                              form->checkBox_LightSynchronize,
                              form->pushButton_LightOnOff};
    for (QFrame *tabs : {form->frame_19, form->frame_7, form->frame_ModeSelect, form->frame_Onboard})
        for (QPushButton *tab : tabs->findChildren<QPushButton *>())
            controls << tab;
    for (CustomButton *menu : m_page.findChildren<CustomButton *>())
        controls << menu;
    // TabFocus lets Tab reach each collected control, while clicking one does not give it focus.
    for (QWidget *control : qAsConst(controls))
        control->setFocusPolicy(Qt::TabFocus);
    // Names, paths and texts to type take no tab characters: Tab leaves them.
    for (QTextEdit *edit : m_page.findChildren<QTextEdit *>())
        edit->setTabChangesFocus(true);
}

void DDevicePageStyle::applyProfileSheets()
{
    using T = DDevicePageTheme;
    const themeColorInfo theme = DDataManager::getInstance()->getThemeColor();
    const QString nearlyClear = QStringLiteral("0,0,0,1");

    m_page.m_form->label_MacroGroup->setStyleSheet(T::sheet(T::GroupTitle, {theme.TextCheckedColor, theme.TextFont}));
    m_page.m_form->frame_22->setStyleSheet(
        T::sheet(T::PlainBackground, {theme.DeviceCenterBgColor}, QStringLiteral("frame_22")));
    m_page.m_form->frame_27->setStyleSheet(T::sheet(T::Underline, {theme.DeviceBorderColor}));
    // Copies widget_4's sheet, so it only has the current theme if applyFormSheets ran first.
    m_page.m_form->widget_profile->setStyleSheet(m_page.m_form->widget_4->styleSheet());
    m_page.m_form->scrollArea_2->setStyleSheet(T::sheet(T::ScrollArea, {nearlyClear}, QStringLiteral("scrollArea_2")));
    m_page.m_form->scrollAreaWidgetContents_2->setStyleSheet(
        T::sheet(T::ContentsNamed, {nearlyClear}, QStringLiteral("scrollAreaWidgetContents_2")));
    m_page.m_form->frame_13->setStyleSheet(
        T::sheet(T::PlainBackground, {theme.DeviceRightBgColor}, QStringLiteral("frame_13")));
    m_page.m_form->page_profileModify->setStyleSheet(T::sheet(
        T::EditPage, {theme.TextDefaultColor, theme.DeviceRightBgColor, theme.TextCheckedColor, theme.TextFont}));
    m_page.m_form->lineEdit_OnboardModifyProfileName->setStyleSheet(T::sheet(
        T::LineEdit, {theme.MacroLeftBgColor, theme.TextDefaultColor, theme.TextCheckedColor, theme.TextFont}));
    const QStringList bordered = {theme.DeviceBorderColor, theme.DeviceControlDefaultColor,
                                  theme.DeviceControlHoverColor, theme.TextDefaultColor,
                                  theme.TextCheckedColor, theme.TextFont};
    m_page.m_form->pushButton_selectAppPath->setStyleSheet(T::sheet(T::BorderedButton0, bordered));
    m_page.m_form->frame_26->setStyleSheet(T::sheet(T::BorderedButton8, bordered));
    // The three other tab frames reuse frame_19's tab sheet, which applyFormSheets sets.
    const QString tabs = m_page.m_form->frame_19->styleSheet();
    m_page.m_form->frame_7->setStyleSheet(tabs);
    m_page.m_form->frame_ModeSelect->setStyleSheet(tabs);
    m_page.m_form->frame_Onboard->setStyleSheet(tabs);
    // The combo box's sheet joins its base look, its popup colours and the ComboSides sheet in
    // that order.
    m_page.m_form->comboBox_OnboardProfile->setStyleSheet(
        T::sheet(T::ComboBox, {theme.DeviceControlDefaultColor, theme.TextDefaultColor, theme.TextDefaultColor,
                               theme.TextCheckedColor, theme.TextFont})
        + styleSheetColours::comboPopup(theme.DeviceControlDefaultColor, theme.TextDefaultColor, theme.AllThemeColor)
        + ComboSides::sheet());
    const QStringList rounded = {theme.DeviceControlDefaultColor, theme.DeviceBorderColor, theme.TextDefaultColor,
                                 theme.DeviceControlHoverColor, theme.TextCheckedColor, theme.TextFont};
    m_page.m_form->pushButton_Fn1Key->setStyleSheet(T::sheet(T::RoundedPushButton, rounded));
    // Re-run because the new sheet can change the Fn1 button's font and padding, and so its size
    // hint.
    keepFn1KeyWhole();
    const QString toolButtons = T::sheet(T::RoundedToolButton, rounded);
    m_page.m_form->toolButton_OnboardDownload->setStyleSheet(toolButtons);
    m_page.m_form->toolButton_RestoreFactorySettings->setStyleSheet(toolButtons);
    m_page.m_form->label_Tip->setStyleSheet(T::sheet(T::Tip, {theme.TextCheckedColor}));
    // The tip label uses font 0 at 22 points.
    QFont tipFont = DDataManager::getInstance()->getFont(0);
    tipFont.setPointSize(22);
    m_page.m_form->label_Tip->setFont(tipFont);
    m_page.m_accessTip->applyTheme();
}

void DDevicePageStyle::applySideMenuColors()
{
    // The side-menu colours depend on whether a background image is in use as well as on the
    // theme.
    const DDevicePageTheme::SideMenuColors colors = DDevicePageTheme::sideMenuColors(
        DDataManager::getInstance()->getThemeColor(), DDataManager::getInstance()->isBgImageUsing());
    // The same four menus whose selections retranslate restores.
    for (auto menu : {DDeviceButtonCatalogue::KeyFunctions, DDeviceButtonCatalogue::KeyboardLight,
                      DDeviceButtonCatalogue::SideLight, DDeviceButtonCatalogue::ScrollAndLogoLight}) {
        for (const DDeviceButtonCatalogue::Entry &entry : DDeviceButtonCatalogue::entries(menu)) {
            DDeviceButtonCatalogue::button(*m_page.m_form, entry)
                ->setButtonColors(colors.selectedBackground, colors.hoverBackground, colors.normalBackground,
                                  colors.textColor, colors.selectedTextColor, colors.fontFamily);
        }
    }
}
