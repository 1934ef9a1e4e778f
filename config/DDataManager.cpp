/*
 * Builds the process-wide data manager. The constructor makes the data, user-config and log
 * folders, opens the day's log, and reads the theme index, background-image switch and stored
 * version from the user settings; missing keys are queued through startSettings rather than
 * written here. Theme colours come from the INI file chosen by themeFilePath and read by
 * readThemeFile. That file's TextFont then feeds the bold and normal fonts, so loadThemeConfig
 * must run after userConfig and bgImageUsing are set, since both steer which file is read and how
 * alpha is filtered. Static helpers resolve the program-files folder, the udev rules file and the
 * settings path without an instance.
 */
#include "config/DDataManager.h"

#include "config/iniSettingsFormat.h"
#include "config/startSettings.h"
#include "config/LogCollectClass.h"
#include "platform/FolderMaker.h"
#include "platform/HomeFolder.h"
#include "braxoltInstallLayout.h"

#include <QApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QSettings>
#include <QStandardPaths>
#include <QTextCodec>
#include <QWidget>


namespace {

// Indexed by theme index 0 to 3; index 4 has its own path in themeFilePath, and any other index
// falls back to the first entry.
const char *const themeFiles[] = {
    ":/images/StyleQss/BlackThemeConfig.ini",
    ":/images/StyleQss/LightThemeConfig.ini",
    ":/images/StyleQss/BlueThemeConfig.ini",
    ":/images/StyleQss/PinkThemeConfig.ini",
};

QString nowStamp()
{
    // Local time with the weekday's short name at the end; it stamps the log's start line.
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd hh:mm:ss ddd"));
}

// The default and theme files are opened in Qt's plain IniFormat, not the registered one, so UTF-8
// is set here to read non-ASCII values.
void openIni(QSettings &s)
{
    s.setIniCodec(QTextCodec::codecForName("UTF-8"));
}

} // namespace

DDataManager *DDataManager::getInstance()
{
    // A function-local static is initialised once, on the first call, and is never deleted.
    static DDataManager *instance = new DDataManager();
    return instance;
}

DDataManager::DDataManager()
    : QObject(nullptr)
{
    // Copied before any theme is read, so getFont has a fallback; only its family is changed
    // later.
    defaultFont = QApplication::font();

    appDataDir = appDataLocation();
    // A folder that cannot be made is told where a file was to go in it.
    FolderMaker::make(appDataDir);
    userConfigDir = QStringLiteral("%1/UserConfig").arg(appDataDir);
    FolderMaker::make(userConfigDir);
    const QString logDir = QStringLiteral("%1/LogCollect").arg(appDataDir);
    FolderMaker::make(logDir);

    logCollect = new LogCollectClass();
    // A failed open (201) is ignored: writeLogLine then finds no file and drops every line.
    logCollect->openLogFile(QFile::encodeName(logDir).constData(), 1);
    writeLog(QStringLiteral("********************--------------------Start collect log:") + nowStamp());
    qDebug().noquote() << "Program files:" << programFilesDir();

    // Read here; what the start changes is written by the main window, with
    // its own first-run settings, in one save.
    const QSettings settings(settingsFilePath(userConfigDir), iniSettingsFormat::format());
    // A missing key keeps index 0 and queues 0 to be written by the main window's save.
    int themeIndex = 0;
    if (settings.contains(QStringLiteral("Theme/selectThemeIndex")))
        themeIndex = settings.value(QStringLiteral("Theme/selectThemeIndex")).toInt();
    else
        startSettings::set(QStringLiteral("Theme/selectThemeIndex"), 0);

    if (settings.contains(QStringLiteral("ThemeBgImage/BgImageIsUsing"))) {
        bgImageUsing = settings.value(QStringLiteral("ThemeBgImage/BgImageIsUsing")).toBool();
    } else {
        startSettings::set(QStringLiteral("ThemeBgImage/BgImageIsUsing"), false);
        bgImageUsing = false;
    }

    QSettings defaults(QString::fromLatin1(defaultConfigPath), QSettings::IniFormat);
    openIni(defaults);
    userConfig = defaults.value(QStringLiteral("MyselfConfig/userConfig"), false).toBool();

    // Theme 4 is the user's own theme and is kept only when the defaults turn userConfig on;
    // otherwise the index falls back to 0 and that is recorded.
    if (!userConfig && themeIndex == 4) {
        themeIndex = 0;
        startSettings::set(QStringLiteral("Theme/selectThemeIndex"), 0);
    }

    loadThemeConfig(themeIndex);
    setBoldFont();
    setNormalFont();
    defaultFont.setFamily(QStringLiteral("Microsoft YaHei"));

    const QString configVersion =
        defaults.value(QStringLiteral("AppVersion/Version"), QStringLiteral("V_1.00.00")).toString();
    QString storedVersion;
    if (settings.contains(QStringLiteral("oldVersion/VersionInfo")))
        storedVersion = settings.value(QStringLiteral("oldVersion/VersionInfo")).toString();
    else
        startSettings::set(QStringLiteral("oldVersion/VersionInfo"), configVersion);
    // On a first run storedVersion stays empty, so unless the defaults give an empty version this
    // counts as changed; a stored "V_1.00.00" against a configured "V_1.00.00" gives false.
    if (storedVersion == configVersion) {
        versionChanged = false;
    } else {
        startSettings::set(QStringLiteral("oldVersion/VersionInfo"), configVersion);
        versionChanged = true;
    }
}

