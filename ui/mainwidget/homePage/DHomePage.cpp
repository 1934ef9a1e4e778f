#include "ui/mainwidget/homePage/DHomePage.h"

#include "app/DDataManager.h"
#include "config/fixedText.h"

#include <QLabel>
#include <QVBoxLayout>

DHomePage::DHomePage(QWidget *parent)
    : QWidget(parent), m_label(new QLabel(this))
{
    m_label->setObjectName(QStringLiteral("label_DeviceList"));
    m_label->setAlignment(Qt::AlignCenter);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    connect(this, &DHomePage::sigHidDeviceListUpdateHome, this, &DHomePage::updateDeviceList);
    updateDeviceList({});
}

void DHomePage::updateDeviceList(const QList<hidStructInfo> &list)
{
    m_list = list;
    if (list.isEmpty()) {
        m_label->setText(tr("Device not connected"));
        return;
    }
    const QMap<QString, QString> names = DDataManager::getInstance()->getLikeNameMap();
    QStringList lines;
    for (const hidStructInfo &info : list) {
        const QString model = fixedTextRead(info.hidName);
        lines << names.value(model, model);
    }
    m_label->setText(lines.join(QLatin1Char('\n')));
}

void DHomePage::retranslate()
{
    updateDeviceList(m_list);
}

void DHomePage::applyTheme()
{
    const themeColorInfo theme = DDataManager::getInstance()->getThemeColor();
    m_label->setStyleSheet(QStringLiteral("QLabel{color: rgb(%1); font-size: 16pt;}").arg(theme.TextDefaultColor));
}
