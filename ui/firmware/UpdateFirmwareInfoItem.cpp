/*
 * Builds one row of the upgrade dialog: the device's name and current version, a progress bar with
 * its percent, the new version, and a stacked Upgrade button that turns into a completion label.
 * setInfo fills the row and records the transport, path, serial and model, which the dialog reads
 * back when the button's sigStartUpgradeing reaches it. The dialog drives setProgress,
 * showUpgradeSuccess and setCurrentVersion as the transfer goes on, and m_isUpgrading keeps one
 * click from starting a second upgrade. Captions are sized after the theme is applied, so their
 * widths follow the styled font.
 */
#include "ui/firmware/UpdateFirmwareInfoItem.h"

#include "config/DDataManager.h"
#include "widgets/styleSheetColours.h"
#include "config/fixedText.h"
#include "widgets/CaptionElide.h"
#include "widgets/LayoutMirror.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QtMath>

namespace {

QLabel *caption(const QString &name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    // Against its value, in either direction.
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LayoutMirror::keepAlignment(label);
    return label;
}

QLabel *value(const QString &name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    // Against its caption, in either direction: a version reads left to
    // right and would otherwise keep to the left of a right-to-left row.
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    LayoutMirror::keepAlignment(label);
    return label;
}

// Each caption or value column puts 3 px between its two lines and takes its own top and bottom
// margins.
QVBoxLayout *column(QFrame *frame, int top, int bottom)
{
    auto *layout = new QVBoxLayout(frame);
    layout->setSpacing(3);
    layout->setContentsMargins(0, top, 0, bottom);
    return layout;
}

} // namespace

UpdateFirmwareInfoItem::UpdateFirmwareInfoItem(QWidget *parent)
    : QWidget(parent)
{
    buildForm();
    // Page 0 holds the Upgrade button and page 1 the completion label.
    m_stack->setCurrentIndex(0);
    // Replaces the "100%" placeholder with 0%.
    setProgress(0);
    // Must run before the caption loop, because the bold 12pt label style set here is what
    // ensurePolished and sizeHint then measure.
    applyTheme();
    // The captions ask for their styled width, so the value columns give
    // way first; where the row is narrower even so (its bold captions need
    // more than its fixed columns leave), they are drawn smaller, all four
    // at one size, before any is cut.
    QList<QWidget *> captions;
    for (const char *name : {"label", "label_2", "label_3", "label_5"}) {
        QLabel *label = findChild<QLabel *>(QLatin1String(name));
        label->ensurePolished();
        // Each caption may shrink to kSmallest of its styled width, rounded up.
        label->setMinimumWidth(qCeil(label->sizeHint().width() * CaptionElide::kSmallest));
        captions << label;
    }
    CaptionElide::shrinkTogether(captions);
    // The completion label gets the same shrink-before-cut treatment on its own.
    CaptionElide::attachShrinking(m_successTip);
}

