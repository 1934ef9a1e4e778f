/*
 * Finds connected devices for which a built-in firmware image is newer, opens the upgrade dialog
 * over a dimming mask, and carries a started upgrade through to the block transfer.
 * firmwareUpgradeCheck fills m_upgradeDeviceList through isFirmwareNeedUpgrade and opens the
 * dialog either at once or after a delay. The dialog's sigStartHidUpgrade reaches
 * onStartHidUpgrade, which keeps the checked image and arms the bootloader timer. When a
 * bootloader appears, ontheHidIntoFirmwareUpgrade opens it and hands the image to a
 * firmwareTransferThread, whose queued results come back to onTransferFinished for success,
 * restart or failure. m_upgradePending and m_transfer together decide whether a timeout or a
 * bootloader arrival still matters.
 */
#include "ui/firmware/DFirmwareUpgrade.h"

#include "widgets/styleSheetColours.h"
#include "config/fixedText.h"
#include "device/HidBackend.h"
#include "device/MainHidInterFace.h"
#include "ui/firmware/DUpdateFirmwareDia.h"
#include "ui/firmware/firmwareImage.h"
#include "ui/firmware/firmwareTransferThread.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"

#include <QDebug>
#include <QTimer>

namespace {

// Shared by every instance: when set, runDialog hands each dialog to it instead of calling exec().
std::function<void(QDialog *)> g_runner;
// This 15000 ms default is also what setBootloaderWaitMs restores for zero or negative input.
int g_bootloaderWaitMs = 15000;
int g_automaticOpenDelayMs = 1300;

// Compares as the system's case-blind compare does: ASCII letters folded to
// lower case, then bytes as unsigned values.
int compareFolded(const QByteArray &a, const QByteArray &b)
{
    const int n = qMin(a.size(), b.size());
    for (int i = 0; i < n; ++i) {
        int x = static_cast<unsigned char>(a.at(i));
        int y = static_cast<unsigned char>(b.at(i));
        if (x >= 'A' && x <= 'Z')
            x += 'a' - 'A';
        if (y >= 'A' && y <= 'Z')
            y += 'a' - 'A';
        // The first differing byte decides: "V1.00.11" against "v1.00.09" folds V to v, then meets
        // '1' against '0' and returns 1.
        if (x != y)
            return x - y;
    }
    // When the common part is equal, the shorter sorts first: "V1.0" against "v1.00" gives 4 - 5 =
    // -1.
    return a.size() - b.size();
}

} // namespace

DFirmwareUpgrade::DFirmwareUpgrade(QWidget *mainWindow, DDevicePage *devicePage, MainHidInterFace *enumerator)
    : QObject(mainWindow)
    , m_mainWindow(mainWindow)
    , m_devicePage(devicePage)
    , m_enumerator(enumerator)
{
    // Single-shot, started once per upgrade and stopped once a bootloader opens or the upgrade
    // fails.
    m_bootloaderWait = new QTimer(this);
    m_bootloaderWait->setSingleShot(true);
    connect(m_bootloaderWait, &QTimer::timeout, this, &DFirmwareUpgrade::onBootloaderWaitOver);
}

DFirmwareUpgrade::~DFirmwareUpgrade()
{
    // The transfer thread's destructor stops it and waits.
    delete m_transfer.data();
}

DUpdateFirmwareDia *DFirmwareUpgrade::dialog() const
{
    return m_updateFirmwareDia;
}

void DFirmwareUpgrade::setDialogRunner(std::function<void(QDialog *)> runner)
{
    g_runner = std::move(runner);
}

void DFirmwareUpgrade::setAutomaticOpenDelayMs(int ms)
{
    // Negative delays are clamped to 0, which still defers the open to the event loop.
    g_automaticOpenDelayMs = qMax(0, ms);
}

void DFirmwareUpgrade::setBootloaderWaitMs(int ms)
{
    // Zero or negative input falls back to 15000 rather than 0, so the wait cannot end at once.
    g_bootloaderWaitMs = ms > 0 ? ms : 15000;
}

