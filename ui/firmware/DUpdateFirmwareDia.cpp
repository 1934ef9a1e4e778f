/*
 * Shows one UpdateFirmwareInfoItem per device that needs an upgrade and relays a row's Upgrade
 * click to its owner through sigStartHidUpgrade. The owner answers either synchronously through
 * refuseUpgrade or later through setUpgradeProgress, setUpgradeSuccess and setUpgradeFailed. Each
 * of those only emits a signal that this dialog connects to its own slot, so the row and the toast
 * are updated on the dialog's thread. m_canClose is cleared when an upgrade starts and set again
 * when it ends, and both the close button and reject() refuse to close while it is clear.
 */
#include "ui/firmware/DUpdateFirmwareDia.h"

#include "config/DDataManager.h"
#include "widgets/styleSheetColours.h"
#include "config/fixedText.h"
#include "device/DDeviceKeyboardLink.h"
#include "device/MainHidInterFace.h"
#include "device/hidReport.h"
#include "ui/firmware/UpdateFirmwareInfoItem.h"
#include "widgets/BoxLayouts.h"
#include "widgets/LayoutRows.h"
#include "widgets/CbNotice.h"
#include "widgets/TextMoveWidget.h"

#include <QDebug>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayoutItem>
#include <QPushButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QVBoxLayout>


DUpdateFirmwareDia::DUpdateFirmwareDia(QWidget *parent)
    : QDialog(parent)
{
    buildForm();
    setWindowFlags(windowFlags() | Qt::Tool | Qt::FramelessWindowHint);
    setFixedSize(730, 460);
    // Created after buildForm and before applyTheme, which styles it.
    m_notice = new CbNotice(this);
    applyTheme();
    // These are self-connections: when a signal is emitted from another thread, Qt's automatic
    // connection queues the slot onto the dialog's thread.
    connect(this, &DUpdateFirmwareDia::sigUpgradeFirmwareSuc, this, &DUpdateFirmwareDia::onUpgradeFirmwareSuc);
    connect(this, &DUpdateFirmwareDia::sigUpgradeFirmwareFailed, this, &DUpdateFirmwareDia::onUpgradeFirmwareFailed);
    connect(this, &DUpdateFirmwareDia::sigUpgradeProgress, this, &DUpdateFirmwareDia::onUpgradeProgress);
}

DUpdateFirmwareDia::~DUpdateFirmwareDia() = default;

