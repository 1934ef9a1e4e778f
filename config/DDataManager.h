#pragma once

#include "config/themeColorInfo.h"
#include "config/hidListInfo.h"
#include "config/hidSupportInfo.h"

#include <QFont>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

class LogCollectClass;
class QWidget;

// The process-wide data manager: the program's folders, the settings it
// owns, the colour theme and fonts, the device lists and the log. The
// program reaches it through getInstance(); it is created there on first use
// and never destroyed. Tests may construct private instances.
class DDataManager : public QObject
{
    Q_OBJECT
public:
    DDataManager();
    ~DDataManager() override;

    static DDataManager *getInstance();

    // Folders, switches and version.
    QString getAppDataDir() const { return appDataDir; }
    QString getUserConfigDir() const { return userConfigDir; }
    // The folder of the program's pictures and translations (see programFilesDir).
    QString getAppDirPath() const;
    bool isUserConfig() const { return userConfig; }
    bool isBgImageUsing() const { return bgImageUsing; }
    void setBgImageUsing(bool on) { bgImageUsing = on; }
    bool isUseLocalFont() const { return useLocalFont; }
    void setUseLocalFont(bool on) { useLocalFont = on; }
    bool isVersionChanged() const { return versionChanged; }

    // Device lists: getters return copies, setters replace the container.
    QStringList getModelNameList() const { return modelNameList; }
    void setModelNameList(const QStringList &list) { modelNameList = list; }
    QMap<QString, QString> getLikeNameMap() const { return likeNameMap; }
    void setLikeNameMap(const QMap<QString, QString> &map) { likeNameMap = map; }
    QMap<QString, QString> getProductNameMap() const { return productNameMap; }
    void setProductNameMap(const QMap<QString, QString> &map) { productNameMap = map; }
    QMap<QString, int> getKeyNumMap() const { return keyNumMap; }
    void setKeyNumMap(const QMap<QString, int> &map) { keyNumMap = map; }
    QMap<QString, hidListInfo> getHidListInfoMap() const { return hidListInfoMap; }
    void setHidListInfoMap(const QMap<QString, hidListInfo> &map) { hidListInfoMap = map; }
    QList<hidSupportInfo> getSupportList() const { return supportList; }
    void setSupportList(const QList<hidSupportInfo> &list) { supportList = list; }

    // Theme and fonts.
    void loadThemeConfig(int themeIndex);
    themeColorInfo getThemeColor() const { return themeColor; }
    QString filterColorAlpha(const QString &colour) const;
    QFont getFont(int fontIndex) const;
    void setBoldFont();
    void setNormalFont();
    static QString getElidedText(const QFont &font, const QString &text, int width);
    static QString themeFilePath(int themeIndex, bool userConfig, const QString &appDir);
    // The theme's name in picture file names ("Black" … "Other"); empty out of range.
    static QString themeName(int themeIndex);
    static QString filterAlpha(const QString &colour, bool keepAlpha);
    static themeColorInfo readThemeFile(const QString &path, bool keepAlpha);

    // Log.
    void writeLog(const QString &text);
    LogCollectClass *getLogCollect() const { return logCollect; }
    static void printRunningBanner();

    // Files.
    static bool loadStyleSheet(const QString &path, QWidget *widget);
    // A table compiled into the program (device lists, default layouts), by
    // its name under the configuration folder; the store reads such a path
    // in place.
    static QString resourceTablePath(const QString &name);

    static QString settingsFilePath(const QString &userConfigDir);
    // The program's data folder (settings, profiles, logs, crash reports):
    // "<data home>/<application name>", the data home taken by the XDG
    // rules from an absolute XDG_DATA_HOME, else from the user's home (from
    // the password database when HOME is unset or relative).
    static QString appDataLocation();

    // Where the program finds its own files: beside the executable when they
    // are there (a build folder), else in the installed layout
    // (<prefix>/share/braxolt for <prefix>/bin); the executable's folder
    // when neither holds them.
    static QString programFilesDir(const QString &executableDir);
    static QString programFilesDir();
    // The udev rules file that gives the user access to the devices: beside
    // the executable, or where the install put it; empty when there is none.
    static QString udevRulesFile(const QString &executableDir);
    static constexpr const char *defaultConfigPath = ":/images/configDir/ZandroDefaultConfig.ini";

private:
    QString appDataDir;
    QString userConfigDir;
    QStringList modelNameList;
    QMap<QString, QString> likeNameMap;
    QMap<QString, QString> productNameMap;
    QMap<QString, int> keyNumMap;
    QMap<QString, hidListInfo> hidListInfoMap;
    QList<hidSupportInfo> supportList;
    LogCollectClass *logCollect = nullptr;
    bool useLocalFont = false;
    QFont boldFont;
    QFont normalFont;
    QFont defaultFont;
    themeColorInfo themeColor;
    bool userConfig = false;
    bool bgImageUsing = false;
    bool versionChanged = false;
};