bool DFirmwareUpgrade::isFirmwareNeedUpgrade(const hidDeviceInfo &info)
{
    const QString chip = fixedTextRead(info.chip);
    // Set from the chip's family before the image loads, so it is updated even when no image is
    // offered.
    m_firmwareImageSize = firmwareImage::familyOf(chip).imageSize;
    firmwareImage image;
    if (!image.load(fixedTextRead(info.model), chip)) {
        qDebug().noquote() << "firmware image of" << fixedTextRead(info.model) << "not offered:" << image.reason();
        return false;
    }
    // The device's fields are laid out in the image's field order: indexes 0 to 4 must match, and
    // index 5 is the version.
    const QByteArray device[6] = {QByteArray(info.chip),     QByteArray(info.number), QByteArray(info.kind),
                                  QByteArray(info.vendorCode), QByteArray(info.model),  QByteArray(info.version)};
    // Chip, number, kind, vendor code and model must each equal the image's, ignoring ASCII case;
    // any difference means the image is not for this device.
    for (int i = 0; i < 5; ++i) {
        if (compareFolded(image.field(i).toLatin1(), device[i]) != 0)
            return false;
    }
    // The image's version must sort strictly after the device's; an equal version, such as
    // "V1.00.11" against "v1.00.11", gives 0 and is no upgrade.
    if (compareFolded(image.field(5).toLatin1(), device[5]) <= 0)
        return false;
    // Left here for firmwareUpgradeCheck to copy into the record's newVersion.
    m_newFirmwareVersion = image.field(5);
    return true;
}

bool DFirmwareUpgrade::firmwareUpgradeCheck(int manual)
{
    // Rebuilt on every check, so a device that was upgraded since the last check drops out.
    m_upgradeDeviceList.clear();
    const QList<hidDeviceInfo> devices = m_enumerator ? m_enumerator->getHidInfoList() : QList<hidDeviceInfo>();
    for (const hidDeviceInfo &record : devices) {
        // Cleared for each device so that one needing no upgrade never carries the previous
        // device's version.
        m_newFirmwareVersion.clear();
        // The enumerator's list is untouched; only this copy gets the new version.
        hidDeviceInfo copy = record;
        if (isFirmwareNeedUpgrade(copy)) {
            // At most 63 characters of the version are copied into the record.
            fixedTextCopy(copy.newVersion, m_newFirmwareVersion.left(63));
            m_upgradeDeviceList.append(copy);
        }
    }
    if (m_upgradeDeviceList.isEmpty())
        return false;
    // Read by onUpdateFirmwareWindowOpen, so it must be set before either path opens the dialog.
    m_isManualCheck = manual;
    if (manual)
        onUpdateFirmwareWindowOpen();
    else
        QTimer::singleShot(g_automaticOpenDelayMs, this, &DFirmwareUpgrade::onUpdateFirmwareWindowOpen);
    return true;
}

void DFirmwareUpgrade::onUpdateFirmwareWindowOpen()
{
    // A second check while the dialog is open does not stack another one.
    if (m_updateFirmwareDia)
        return;
    ++m_testNum;
    qDebug().noquote() << QStringLiteral("---------------------------------------(Upgrade Firmware)m_testNum:%1").arg(m_testNum);
    // The mask is created once and reused; only its size and visibility change with each opening.
    if (!m_upgradeMaskWidget) {
        m_upgradeMaskWidget = new QWidget(m_mainWindow, Qt::FramelessWindowHint);
        m_upgradeMaskWidget->setObjectName(QStringLiteral("widget"));
        m_upgradeMaskWidget->setAttribute(Qt::WA_StyledBackground);
        m_upgradeMaskWidget->setStyleSheet(styleSheetColours::normalise(QStringLiteral("#widget {background-color:rgba(10, 10, 10, 100);}")));
    }
    m_upgradeMaskWidget->resize(m_mainWindow->size());
    // Only an automatic check dims the main window.
    if (m_isManualCheck == 0) {
        m_upgradeMaskWidget->raise();
        m_upgradeMaskWidget->show();
    }

    auto *dialog = new DUpdateFirmwareDia(m_mainWindow);
    m_updateFirmwareDia = dialog;
    // The device page's link map gives each row its transport and serial number.
    dialog->setDeviceList(m_upgradeDeviceList, m_devicePage->getDeviceLinkMap());
    connect(dialog, &DUpdateFirmwareDia::sigUpdateFirmwareWindowClose, this,
            &DFirmwareUpgrade::onUpdateFirmwareWindowClose);
    connect(dialog, &DUpdateFirmwareDia::sigStartHidUpgrade, this, &DFirmwareUpgrade::onStartHidUpgrade);
    // However the dialog learns of a failure, no upgrade is pending any more.
    connect(dialog, &DUpdateFirmwareDia::sigUpgradeFirmwareFailed, this, [this] {
        m_upgradePending = false;
        m_bootloaderWait->stop();
    });
    // Centres the dialog on the main window: with x 100, a width of 1000 and the dialog's 730, x
    // becomes 100 + 135 = 235.
    dialog->move(m_mainWindow->x() + (m_mainWindow->width() - dialog->width()) / 2,
                 m_mainWindow->y() + (m_mainWindow->height() - dialog->height()) / 2);
    dialog->setWindowModality(Qt::WindowModal);
    // Blocks here under exec() until the dialog closes; a runner that has been set may return at
    // once.
    runDialog(dialog);
}

