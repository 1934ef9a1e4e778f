#include "ui/mainwidget/DStartFiles.h"

#include "config/DDataManager.h"
#include "config/iniSettingsFormat.h"
#include "config/iniSettingsLock.h"
#include "config/startSettings.h"
#include "config/xmlInterface.h"
#include "config/xmlSaveLeftovers.h"
#include "ui/settings/DAutoStartSetting.h"

#include <QFileInfo>
#include <QSettings>

void DStartFiles::clearLeftovers(const QString &dataFolder)
{
    xmlSaveLeftovers::removeStaleBelow(dataFolder);
    xmlSaveLeftovers::removeStaleOnce(DAutoStartSetting::entryPath());
    // Before the first save of the settings, which would take the lock a
    // killed save left.
    const QString settings = DDataManager::settingsFilePath(DDataManager::getInstance()->getUserConfigDir());
    iniSettingsFormat::removeCutSaves(settings);
    iniSettingsLock::removeIfDead(settings);
}

void DStartFiles::makeMacroFile(xmlInterface &store, const QString &path, const DStoredFiles::Tell &tell)
{
    DStoredFiles::makeUsable(path, [&store, &path] { store.CreateXmlFile(path.toLocal8Bit().toStdString()); }, tell);
}

void DStartFiles::writeFirstRunSettings(QSettings &settings, const QString &path, const DStoredFiles::Tell &tell)
{
    // A settings file that was no settings text is set aside by the first
    // reader, long before there was a window to tell of it; it is told
    // once the settings are written again.
    const QList<iniSettingsFormat::SetAside> setAside = DStoredFiles::takeSettingsSetAside();
    // A file the user edited down, or one that had to be set aside, says
    // the program ran here before.
    const bool firstStart = setAside.isEmpty() && !QFileInfo::exists(path);
    startSettings::moveInto(settings);
    if (firstStart) {
        // On only when the entry that starts the program is there.
        const DAutoStartSetting::Outcome entry = DAutoStartSetting::apply(true);
        iniSettingsFormat::setIfChanged(settings, QStringLiteral("AutoStart/isAutoStart"), entry.on);
        if (!entry.failure.isEmpty())
            DStoredFiles::logAndTell(entry.failure, tell);
    } else {
        // The entry on disk is what starts the program, and the setting
        // says so.
        DAutoStartSetting::bringInLine(settings);
    }
    for (const char *key : {"MinimizeToTray/isMinimizeToTray", "CloseToTray/isCloseToTray"}) {
        if (!settings.contains(QLatin1String(key)))
            iniSettingsFormat::setIfChanged(settings, QLatin1String(key), true);
    }
    QString reason;
    const bool written = iniSettingsFormat::save(settings, &reason);
    bool toldWithCopy = false;
    for (const iniSettingsFormat::SetAside &file : setAside) {
        DStoredFiles::tellSetAside(file.path, file.check, written, {}, tell, written ? QString() : reason);
        toldWithCopy = toldWithCopy || file.path == path;
    }
    // A damaged file's notice says already that its defaults could not be
    // written, and why.
    if (!written && !toldWithCopy)
        DStoredFiles::tellNotSaved(path, reason, tell);
}
