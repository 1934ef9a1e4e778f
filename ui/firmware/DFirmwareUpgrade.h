#pragma once

#include "device/hidDeviceInfo.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class DDevicePage;
class DUpdateFirmwareDia;
class MainHidInterFace;
class QDialog;
class QTimer;
class QWidget;
class firmwareTransferThread;

// The main window's firmware update: the version check of the connected
// devices against the built-in images, the upgrade dialog, and the road
// from "Upgrade" through the bootloader's arrival to the block transfer
// with its restarts. Lives on the GUI thread; only the transfer runs on a
// thread of its own.
class DFirmwareUpgrade : public QObject
{
    Q_OBJECT
public:
    DFirmwareUpgrade(QWidget *mainWindow, DDevicePage *devicePage, MainHidInterFace *enumerator);
    ~DFirmwareUpgrade() override;

    bool isFirmwareNeedUpgrade(const hidDeviceInfo &info);
    bool firmwareUpgradeCheck(int manual);

    // A bootloader appeared: restarts count from here.
    void bootloaderArrived() { m_upgradeRetryCount = 0; }
    void ontheHidIntoFirmwareUpgrade();
    void retryFirmwareUpgrade();
    // An enumeration ended: the open dialog shows the versions the devices report now.
    void showReportedVersions();

    QList<hidDeviceInfo> upgradeDeviceList() const { return m_upgradeDeviceList; }
    QString newFirmwareVersion() const { return m_newFirmwareVersion; }
    int firmwareImageSize() const { return m_firmwareImageSize; }
    int isManualCheck() const { return m_isManualCheck; }
    int upgradeRetryCount() const { return m_upgradeRetryCount; }
    bool isUpgradePending() const { return m_upgradePending; }
    DUpdateFirmwareDia *dialog() const;
    QWidget *maskWidget() const { return m_upgradeMaskWidget; }

    // How the main window's modal dialogs are run: exec() unless a test puts
    // a non-blocking show in place.
    static void setDialogRunner(std::function<void(QDialog *)> runner);
    static void runDialog(QDialog *dialog);
    // How long after the start's device list the upgrade offers itself.
    static void setAutomaticOpenDelayMs(int ms);
    // How long after the switch report the bootloader may take to appear.
    static void setBootloaderWaitMs(int ms);

public slots:
    void onUpdateFirmwareWindowOpen();
    void onUpdateFirmwareWindowClose();
    void onStartHidUpgrade(QString strHidPath, QString strSN, QString strHidName);

private slots:
    void onTransferProgress(int totalBlocks, int doneBlocks);
    void onTransferFinished(int result);
    void onBootloaderWaitOver();

private:
    // Opens the first bootloader present and starts the transfer; false when none opened.
    bool discoverAndStart();
    void failUpgrade();

    QWidget *const m_mainWindow;
    DDevicePage *const m_devicePage;
    MainHidInterFace *const m_enumerator;

    QList<hidDeviceInfo> m_upgradeDeviceList;
    QString m_newFirmwareVersion;
    int m_firmwareImageSize = 0;
    int m_isManualCheck = 0;
    int m_upgradeRetryCount = 0;
    QString m_firmwareImageName;
    int m_testNum = 0;
    QPointer<DUpdateFirmwareDia> m_updateFirmwareDia;
    QPointer<QWidget> m_upgradeMaskWidget;

    // The checked image of the upgrade the dialog started, and its size.
    bool m_upgradePending = false;
    QByteArray m_pendingImage;
    int m_pendingImageSize = 0;
    QPointer<firmwareTransferThread> m_transfer;
    QTimer *m_bootloaderWait = nullptr;
};