void DFirmwareUpgrade::runDialog(QDialog *dialog)
{
    if (g_runner)
        g_runner(dialog);
    else
        dialog->exec();
}

void DFirmwareUpgrade::onUpdateFirmwareWindowClose()
{
    if (m_upgradeMaskWidget)
        m_upgradeMaskWidget->hide();
    if (m_updateFirmwareDia)
        m_updateFirmwareDia->deleteLater();
    // Cleared so the next onUpdateFirmwareWindowOpen builds a fresh dialog.
    m_updateFirmwareDia = nullptr;
}

void DFirmwareUpgrade::showReportedVersions()
{
    if (m_updateFirmwareDia && m_enumerator)
        m_updateFirmwareDia->showReportedVersions(m_enumerator->getHidInfoList());
}

void DFirmwareUpgrade::onStartHidUpgrade(QString strHidPath, QString strSN, QString strHidName)
{
    qDebug().noquote() << "----------------------------------------- strHidPath:" << strHidPath << "  strSN:" << strSN
                       << "  strHidName:" << strHidName;
    // The started device's own record gives the family and the image; the
    // image is checked whole again before the device leaves for its bootloader.
    const hidDeviceInfo *record = nullptr;
    // Only devices found by the last check can be upgraded, and the hid path is the key.
    for (const hidDeviceInfo &r : qAsConst(m_upgradeDeviceList)) {
        if (fixedTextRead(r.hidPath) == strHidPath) {
            record = &r;
            break;
        }
    }
    firmwareImage image;
    if (!record || !image.load(fixedTextRead(record->model), fixedTextRead(record->chip))) {
        qDebug().noquote() << "firmware image refused:" << (record ? image.reason() : QStringLiteral("no record"));
        if (m_updateFirmwareDia)
            m_updateFirmwareDia->refuseUpgrade(tr("The firmware image is damaged"));
        return;
    }
    m_firmwareImageName = strHidName + QStringLiteral(".hex");
    // The bytes and size are kept for discoverAndStart and for each restart; the device record is
    // not consulted again.
    m_pendingImage = image.bytes();
    m_pendingImageSize = image.imageSize();
    m_upgradePending = true;
    // A new upgrade starts with a fresh restart budget.
    m_upgradeRetryCount = 0;
    m_devicePage->setFirmwareUpgradeDevice(true, strHidPath, strSN);
    // If no bootloader opens within g_bootloaderWaitMs, onBootloaderWaitOver fails the upgrade.
    m_bootloaderWait->start(g_bootloaderWaitMs);
}

void DFirmwareUpgrade::onBootloaderWaitOver()
{
    // A transfer that is already running, or an upgrade that is already over, makes a late timeout
    // meaningless.
    if (!m_upgradePending || m_transfer)
        return;
    qDebug().noquote() << "Not find the upgrade device !";
    failUpgrade();
}

