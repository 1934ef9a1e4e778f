#include "ui/mainwidget/DMainWidget.h"

#include "app/DDataManager.h"

#include <QCoreApplication>
#include <QIcon>
#include <QDateTime>
#include <QLabel>
#include <QSettings>
#include <QTextCodec>
#include <QVBoxLayout>

#include <cstdlib>

DMainWidget::DMainWidget(QWidget *parent)
    : QWidget(parent)
{
    DDataManager *dm = DDataManager::getInstance();
    dm->writeLog(QStringLiteral("********************--------------------Into DMainWidget INIT:") + timeStamp());

    QSettings defaults(QString::fromLatin1(DDataManager::defaultConfigPath), QSettings::IniFormat);
    defaults.setIniCodec(QTextCodec::codecForName("UTF-8"));
    dm->setUseLocalFont(defaults.value(QStringLiteral("UseLocalFont/useFontStatus"), false).toBool());
    m_companyName = defaults.value(QStringLiteral("CompanyName/ComName"), QStringLiteral("CompanyName")).toString();

    writeDefaultSettings();

    setWindowTitle(m_companyName);
    setWindowIcon(QIcon(QStringLiteral(":/images/zandroLogo.png")));
    resize(1280, 860);
    auto *layout = new QVBoxLayout(this);
    auto *title = new QLabel(m_companyName, this);
    title->setObjectName(QStringLiteral("label_AppName"));
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);

    dm->writeLog(QStringLiteral("********************--------------------END DMainWidget INIT:") + timeStamp());
}

DMainWidget::~DMainWidget() = default;

QString DMainWidget::timeStamp()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd hh:mm:ss ddd"));
}

void DMainWidget::writeDefaultSettings()
{
    QSettings settings(DDataManager::settingsFilePath(DDataManager::getInstance()->getUserConfigDir()),
                       QSettings::IniFormat);
    for (const char *key : {"AutoStart/isAutoStart", "MinimizeToTray/isMinimizeToTray", "CloseToTray/isCloseToTray"}) {
        if (!settings.contains(QLatin1String(key)))
            settings.setValue(QLatin1String(key), true);
    }
}

void DMainWidget::onQuitApp()
{
    DDataManager::getInstance()->writeLog(QStringLiteral("********************--------------------*** Stop collect log:")
                                          + timeStamp());
    close();
    std::exit(0);
}