void UpdateFirmwareInfoItem::buildForm()
{
    resize(730, 70);
    setWindowTitle(QStringLiteral("UpdateFirmwareInfoItem"));
    auto *outer = new QHBoxLayout(this);
    outer->setSpacing(6);
    outer->setContentsMargins(0, 0, 0, 0);
    m_frameBg = new QFrame(this);
    m_frameBg->setObjectName(QStringLiteral("frame_Bg"));
    m_frameBg->setFixedHeight(70);
    outer->addWidget(m_frameBg);
    auto *row = new QHBoxLayout(m_frameBg);
    row->setSpacing(0);
    // The captions of the row need its width in every language: the row
    // keeps a margin at its sides as wide as the warning line's below, and
    // the bar gives way.
    row->setContentsMargins(9, 0, 9, 0);

    auto *left = new QFrame(m_frameBg);
    left->setObjectName(QStringLiteral("frame_Left"));
    auto *leftLayout = new QHBoxLayout(left);
    leftLayout->setSpacing(2);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    auto *captions = new QFrame(left);
    captions->setObjectName(QStringLiteral("frame"));
    auto *captionLayout = column(captions, 9, 9);
    captionLayout->addWidget(caption(QStringLiteral("label"), tr("Like name:"), captions));
    captionLayout->addWidget(caption(QStringLiteral("label_2"), tr("Current version:"), captions));
    auto *values = new QFrame(left);
    values->setObjectName(QStringLiteral("frame_2"));
    auto *valueLayout = column(values, 9, 9);
    m_likeName = value(QStringLiteral("label_HidLikeName"), QStringLiteral("Default LikeName"), values);
    // A minimum of 165 px keeps the device name readable as the value columns give way.
    m_likeName->setMinimumWidth(165);
    m_oldVersion = value(QStringLiteral("label_OldVer"), QStringLiteral("V1.00.00"), values);
    valueLayout->addWidget(m_likeName);
    valueLayout->addWidget(m_oldVersion);
    leftLayout->addWidget(captions);
    leftLayout->addWidget(values);
    row->addWidget(left);

    auto *centre = new QFrame(m_frameBg);
    centre->setObjectName(QStringLiteral("frame_Center"));
    // At least 300 px goes to progress and new version; the spacer after it takes the slack.
    centre->setMinimumWidth(300);
    auto *centreLayout = new QHBoxLayout(centre);
    centreLayout->setSpacing(2);
    centreLayout->setContentsMargins(0, 0, 0, 0);
    auto *captions2 = new QFrame(centre);
    captions2->setObjectName(QStringLiteral("frame_3"));
    auto *captionLayout2 = column(captions2, 9, 9);
    captionLayout2->addWidget(caption(QStringLiteral("label_3"), tr("Upgrade progress:"), captions2));
    captionLayout2->addWidget(caption(QStringLiteral("label_5"), tr("New version:"), captions2));
    auto *values2 = new QFrame(centre);
    values2->setObjectName(QStringLiteral("frame_4"));
    auto *valueLayout2 = column(values2, 9, 6);
    auto *bar = new QFrame(values2);
    bar->setObjectName(QStringLiteral("frame_5"));
    auto *barLayout = new QHBoxLayout(bar);
    barLayout->setSpacing(3);
    barLayout->setContentsMargins(0, 0, 0, 0);
    m_progressBar = new QProgressBar(bar);
    m_progressBar->setObjectName(QStringLiteral("progressBar"));
    m_progressBar->setFixedHeight(18);
    m_progressBar->setMinimumWidth(40);
    m_progressBar->setTextVisible(false);
    // The 0 to 100 range matches the whole percents the dialog's percentOf produces.
    m_progressBar->setRange(0, 100);
    m_progressNum = value(QStringLiteral("label_ProgressNum"), QStringLiteral("100%"), bar);
    // The fixed width keeps the bar from changing size as the percent text changes length.
    m_progressNum->setFixedWidth(50);
    barLayout->addWidget(m_progressBar);
    barLayout->addWidget(m_progressNum);
    m_newVersion = value(QStringLiteral("label_NewVer"), QStringLiteral("V1.00.11"), values2);
    valueLayout2->addWidget(bar);
    valueLayout2->addWidget(m_newVersion);
    centreLayout->addWidget(captions2);
    centreLayout->addWidget(values2);
    row->addWidget(centre);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    auto *right = new QFrame(m_frameBg);
    right->setObjectName(QStringLiteral("frame_Right"));
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->setSpacing(6);
    rightLayout->setContentsMargins(3, 0, 3, 0);
    m_stack = new QStackedWidget(right);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    auto *page1 = new QWidget(m_stack);
    page1->setObjectName(QStringLiteral("page_1"));
    auto *page1Layout = new QHBoxLayout(page1);
    page1Layout->setContentsMargins(0, 0, 0, 0);
    m_updateButton = new QPushButton(tr("Upgrade"), page1);
    m_updateButton->setObjectName(QStringLiteral("pushButton_Update"));
    m_updateButton->setFixedWidth(110);
    m_updateButton->setMinimumHeight(30);
    page1Layout->addWidget(m_updateButton);
    auto *page2 = new QWidget(m_stack);
    page2->setObjectName(QStringLiteral("page_2"));
    auto *page2Layout = new QHBoxLayout(page2);
    page2Layout->setContentsMargins(0, 0, 0, 0);
    m_successTip = value(QStringLiteral("label_SuccessfulTip"), tr("Complete"), page2);
    m_successTip->setMinimumWidth(50);
    page2Layout->addWidget(m_successTip);
    // Added in this order so that index 0 is the button page and index 1 the completion page.
    m_stack->addWidget(page1);
    m_stack->addWidget(page2);
    rightLayout->addWidget(m_stack);
    row->addWidget(right);

    // Links pushButton_Update's clicked to on_pushButton_Update_clicked by object name.
    QMetaObject::connectSlotsByName(this);
}