DDataManager::~DDataManager()
{
    delete logCollect;
}

QString DDataManager::settingsFilePath(const QString &dir)
{
    return dir + QStringLiteral("/ZandroConfig.ini");
}

QString DDataManager::appDataLocation()
{
    const QString dataHome = HomeFolder::dataHome();
    // With no data home, Qt's own AppDataLocation is used instead.
    if (dataHome.isEmpty())
        return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Named below the data home as Qt names it.
    QString path = dataHome;
    // Empty parts are skipped, so an empty organisation and the name "braxolt" give "<data
    // home>/braxolt", with no doubled slash.
    for (const QString &part : {QCoreApplication::organizationName(), QCoreApplication::applicationName()}) {
        if (!part.isEmpty())
            path += QLatin1Char('/') + part;
    }
    return path;
}

QString DDataManager::getAppDirPath() const
{
    return programFilesDir();
}

QString DDataManager::programFilesDir(const QString &executableDir)
{
    const QDir beside(executableDir);
    // Either folder beside the executable marks a build-folder layout, which wins over the
    // installed one.
    if (beside.exists(QStringLiteral("translation")) || beside.exists(QStringLiteral("images")))
        return executableDir;
    const QString installed = QDir::cleanPath(beside.filePath(QStringLiteral(BRAXOLT_DATA_FROM_BIN)));
    if (QFileInfo(installed).isDir())
        return installed;
    return executableDir;
}

QString DDataManager::programFilesDir()
{
    return programFilesDir(QCoreApplication::applicationDirPath());
}

QString DDataManager::udevRulesFile(const QString &executableDir)
{
    const QDir beside(executableDir);
    const QString name = QStringLiteral(BRAXOLT_UDEV_RULES_NAME);
    // The file beside the executable is tried first, then the install location; the first one that
    // exists is returned.
    for (const QString &path : {beside.filePath(name),
                                QDir::cleanPath(beside.filePath(QStringLiteral(BRAXOLT_UDEV_RULES_FROM_BIN "/") + name))}) {
        if (QFileInfo(path).isFile())
            return path;
    }
    return QString();
}

QString DDataManager::themeName(int themeIndex)
{
    static const char *const names[] = {"Black", "Light", "Blue", "Pink", "Other"};
    return themeIndex >= 0 && themeIndex < 5 ? QString::fromLatin1(names[themeIndex]) : QString();
}

