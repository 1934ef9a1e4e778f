#include "app/DataFolderInUse.h"

#include "app/QtLinguist.h"
#include "config/DDataManager.h"
#include "widgets/DSaveOutcome.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QSettings>
#include <QTextBoundaryFinder>
#include <QTextCodec>

#include <cstdio>

namespace {

QString programName()
{
    QSettings defaults(QString::fromLatin1(DDataManager::defaultConfigPath), QSettings::IniFormat);
    defaults.setIniCodec(QTextCodec::codecForName("UTF-8"));
    return defaults.value(QStringLiteral("CompanyName/ComName"), QCoreApplication::applicationName()).toString();
}

const QString kLockName = QStringLiteral("BRAXOLT1.0.lock");

QString inUseText(const QString &shownPath)
{
    return DataFolderInUse::tr("%1 is already running with the data folder %2, in another session or on another "
                               "computer. Close it there, then start it here again.")
        .arg(programName(), shownPath);
}

// A path that wraps only before or after itself: broken inside a right to
// left line, its two parts would stand at the far ends of two lines. A
// word joiner at each place a line could break it.
QString unbreakable(const QString &path)
{
    QString whole;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, path);
    int from = 0;
    for (int at = breaks.toNextBoundary(); at > 0 && at < path.size(); at = breaks.toNextBoundary()) {
        whole += path.midRef(from, at - from) + QChar(0x2060);
        from = at;
    }
    return whole + path.midRef(from);
}

} // namespace

QStringList DataFolderInUse::lockPaths(const QString &dataFolder)
{
    return {dataFolder + QLatin1Char('/') + kLockName, dataFolder + QStringLiteral("/UserConfig/") + kLockName};
}

QString DataFolderInUse::text(const QString &dataFolder)
{
    return inUseText(DSaveOutcome::pathText(dataFolder));
}

std::unique_ptr<QMessageBox> DataFolderInUse::box(const QString &dataFolder)
{
    // The text starts with the program's name, in Latin letters: a label
    // takes its direction from the first letter, and would lay an Arabic
    // text out left to right. A mark of the language's direction comes
    // first instead.
    const bool rightToLeft = QGuiApplication::layoutDirection() == Qt::RightToLeft;
    const QString told = QChar(rightToLeft ? 0x200F : 0x200E)
                         + inUseText(unbreakable(DSaveOutcome::pathText(dataFolder)));
    return std::make_unique<QMessageBox>(QMessageBox::Warning, programName(), told, QMessageBox::Ok);
}

QString DataFolderInUse::unguardedText(const QString &dataFolder, const QList<Unusable> &locks)
{
    QString told = tr("%1 cannot detect a second instance of itself on the data folder %2, in another session or on "
                      "another computer: two at once would undo each other's changes.")
                       .arg(programName(), DSaveOutcome::pathText(dataFolder));
    for (const Unusable &lock : locks)
        told += QLatin1Char(' ')
                + tr("The lock file %1 cannot be used: %2.")
                      .arg(DSaveOutcome::pathText(QDir(dataFolder).relativeFilePath(lock.lockFile)), lock.reason);
    return told;
}

int DataFolderInUse::tell(int argc, char **argv, const QString &dataFolder)
{
    QApplication app(argc, argv);
    QtLinguist linguist;
    // Read as plain INI: the other instance owns the file, and the
    // program's own reader sets aside one it cannot read. Without a choice
    // stored, the system's language, as the program's start takes it.
    const QSettings settings(DDataManager::settingsFilePath(dataFolder + QStringLiteral("/UserConfig")),
                             QSettings::IniFormat);
    linguist.loadLanguage(settings.value(QStringLiteral("Language/selectLanguageIndex"), QtLinguist::systemLanguage()).toInt());
    const QString told = text(dataFolder);
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), qPrintable(told));
    box(dataFolder)->exec();
    return 1;
}