void UpdateFirmwareInfoItem::applyTheme()
{
    DDataManager *dm = DDataManager::getInstance();
    const themeColorInfo t = dm->getThemeColor();
    const QString font = t.TextFont;
    // The QLabel rule on frame_Bg reaches every label in the row, captions and values alike.
    m_frameBg->setStyleSheet(styleSheetColours::normalise(QStringLiteral("QFrame#frame_Bg{border:none; border-bottom:2px solid rgb(%1);}"
                                            "QLabel{color: rgb(%2); font-weight:bold; font-size:12pt; font-family:'%3';}")
                                 .arg(t.UpgradeItemBorderColor, t.TextCheckedColor, font)));
    m_progressBar->setStyleSheet(styleSheetColours::normalise(QStringLiteral("QProgressBar{background-color: rgb(%1); border:none; border-radius:6px;}"
                                                "QProgressBar::chunk{background-color: rgb(%2); border-radius:6px;}")
                                     .arg(t.UpgradeProgressBarTopColor, t.UpgradeProgressBarBottomColor)));
    // %5 and %6 each appear twice, so the hover background and border reuse the pressed colours.
    m_updateButton->setStyleSheet(styleSheetColours::normalise(
        QStringLiteral("QPushButton{border-radius:8px; border:1px solid rgb(%1); background-color: rgb(%2);"
                       " color: rgb(%3); font-weight:bold; font-size:10pt; font-family:'%4';}"
                       "QPushButton:hover{background-color: rgba(%5,130); border:1px solid rgb(%6);}"
                       "QPushButton:pressed{color: rgb(%6); background-color: rgb(%5); border:1px solid rgb(%6);}")
            .arg(t.DeviceBorderColor, t.DeviceControlDefaultColor, t.TextDefaultColor, font, t.DeviceControlHoverColor,
                 t.TextCheckedColor)));
}

QString UpdateFirmwareInfoItem::displayName(const QString &productName, const QString &likeName)
{
    // An empty product name gives the like name alone; "Pro" and "K1" give "Pro K1".
    return productName.isEmpty() ? likeName : productName + QLatin1Char(' ') + likeName;
}

void UpdateFirmwareInfoItem::setInfo(const hidDeviceInfo &info, MainHidInterFace *hid, const QString &sn)
{
    // Kept for the dialog, which sends the path, serial and model on in sigStartHidUpgrade.
    m_hidInterface = hid;
    m_hidPath = fixedTextRead(info.hidPath);
    m_deviceSN = sn;
    // The model is both the key into the name maps and the name passed on when the upgrade starts.
    m_hidName = fixedTextRead(info.model);
    DDataManager *dm = DDataManager::getInstance();
    m_likeName->setText(displayName(dm->getProductNameMap().value(m_hidName), dm->getLikeNameMap().value(m_hidName)));
    m_oldVersion->setText(fixedTextRead(info.version));
    // newVersion is filled by the firmware check before the list reaches the dialog.
    m_newVersion->setText(fixedTextRead(info.newVersion));
    // Without a device link there is nothing to send the switch report through.
    setUpdateEnabled(hid != nullptr);
}

void UpdateFirmwareInfoItem::setCurrentVersion(const QString &version)
{
    m_oldVersion->setText(version);
}

void UpdateFirmwareInfoItem::setUpdateEnabled(bool enabled)
{
    // A row with no transport stays disabled whatever the caller asks.
    m_updateButton->setEnabled(enabled && m_hidInterface);
}

void UpdateFirmwareInfoItem::setProgress(int percent)
{
    m_progressBar->setValue(percent);
    // For example, 30 shows as "30%" beside the bar.
    m_progressNum->setText(QString::number(percent) + QLatin1Char('%'));
}

void UpdateFirmwareInfoItem::showUpgradeSuccess()
{
    m_stack->setCurrentIndex(1);
    // The row no longer counts as upgrading, so its click guard is released.
    m_isUpgrading = false;
}

void UpdateFirmwareInfoItem::on_pushButton_Update_clicked()
{
    // Ignores clicks while this row's upgrade runs; showUpgradeSuccess or the dialog's
    // clearUpgrading ends that state.
    if (m_isUpgrading)
        return;
    // Set before the emit, because the dialog handles the signal at once and may refuse the
    // upgrade and clear the flag again.
    m_isUpgrading = true;
    emit sigStartUpgradeing();
}
