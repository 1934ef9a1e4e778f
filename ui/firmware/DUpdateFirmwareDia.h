#pragma once

#include "device/hidDeviceInfo.h"

#include <QDialog>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <atomic>

class CbNotice;
class DDeviceKeyboardLink;
#include "device/MainHidInterFace.h"
class QPushButton;
class QVBoxLayout;
class TextMoveWidget;
class UpdateFirmwareInfoItem;

// Lists the devices whose firmware is older than the built-in image; a
// row's "Upgrade" switches that device into its bootloader and locks the
// dialog until the transfer ends in success or failure.
class DUpdateFirmwareDia : public QDialog
{
    Q_OBJECT
public:
    explicit DUpdateFirmwareDia(QWidget *parent = nullptr);
    ~DUpdateFirmwareDia() override;

    void setDeviceList(const QList<hidDeviceInfo> &list, const QMap<QString, DDeviceKeyboardLink *> &linkMap);

    // The transfer reports through these; each only emits, so any thread may call them.
    void setUpgradeProgress(int totalBlocks, int doneBlocks);
    void setUpgradeSuccess();
    void setUpgradeFailed();

    // Called while sigStartHidUpgrade is handled: the upgrade is not started
    // and the toast says why.
    void refuseUpgrade(const QString &why);
    // The devices as the latest enumeration found them: a row whose device
    // is among them shows the version it reports now (after an upgrade,
    // the one it came back with).
    void showReportedVersions(const QList<hidDeviceInfo> &listed);

    MainHidInterFace *getCurHidInterface() const { return m_curHidInterface.data(); }
    UpdateFirmwareInfoItem *currentItem() const { return m_curItem; }
    QList<UpdateFirmwareInfoItem *> items() const { return m_itemList; }
    bool canClose() const { return m_canClose; }
    CbNotice *notice() const { return m_notice; }

    // done / total in whole percent.
    static int percentOf(int totalBlocks, int doneBlocks);

signals:
    void sigUpdateFirmwareWindowClose();
    void sigStartHidUpgrade(QString strHidPath, QString strSn, QString strHidName);
    void sigUpgradeFirmwareSuc();
    void sigUpgradeFirmwareFailed();
    void sigUpgradeProgress(int ProgressNum);

public slots:
    void onStartUpgradeing();
    void onUpgradeFirmwareSuc();
    void onUpgradeFirmwareFailed();
    void onUpgradeProgress(int ProgressNum);
    void on_pushButton_Close_clicked();
    // Escape (and any other rejection) closes only as the close button does.
    void reject() override;

protected:

private:
    void buildForm();
    void applyTheme();
    void clearDeviceRows();
    void sendIntoBootloader(UpdateFirmwareInfoItem *item);

    QVBoxLayout *m_itemLayout = nullptr;
    UpdateFirmwareInfoItem *m_curItem = nullptr;
    QList<UpdateFirmwareInfoItem *> m_itemList;
    CbNotice *m_notice = nullptr;
    // The device page deletes a transport when its device leaves.
    QPointer<MainHidInterFace> m_curHidInterface;
    std::atomic<bool> m_canClose{true};
    bool m_refused = false;
    bool m_closing = false;
    QWidget *m_frameBg = nullptr;
    QWidget *m_frameTitle = nullptr;
    QWidget *m_rowsWidget = nullptr;
    QWidget *m_scrollBox = nullptr;
    TextMoveWidget *m_tip = nullptr;
};