void DFirmwareUpgrade::failUpgrade()
{
    // Clearing the flag and the timer first stops a later bootloader arrival or timeout from
    // acting on a finished upgrade.
    m_upgradePending = false;
    m_bootloaderWait->stop();
    if (m_updateFirmwareDia)
        m_updateFirmwareDia->setUpgradeFailed();
}

void DFirmwareUpgrade::ontheHidIntoFirmwareUpgrade()
{
    // A bootloader that appears without a started upgrade, or while a transfer runs, is left
    // alone.
    if (!m_upgradePending || m_transfer) {
        qDebug().noquote() << "bootloader present, but no upgrade was started";
        return;
    }
    discoverAndStart();
}

bool DFirmwareUpgrade::discoverAndStart()
{
    // The device's normal transport is closed before the bootloader path is opened.
    if (m_updateFirmwareDia) {
        MainHidInterFace *hid = m_updateFirmwareDia->getCurHidInterface();
        if (hid && hid->isOpen())
            hid->closeHid();
    }
    qDebug().noquote() << "-------------------------- ******** [ Hid into update firmware ] ******** --------------------------";
    HidBackend *backend = HidBackend::instance();
    bool found = false;
    HidHandle *handle = nullptr;
    // The first bootloader path that opens is used; a path that fails to open lets the loop try
    // the next one.
    for (const HidDeviceEntry &entry : backend->enumerate(0, 0)) {
        if (!DMainWidget::isBootloaderPath(entry.path))
            continue;
        qDebug().noquote() << "-------------------------- ******** path:" << entry.path;
        found = true;
        handle = backend->openPath(entry.path);
        if (handle) {
            qDebug().noquote() << "------------- 查找到相应的vid设备信息 打开设备成功 --------------- ";
            break;
        }
        qDebug().noquote() << "------------- 查找到相应的vid设备信息 打开设备失败  LastError:" << backend->error(nullptr);
    }
    // found only chooses the log line: a bootloader that was seen but not opened, versus none seen
    // at all.
    if (!handle) {
        qDebug().noquote() << (found ? "Open device failed !" : "Not find the upgrade device !");
        return false;
    }
    // Stopped only once a handle is open, so a failed attempt leaves the wait running.
    m_bootloaderWait->stop();
    auto *transfer = new firmwareTransferThread(backend, handle, m_pendingImage, m_pendingImageSize);
    // Queued so that the progress and result handlers run on the GUI thread rather than the
    // transfer thread.
    connect(transfer, &firmwareTransferThread::sigProgress, this, &DFirmwareUpgrade::onTransferProgress,
            Qt::QueuedConnection);
    connect(transfer, &firmwareTransferThread::sigTransferFinished, this, &DFirmwareUpgrade::onTransferFinished,
            Qt::QueuedConnection);
    m_transfer = transfer;
    transfer->start();
    return true;
}

void DFirmwareUpgrade::onTransferProgress(int totalBlocks, int doneBlocks)
{
    if (m_updateFirmwareDia)
        m_updateFirmwareDia->setUpgradeProgress(totalBlocks, doneBlocks);
}

void DFirmwareUpgrade::onTransferFinished(int result)
{
    if (m_transfer) {
        // Waits for the thread to finish before scheduling it for deletion.
        m_transfer->wait();
        m_transfer->deleteLater();
        m_transfer = nullptr;
    }
    // A stopped transfer is neither a success nor a reason to restart, so the pending state is
    // left as it is.
    if (result == firmwareTransferThread::Stopped)
        return;
    if (result == firmwareTransferThread::Success) {
        m_upgradePending = false;
        if (m_updateFirmwareDia)
            m_updateFirmwareDia->setUpgradeSuccess();
        return;
    }
    // Any other result counts as a failed attempt.
    retryFirmwareUpgrade();
}

void DFirmwareUpgrade::retryFirmwareUpgrade()
{
    // Restarts raise the count from 1 to 4, so after four failed restarts the fifth failure ends
    // the upgrade; bootloaderArrived resets the count to 0.
    if (m_upgradeRetryCount > 3) {
        failUpgrade();
        return;
    }
    ++m_upgradeRetryCount;
    // A restart that finds no bootloader has nothing left to wait for.
    if (!discoverAndStart())
        failUpgrade();
}