QString DDataManager::themeFilePath(int themeIndex, bool userConfigOn, const QString &appDir)
{
    // 0 to 3 are built-in resources; 4 is the user's file under appDir/configDir when
    // userConfigOn, else the resource copy; anything else gives the first theme.
    if (themeIndex >= 0 && themeIndex < 4)
        return QString::fromLatin1(themeFiles[themeIndex]);
    if (themeIndex == 4) {
        return userConfigOn ? appDir + QStringLiteral("/configDir/OtherThemeConfig.ini")
                            : QStringLiteral(":/images/StyleQss/OtherThemeConfig.ini");
    }
    return QString::fromLatin1(themeFiles[0]);
}

QString DDataManager::filterColorAlpha(const QString &colour) const
{
    return filterAlpha(colour, bgImageUsing);
}

QString DDataManager::filterAlpha(const QString &colour, bool keepAlpha)
{
    if (keepAlpha)
        return colour;
    // Only the "r,g,b,a" shape with three commas is cut, at the last comma: "10,20,30,128" becomes
    // "10,20,30". Any other shape comes back unchanged.
    if (colour.count(QLatin1Char(',')) == 3)
        return colour.left(colour.lastIndexOf(QLatin1Char(',')));
    return colour;
}

themeColorInfo DDataManager::readThemeFile(const QString &path, bool keepAlpha)
{
    QSettings file(path, QSettings::IniFormat);
    openIni(file);
    const QStringList keys = themeColorInfo::keys();
    themeColorInfo loaded;
    // Covers every field but the last; TextFont is read on its own below, without alpha filtering.
    for (int i = 0; i < themeColorInfo::fieldCount - 1; ++i) {
        // A value written with commas comes back as a list: not a colour.
        const QVariant v = file.value(QStringLiteral("ThemeColor/") + keys.at(i));
        QString text = v.type() == QVariant::String ? v.toString() : QString();
        // Colours stored with dots, such as "10.20.30", are turned into comma form before
        // filtering.
        text.replace(QLatin1Char('.'), QLatin1Char(','));
        *loaded.field(i) = filterAlpha(text, keepAlpha);
    }
    const QVariant font = file.value(QStringLiteral("ThemeColor/TextFont"));
    loaded.TextFont = font.type() == QVariant::String ? font.toString() : QString();
    return loaded;
}

void DDataManager::loadThemeConfig(int themeIndex)
{
    // bgImageUsing is passed as keepAlpha, so alpha stays only while a background image is shown.
    themeColor = readThemeFile(themeFilePath(themeIndex, userConfig, getAppDirPath()), bgImageUsing);
    setBoldFont();
    setNormalFont();
}

QFont DDataManager::getFont(int fontIndex) const
{
    // With useLocalFont off, every index gives the default font.
    if (!useLocalFont)
        return defaultFont;
    if (fontIndex == 0)
        return boldFont;
    if (fontIndex == 1)
        return normalFont;
    return defaultFont;
}

void DDataManager::setBoldFont()
{
    // Qt weight 75 is bold and 50 below is normal, both at 10 points.
    boldFont = QFont(themeColor.TextFont, 10, 75);
}

void DDataManager::setNormalFont()
{
    normalFont = QFont(themeColor.TextFont, 10, 50);
}

QString DDataManager::getElidedText(const QFont &font, const QString &text, int width)
{
    QFontMetrics metrics(font);
    // Text whose width equals the limit is elided as well.
    if (metrics.horizontalAdvance(text) >= width)
        return metrics.elidedText(text, Qt::ElideRight, width);
    return text;
}

void DDataManager::writeLog(const QString &text)
{
    // Encoded in the local 8-bit encoding; logCollect is set in the constructor before the first
    // call.
    logCollect->writeLogLine(text.toLocal8Bit().constData());
}

void DDataManager::printRunningBanner()
{
    qDebug().noquote() << "------------------------- *** App Runing *** ------------------------------";
}

bool DDataManager::loadStyleSheet(const QString &path, QWidget *widget)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // A null widget still returns true: the result reports only whether the file opened. The file
    // is decoded as Latin-1.
    if (widget)
        widget->setStyleSheet(QString::fromLatin1(file.readAll()));
    return true;
}

QString DDataManager::resourceTablePath(const QString &name)
{
    return QStringLiteral(":/images/configDir/") + name;
}

