#include "app/DataFolderInUse.h"

#include "app/QtLinguist.h"
#include "config/DDataManager.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QSettings>
#include <QTextCodec>

#include <cstdio>

namespace {

QString programName()
{
    QSettings defaults(QString::fromLatin1(DDataManager::defaultConfigPath), QSettings::IniFormat);
    defaults.setIniCodec(QTextCodec::codecForName("UTF-8"));
    return defaults.value(QStringLiteral("CompanyName/ComName"), QCoreApplication::applicationName()).toString();
}

} // namespace

QString DataFolderInUse::lockPath(const QString &dataFolder)
{
    return dataFolder + QStringLiteral("/BRAXOLT1.0.lock");
}

QString DataFolderInUse::text(const QString &dataFolder)
{
    return tr("%1 is already running with the data folder %2, in another session or on another computer. Close it "
              "there, then start it here again.")
        .arg(programName(), QDir::toNativeSeparators(dataFolder));
}

int DataFolderInUse::tell(int argc, char **argv, const QString &dataFolder)
{
    QApplication app(argc, argv);
    QtLinguist linguist;
    // Read as plain INI: the other instance owns the file, and the
    // program's own reader sets aside one it cannot read.
    const QSettings settings(DDataManager::settingsFilePath(dataFolder + QStringLiteral("/UserConfig")),
                             QSettings::IniFormat);
    linguist.loadLanguage(settings.value(QStringLiteral("Language/selectLanguageIndex"), linguist.currentLanguage()).toInt());
    const QString told = text(dataFolder);
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), qPrintable(told));
    QMessageBox::warning(nullptr, programName(), told, QMessageBox::Ok);
    return 1;
}
