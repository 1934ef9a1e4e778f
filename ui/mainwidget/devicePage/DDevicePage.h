#pragma once

#include "device/hidStructInfo.h"

#include <QList>
#include <QString>
#include <QWidget>

class QLabel;
class xmlInterface;

// The device page. For now it keeps what the main window hands it (the
// macro file, the enumerated devices) and relays the list to the home page;
// the device list, device links and views come with the page itself.
class DDevicePage : public QWidget
{
    Q_OBJECT
public:
    explicit DDevicePage(QWidget *parent = nullptr);

    void setMacroFile(const char *macroFilePath, xmlInterface *xml);
    void setMainWidget(QWidget *mainWidget) { m_mainWidget = mainWidget; }
    bool setDeviceList(const QList<hidStructInfo> &list);
    void updateDeviceConnection(bool arrived, const QString &ignored);
    void showFirstDevice() {}
    QList<hidStructInfo> getHidList() const { return m_deviceInfoList; }
    void setFirmwareUpgradeDevice(bool upgrading, const QString &hidPath, const QString &sn);

    bool getLightChangedStatus() const { return m_lightChanged; }
    void clearLightChangedStatus() { m_lightChanged = false; }
    int askSaveLightMode() { return 2; }
    void saveCurrentLightEffect() {}

    void retranslate();
    void applyTheme() {}

signals:
    void sigHidDeviceConnectChangingSend();
    void sigHidDeviceListUpdate(QList<hidStructInfo> list);
    void sigHomePageDeviceItemClicked(QString hidPath);
    void sigMacroListHaveChangedSendToDevice(QString strMacroIndex, QString strMacroName);
    void sigHookKeyboardRecviveStreamToDevice(int dataFrom, int keyCode, int flag);

private:
    QLabel *m_tip;
    QWidget *m_mainWidget = nullptr;
    xmlInterface *m_xml = nullptr;
    QString m_macroFilePath;
    QList<hidStructInfo> m_deviceInfoList;
    bool m_deviceListBuilt = false;
    bool m_lightChanged = false;
    bool m_upgradeRelink = false;
    QString m_upgradeHidPath;
    QString m_upgradeSN;
};
