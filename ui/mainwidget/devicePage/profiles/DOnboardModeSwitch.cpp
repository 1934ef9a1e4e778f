/*
 * Moves the device page between App mode and on-board mode. The page's onboard status, the HID's
 * app-mode flag and the keyboard link's status are kept together, and the on-board frames and
 * App-mode key buttons are shown or hidden to match. switchMode runs the shared reset first and
 * then one of the two entries, while switchLayer only changes the shown layer and reloads the key
 * view. The two pop-up menus are built here, with their signals wired to DOnboardConfigs or
 * DOnboardLayouts, and only the newest pop-up is kept on the page.
 */
#include "ui/mainwidget/devicePage/profiles/DOnboardModeSwitch.h"

#include "config/fixedText.h"
#include "config/xmlInterface.h"
#include "device/DDeviceKeyboardLink.h"
#include "device/MainHidInterFace.h"
#include "ui/mainwidget/devicePage/DDeviceButtonCatalogue.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/keyFunction/DResetDefaultPage.h"
#include "ui/mainwidget/devicePage/keyboardPage.h"
#include "ui/mainwidget/devicePage/profiles/DOnboardConfigs.h"
#include "ui/mainwidget/devicePage/profiles/DOnboardKeyEditor.h"
#include "ui/mainwidget/devicePage/profiles/DOnboardLayouts.h"
#include "ui/mainwidget/devicePage/profiles/DOnboardPage.h"
#include "ui/mainwidget/devicePage/profiles/onboardProfileMenuToolWidget.h"
#include "ui_DDevicePage.h"
#include "widgets/ArrowWidget.h"
#include "widgets/CbNotice.h"
#include "widgets/CustomButton.h"

#include <QDebug>
#include <QFileInfo>

namespace {
const int kKeyPageDefault = 10;
}

DOnboardModeSwitch::DOnboardModeSwitch(DDevicePage &page)
    : QObject(&page), m_page(page)
{
}

void DOnboardModeSwitch::switchMode(int selIndex)
{
    // Without a device there is nothing to switch: App mode stays chosen.
    if (!m_page.m_currentHid || !m_page.m_currentLink) {
        m_page.m_form->pushButton_AppMode->setChecked(true);
        return;
    }
    // The shared reset runs before either entry, so a refused on-board entry still leaves the key
    // buttons reset and the Default page shown.
    commonStart();
    // Index 0 is App mode, and any other index tries on-board mode.
    if (selIndex == 0)
        intoAppMode();
    else
        intoOnboardMode();
}

void DOnboardModeSwitch::commonStart()
{
    Ui_DDevicePage *form = m_page.m_form;
    DDeviceButtonCatalogue::resetKeyButtons(*form);
    form->stackedWidget_Customize->setCurrentWidget(form->page_Default);
    form->toolButton_Default->setSelected(true);
    // -1 clears the Default page's key, which is then labelled Empty.
    m_page.m_resetDefaultPage->setKeyInfo(-1, DDevicePage::tr("Empty"));
}

void DOnboardModeSwitch::setAppModeKeyButtonsVisible(bool visible)
{
    Ui_DDevicePage *form = m_page.m_form;
    // These buttons belong to App mode only, and both entries set them in one call.
    QWidget *const buttons[] = {form->toolButton_Text,       form->toolButton_Disable,    form->toolButton_Shortcuts,
                                form->toolButton_SwitchProfile, form->toolButton_OpenApp, form->pushButton_Performance,
                                form->pushButton_CustomList};
    for (QWidget *button : buttons)
        button->setVisible(visible);
}

