#include "ui/mainwidget/devicePage/DDevicePage.h"

#include <QDebug>
#include <QLabel>
#include <QVBoxLayout>

DDevicePage::DDevicePage(QWidget *parent)
    : QWidget(parent), m_tip(new QLabel(this))
{
    m_tip->setObjectName(QStringLiteral("label_TipShow"));
    m_tip->setAlignment(Qt::AlignCenter);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tip);
    retranslate();
}

void DDevicePage::setMacroFile(const char *macroFilePath, xmlInterface *xml)
{
    m_macroFilePath = QString::fromLocal8Bit(macroFilePath ? macroFilePath : "").left(255);
    m_xml = xml;
}

bool DDevicePage::setDeviceList(const QList<hidStructInfo> &list)
{
    m_deviceInfoList = list;
    const bool built = !m_deviceListBuilt && !list.isEmpty();
    if (built)
        m_deviceListBuilt = true;
    emit sigHidDeviceListUpdate(list);
    return built;
}

void DDevicePage::updateDeviceConnection(bool arrived, const QString &)
{
    qDebug() << "device page: device" << (arrived ? "arrived" : "removed") << "devices now:" << m_deviceInfoList.size();
    if (m_deviceInfoList.isEmpty())
        m_deviceListBuilt = false;
}

void DDevicePage::setFirmwareUpgradeDevice(bool upgrading, const QString &hidPath, const QString &sn)
{
    m_upgradeRelink = upgrading;
    m_upgradeHidPath = hidPath;
    m_upgradeSN = sn;
}

void DDevicePage::retranslate()
{
    m_tip->setText(tr("Please connect the device"));
}
