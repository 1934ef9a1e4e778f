#pragma once

#include "device/hidDeviceInfo.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include "device/MainHidInterFace.h"
class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class QStackedWidget;

// One device of the upgrade dialog: its name, current and new version, a
// progress bar and its "Upgrade" button (or "Complete" once done).
class UpdateFirmwareInfoItem : public QWidget
{
    Q_OBJECT
public:
    explicit UpdateFirmwareInfoItem(QWidget *parent = nullptr);

    void setInfo(const hidDeviceInfo &info, MainHidInterFace *hid, const QString &sn);
    void setUpdateEnabled(bool enabled);
    void setProgress(int percent);
    void showUpgradeSuccess();
    void setCurrentVersion(const QString &version);
    // The upgrade did not start after all: the button may be pressed again.
    void clearUpgrading() { m_isUpgrading = false; }

    MainHidInterFace *getHidInterface() const { return m_hidInterface.data(); }
    QString getHidPath() const { return m_hidPath; }
    QString getDeviceSN() const { return m_deviceSN; }
    QString getHidName() const { return m_hidName; }
    bool isUpgrading() const { return m_isUpgrading; }

    // The name shown for a model: the like name, after the product name when there is one.
    static QString displayName(const QString &productName, const QString &likeName);

signals:
    void sigStartUpgradeing();

public slots:
    void on_pushButton_Update_clicked();

private:
    void buildForm();
    void applyTheme();

    QFrame *m_frameBg = nullptr;
    QLabel *m_likeName = nullptr;
    QLabel *m_oldVersion = nullptr;
    QLabel *m_newVersion = nullptr;
    QLabel *m_progressNum = nullptr;
    QProgressBar *m_progressBar = nullptr;
    QStackedWidget *m_stack = nullptr;
    QPushButton *m_updateButton = nullptr;
    QLabel *m_successTip = nullptr;

    // The device page deletes a transport when its device leaves.
    QPointer<MainHidInterFace> m_hidInterface;
    QString m_hidPath;
    QString m_deviceSN;
    QString m_hidName;
    bool m_isUpgrading = false;
};