void DUpdateFirmwareDia::buildForm()
{
    setWindowTitle(QStringLiteral("DUpdateFirmwareDia"));
    auto *outer = vbox(this, 0, 0);
    auto *bg = new QFrame(this);
    bg->setObjectName(QStringLiteral("frame_Bg"));
    m_frameBg = bg;
    outer->addWidget(bg);
    auto *bgLayout = vbox(bg, 0, 0);

    auto *title = new QFrame(bg);
    title->setObjectName(QStringLiteral("frame_Title"));
    title->setFixedHeight(45);
    m_frameTitle = title;
    auto *titleLayout = hbox(title, 6, QMargins(12, 6, 12, 6));
    auto *logo = new QFrame(title);
    logo->setObjectName(QStringLiteral("frame_LogoSet"));
    logo->setFixedSize(20, 20);
    logo->setStyleSheet(QStringLiteral("QFrame#frame_LogoSet{border-image:url(:/images/zandroLogo.png);}"));
    auto *titleText = new QLabel(tr("Upgrade Firmware"), title);
    titleText->setObjectName(QStringLiteral("label_Title"));
    auto *close = new QPushButton(title);
    close->setObjectName(QStringLiteral("pushButton_Close"));
    close->setFixedSize(20, 20);
    close->setStyleSheet(QStringLiteral("QPushButton{border-image:url(:/images/mainpage/closeWindowDef.png);}"
                                        "QPushButton:hover{border-image:url(:/images/mainpage/closeWindowSel.png);}"
                                        "QPushButton:pressed{border-image:url(:/images/mainpage/closeWindowSel.png);}"));
    titleLayout->addWidget(logo);
    titleLayout->addWidget(titleText);
    titleLayout->addItem(new QSpacerItem(495, 15, QSizePolicy::Expanding, QSizePolicy::Minimum));
    titleLayout->addWidget(close);
    bgLayout->addWidget(title);

    auto *body = new QFrame(bg);
    body->setObjectName(QStringLiteral("frame_UpdateFirmware"));
    auto *bodyLayout = vbox(body, 6, QMargins(0, 0, 0, 5));
    auto *box = new QWidget(body);
    box->setObjectName(QStringLiteral("widget_4"));
    box->setMinimumWidth(300);
    m_scrollBox = box;
    auto *boxLayout = vbox(box, 0, 0);
    auto *scroll = new QScrollArea(box);
    scroll->setObjectName(QStringLiteral("scrollArea_2"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setLineWidth(0);
    scroll->setFocusPolicy(Qt::WheelFocus);
    scroll->setAutoFillBackground(false);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    scroll->viewport()->setAutoFillBackground(false);
    // Has no parent here because setWidget gives the scroll area ownership of it.
    auto *rows = new QWidget();
    rows->setObjectName(QStringLiteral("scrollAreaWidgetContents_2"));
    rows->setGeometry(0, 0, 726, 360);
    m_rowsWidget = rows;
    m_itemLayout = vbox(rows, 0, 0);
    m_itemLayout->setObjectName(QStringLiteral("verticalLayout_17"));
    // The expanding spacer stays last and keeps the rows packed at the top; rows are always
    // inserted before it.
    m_itemLayout->addItem(new QSpacerItem(20, 337, QSizePolicy::Minimum, QSizePolicy::Expanding));
    scroll->setWidget(rows);
    boxLayout->addWidget(scroll);
    bodyLayout->addWidget(box);

    auto *tipFrame = new QFrame(body);
    tipFrame->setObjectName(QStringLiteral("frame"));
    tipFrame->setMinimumHeight(40);
    auto *tipLayout = hbox(tipFrame, 6, QMargins(9, 0, 9, 0));
    m_tip = new TextMoveWidget(tipFrame);
    m_tip->setObjectName(QStringLiteral("widget_Tip"));
    tipLayout->addWidget(m_tip);
    bodyLayout->addWidget(tipFrame);
    bgLayout->addWidget(body);

    // Needs the named children built above: it links pushButton_Close's clicked to
    // on_pushButton_Close_clicked.
    QMetaObject::connectSlotsByName(this);
}

void DUpdateFirmwareDia::applyTheme()
{
    const themeColorInfo t = DDataManager::getInstance()->getThemeColor();
    // %1 is reused for every background, so the frame, title and body share the upgrade background
    // colour.
    m_frameBg->setStyleSheet(styleSheetColours::normalise(
        QStringLiteral("QFrame#frame_Bg{background-color: rgb(%1); border:1px solid rgb(%2);}"
                       "QFrame#frame_Title{background-color: rgb(%1); border:none; border-bottom:2px solid rgb(%3);}"
                       "QLabel#label_Title{color: rgb(%4); font-weight:bold; font-size:13pt; font-family:'%5';}"
                       "QFrame#frame_UpdateFirmware{background-color: rgb(%1); border:none;}"
                       "QScrollArea#scrollArea_2, QWidget#scrollAreaWidgetContents_2{background-color: transparent;}")
            .arg(t.UpgradeBgColor, t.MainWidgetBorderColor, t.UpgradeBorderColor, t.TextCheckedColor, t.TextFont)));
    m_scrollBox->setStyleSheet(styleSheetColours::normalise(
        QStringLiteral("QScrollBar:vertical{width:3px; background:transparent; margin-top:3px; margin-bottom:3px;}"
                       "QScrollBar::handle:vertical{background:rgba(0,0,0,20%); min-height:20px; border-radius:1px;}"
                       "QScrollBar::handle:vertical:hover{background:rgba(0,0,0,30%);}"
                       "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical{height:0px;}"
                       "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical{background: rgb(%1); border-radius:3px;}")
            .arg(t.HomeScrollBarBgColor)));
    m_notice->setTextPixelSize(16);
    // An alpha of 200 leaves the toast slightly see-through.
    m_notice->setBackground(themeColorInfo::colourOf(t.AllBgColor, 200));
    m_notice->setForeground(themeColorInfo::colourOf(t.TextCheckedColor, 255));
    QFont noticeFont(t.TextFont);
    noticeFont.setPixelSize(14);
    m_notice->setTextFont(noticeFont);
    m_tip->setTextFont(QStringLiteral("Microsoft Yahei"), 14);
    m_tip->setBackground(QColor(0, 0, 0, 1));
    // The warning in the theme's accent, which every theme keeps readable
    // on the dialog's background.
    m_tip->setForeground(themeColorInfo::colourOf(t.TextCheckedColor, 255));
    m_tip->setText(tr("If the firmware is being upgraded, do not unplug the device!"));
}

void DUpdateFirmwareDia::clearDeviceRows()
{
    // The rows are removed but the trailing spacer stays; m_curItem is cleared because it pointed
    // at a removed row.
    removeRowsBeforeSpacer(m_itemLayout);
    m_itemList.clear();
    m_curItem = nullptr;
}

void DUpdateFirmwareDia::setDeviceList(const QList<hidDeviceInfo> &list,
                                       const QMap<QString, DDeviceKeyboardLink *> &linkMap)
{
    clearDeviceRows();
    for (const hidDeviceInfo &info : list) {
        auto *row = new UpdateFirmwareInfoItem(m_rowsWidget);
        // Looked up by hid path; a device with no link gets a null transport and an empty serial,
        // which leaves its button disabled.
        DDeviceKeyboardLink *link = linkMap.value(fixedTextRead(info.hidPath));
        row->setInfo(info, link ? link->getHidInterface() : nullptr, link ? link->getDeviceSN() : QString());
        connect(row, &UpdateFirmwareInfoItem::sigStartUpgradeing, this, &DUpdateFirmwareDia::onStartUpgradeing);
        // Inserted before the spacer: with two rows and the spacer, count() is 3, so the new row
        // goes to index 2.
        m_itemLayout->insertWidget(m_itemLayout->count() - 1, row);
        m_itemList.append(row);
    }
}

void DUpdateFirmwareDia::showReportedVersions(const QList<hidDeviceInfo> &listed)
{
    for (UpdateFirmwareInfoItem *row : qAsConst(m_itemList)) {
        for (const hidDeviceInfo &info : listed) {
            // Matched by hid path; a row whose device is not listed keeps the version it already
            // showed.
            if (fixedTextRead(info.hidPath) == row->getHidPath()) {
                row->setCurrentVersion(fixedTextRead(info.version));
                break;
            }
        }
    }
}

void DUpdateFirmwareDia::onStartUpgradeing()
{
    // Only a row's signal is acted on here; any other sender, or a row with no transport, is
    // ignored.
    auto *item = qobject_cast<UpdateFirmwareInfoItem *>(sender());
    if (!item || !item->getHidInterface())
        return;
    // Closing is blocked before the emit, so nothing can close the dialog while the owner handles
    // the start.
    m_canClose = false;
    m_curHidInterface = item->getHidInterface();
    m_curItem = item;
    // Reset here because the owner's handler may set it through refuseUpgrade during the emit
    // below.
    m_refused = false;
    emit sigStartHidUpgrade(item->getHidPath(), item->getDeviceSN(), item->getHidName());
    // On refusal, the row, the current item and the close lock are all put back as they were
    // before the click.
    if (m_refused) {
        item->clearUpgrading();
        m_curItem = nullptr;
        m_curHidInterface = nullptr;
        m_canClose = true;
        return;
    }
    // Only the upgrading row stays enabled, and its own upgrading flag ignores further clicks.
    for (UpdateFirmwareInfoItem *row : qAsConst(m_itemList))
        row->setUpdateEnabled(row == item);
    sendIntoBootloader(item);
}

void DUpdateFirmwareDia::sendIntoBootloader(UpdateFirmwareInfoItem *item)
{
    hidReport report(hidCommand::IntoFirmware);
    // A negative return is the only failure checked; any other value counts as sent.
    if (item->getHidInterface()->sendHidData(report.data(), hidReport::size) < 0) {
        qDebug().noquote() << "USB serial port [Into firmware] Failed ...";
        // The device never heard it: say so rather than wait for ever.
        setUpgradeFailed();
        return;
    }
    qDebug().noquote() << "USB serial port [Into firmware] Successful ...";
}

void DUpdateFirmwareDia::refuseUpgrade(const QString &why)
{
    // Read by onStartUpgradeing after its emit returns.
    m_refused = true;
    m_notice->showNotice(why, rect().center());
}

int DUpdateFirmwareDia::percentOf(int totalBlocks, int doneBlocks)
{
    // A zero or negative total gives 0 rather than dividing by zero.
    if (totalBlocks <= 0)
        return 0;
    // Truncated, not rounded: 37 of 120 blocks is 30.83 and shows as 30.
    return static_cast<int>(static_cast<float>(doneBlocks) / static_cast<float>(totalBlocks) * 100.0f);
}

void DUpdateFirmwareDia::setUpgradeProgress(int totalBlocks, int doneBlocks)
{
    emit sigUpgradeProgress(percentOf(totalBlocks, doneBlocks));
}

void DUpdateFirmwareDia::setUpgradeSuccess()
{
    // Allowed again before the emit, so the slot and any close that follows run with closing
    // permitted; the flag is atomic because any thread may call this.
    m_canClose = true;
    emit sigUpgradeFirmwareSuc();
}

void DUpdateFirmwareDia::setUpgradeFailed()
{
    m_canClose = true;
    emit sigUpgradeFirmwareFailed();
}

void DUpdateFirmwareDia::onUpgradeProgress(int ProgressNum)
{
    if (m_curItem)
        m_curItem->setProgress(ProgressNum);
}

void DUpdateFirmwareDia::onUpgradeFirmwareSuc()
{
    if (m_curItem)
        m_curItem->showUpgradeSuccess();
    // Every row that has a transport is enabled again for another upgrade.
    for (UpdateFirmwareInfoItem *row : qAsConst(m_itemList))
        row->setUpdateEnabled(true);
    m_notice->showNotice(tr("Upgrade successful"), rect().center());
}

void DUpdateFirmwareDia::onUpgradeFirmwareFailed()
{
    // setUpgradeFailed has already allowed closing; the rows are left as they are.
    m_notice->showNotice(tr("Upgrade failed"), rect().center());
}

void DUpdateFirmwareDia::on_pushButton_Close_clicked()
{
    // m_closing makes repeat clicks, or an Escape between this close and the deletion, do nothing.
    if (!m_canClose || m_closing)
        return;
    m_closing = true;
    // Emitted before QDialog::reject so the owner can hide the mask and schedule the deletion
    // while exec() is still returning.
    emit sigUpdateFirmwareWindowClose();
    QDialog::reject();
}

void DUpdateFirmwareDia::reject()
{
    // Escape and every other rejection go through the same m_canClose check.
    on_pushButton_Close_clicked();
}