void DOnboardModeSwitch::intoAppMode()
{
    Ui_DDevicePage *form = m_page.m_form;
    // The selected key and the on-board key view are dropped before the device is told it is in
    // App mode.
    m_page.m_currentKeyDec = -1;
    m_page.m_onboardKeyEditor->deleteKeyView();
    m_page.m_currentHid->setAppMode(true);
    form->stackedWidget_Onboard->hide();
    form->frame_OnboardProfile->hide();
    form->frame_OnboardDownload->hide();
    // Status 0 is set on both the page and the link, and restoreFactorySettings reads 0 as App
    // mode.
    m_page.m_onboardStatus = 0;
    m_page.m_currentLink->setOnboardStatus(0);
    form->stackedWidget_DeviceChang->setCurrentWidget(form->page_deviceShow);
    setAppModeKeyButtonsVisible(true);
    form->pushButton_CustomList->setChecked(true);
    m_page.onCurIndexChangedOperate(1);
    // The key pages are pointed back at the App-mode profile index.
    m_page.m_onboardConfigs->giveKeyPagesIndex(m_page.m_profileIndex);
    if (m_page.m_keyboardView)
        m_page.m_keyboardView->clearCurrentKey();
    m_page.onCurIndexChangedMainPage(0);
}

void DOnboardModeSwitch::intoOnboardMode()
{
    Ui_DDevicePage *form = m_page.m_form;
    // On an unsupported device, the App mode button is checked again and nothing past commonStart
    // changes.
    if (!m_page.m_onboardSupported) {
        form->pushButton_AppMode->setChecked(true);
        m_page.m_notice->showNotice(DDevicePage::tr("The device is not support On-board"), m_page.getNoticePoint());
        return;
    }
    form->label_LogMsg->hide();
    m_page.m_currentHid->setAppMode(false);
    m_page.m_keyPageKind = kKeyPageDefault;
    m_page.m_onboardStatus = 1;
    m_page.m_currentLink->setOnboardStatus(1);
    // On-board mode always opens on layer 0 with no key selected.
    m_page.m_onboardLayer = 0;
    m_page.m_onboardKeyEditor->createKeyView();
    m_page.m_onboardPage->clearSelectedKey();

    DOnboardConfigs *configs = m_page.m_onboardConfigs;
    // The order runs as follows: paths first, then the files are made usable, notices turned on,
    // the two layers brought in step, and finally the configuration selector is rebuilt.
    configs->buildPaths();
    configs->makeFilesUsable();
    configs->setNotify(true);
    configs->bringLayersInStep();
    configs->rebuildSelector();

    // The custom key view is forced open only for an open device whose custom frame is hidden or
    // whose main view is not the first.
    if (m_page.m_currentHid->isOpen() && (form->frame_Custom->isHidden() || m_page.m_mainViewIndex != 0)) {
        qDebug().noquote() << "------------------------ *** ui->frame_Custom->isHidden *** ------------------------";
        form->stackedWidget_CustomAll->setCurrentWidget(form->page_CustomKey);
        form->frame_Custom->show();
        form->pushButton_Custom->setChecked(true);
        form->pushButton_Led->setChecked(false);
        form->pushButton_PerformanceChang->setChecked(false);
    }
    form->stackedWidget_Onboard->show();
    form->frame_OnboardProfile->show();
    form->frame_OnboardDownload->show();
    m_page.m_onboardStatus = 1;
    m_page.adjustContentsMargins();
    form->stackedWidget_Onboard->setCurrentWidget(form->page_OnboardOperate);
    form->stackedWidget_DeviceChang->setCurrentWidget(form->page_Onboard);
    form->pushButton_Default->setChecked(true);
    // This is the opposite of intoAppMode: the App-mode buttons are hidden and the soft keyboard
    // button is checked.
    setAppModeKeyButtonsVisible(false);
    form->pushButton_SoftKeyboard->setChecked(true);
    m_page.onCurIndexChangedOperate(2);
}

void DOnboardModeSwitch::switchLayer(int selIndex)
{
    // The selection is cleared before the range check, so an index other than 0 or 1 still drops
    // the selection while leaving the layer as it is.
    m_page.m_onboardKeyDec = -1;
    m_page.m_onboardKeyCharacter.clear();
    if (selIndex != 0 && selIndex != 1)
        return;
    m_page.m_onboardLayer = selIndex;
    m_page.m_onboardKeyEditor->resetOnboardKeyView();
}

void DOnboardModeSwitch::intoOnboardDelayed()
{
    // The App mode button is hidden and the on-board button disabled, so neither can be used from
    // here to switch back.
    m_page.m_form->pushButton_AppMode->hide();
    m_page.m_form->pushButton_OnboardMode->setChecked(true);
    m_page.m_form->pushButton_OnboardMode->setEnabled(false);
    switchMode(1);
}

ArrowWidget *DOnboardModeSwitch::popUp(onboardProfileMenuToolWidget *menu, int height, QWidget *button)
{
    // The holder is parented to the page, and the menu's close signal goes to the page's slot.
    menu->setWindowOpacity(1);
    connect(menu, SIGNAL(sigCloseMenuWidow()), &m_page, SLOT(onCloseMenuWidow()));
    auto *holder = new ArrowWidget(ArrowWidget::ArrowUp, &m_page);
    holder->setFixedSize(200, height);
    holder->setArrowPos(93);
    holder->setContentWidget(menu);
    holder->placeBeside(button, QPoint(button->width() / 2, button->height() - 13));
    // Only the newest pop-up is kept.
    if (m_page.m_popupWidget && m_page.m_popupWidget->parent() == &m_page)
        m_page.m_popupWidget->deleteLater();
    m_page.m_popupWidget = holder;
    // m_lastMenu is a QPointer, so lastMenu() returns null once the menu is destroyed.
    m_lastMenu = menu;
    holder->show();
    holder->activateWindow();
    return holder;
}

void DOnboardModeSwitch::openConfigurationsMenu()
{
    // The menu is parented to the page, and its six profile actions go straight to
    // DOnboardConfigs.
    auto *menu = new onboardProfileMenuToolWidget(onboardProfileMenuToolWidget::Configurations, &m_page);
    menu->setMenuKind(onboardProfileMenuToolWidget::Configurations);
    DOnboardConfigs *configs = m_page.m_onboardConfigs;
    connect(menu, &onboardProfileMenuToolWidget::sigProfileCreateNew, configs, &DOnboardConfigs::onProfileCreateNew);
    connect(menu, &onboardProfileMenuToolWidget::sigProfileExport, configs, &DOnboardConfigs::onProfileExport);
    connect(menu, &onboardProfileMenuToolWidget::sigProfileImport, configs, &DOnboardConfigs::onProfileImport);
    connect(menu, &onboardProfileMenuToolWidget::sigProfileDelete, configs, &DOnboardConfigs::onProfileDelete);
    connect(menu, &onboardProfileMenuToolWidget::sigProfileRestore, configs, &DOnboardConfigs::onProfileRestore);
    connect(menu, &onboardProfileMenuToolWidget::sigProfileModifyName, configs, &DOnboardConfigs::onProfileModifyName);
    popUp(menu, 210, m_page.m_form->pushButton_OnboardMoreOperate);
}

void DOnboardModeSwitch::openLayoutsMenu()
{
    // The pad gets the short layout menu in a 110 px pop-up, and other models get the full menu at
    // 180 px. setMenuKind replaces the kind given to the constructor.
    const bool pad = fixedTextRead(m_page.m_currentDeviceInfo.hidName) == QLatin1String("QL7730VRGB");
    auto *menu = new onboardProfileMenuToolWidget(onboardProfileMenuToolWidget::ShortFastLayouts, &m_page);
    menu->setMenuKind(pad ? onboardProfileMenuToolWidget::ShortFastLayouts : onboardProfileMenuToolWidget::FastLayouts);
    DOnboardLayouts *layouts = m_page.m_onboardLayouts;
    connect(menu, &onboardProfileMenuToolWidget::sigConfigQWERTY, layouts, &DOnboardLayouts::onConfigQWERTY);
    connect(menu, &onboardProfileMenuToolWidget::sigConfigMac, layouts, &DOnboardLayouts::onConfigMac);
    connect(menu, &onboardProfileMenuToolWidget::sigConfigDvorak, layouts, &DOnboardLayouts::onConfigDvorak);
    connect(menu, &onboardProfileMenuToolWidget::sigConfigCleanLayer, layouts, &DOnboardLayouts::onConfigCleanLayer);
    popUp(menu, pad ? 110 : 180, m_page.m_form->pushButton_OnboardConfigMoreOperate);
}
