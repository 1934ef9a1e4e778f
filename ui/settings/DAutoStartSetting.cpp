#include "ui/settings/DAutoStartSetting.h"

#include "config/iniSettingsFormat.h"
#include "platform/AutoStartEntry.h"
#include "platform/BlockingFolder.h"
#include "widgets/DSaveOutcome.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSettings>


DAutoStartSetting::Outcome DAutoStartSetting::apply(bool on)
{
    AutoStartEntry entry(QCoreApplication::applicationName());
    Outcome outcome;
    QString reason;
    if (on ? entry.write(QCoreApplication::applicationFilePath(), {QStringLiteral("--AutoUp")}, &reason)
           : entry.remove(&reason)) {
        outcome.on = on;
        return outcome;
    }
    // An entry of before that could not be replaced may still start the
    // program.
    outcome.on = entry.starts(QCoreApplication::applicationFilePath());
    outcome.failure = failureText(on, entry.filePath(), reason);
    return outcome;
}

QString DAutoStartSetting::failureText(bool on, const QString &entryPath, const QString &reason)
{
    // Only a write fails without a home: there is nothing to remove.
    if (entryPath.isEmpty())
        return tr("Could not turn on starting with the system: there is no home folder to put its entry in");
    // The folder to set right, where its permissions are what refused: the
    // entry's own may not even be there, made impossible by one above it.
    const QString blocking = BlockingFolder::of(QFileInfo(entryPath).path());
    if (blocking.isEmpty()) {
        const QString path = DSaveOutcome::pathText(entryPath);
        return on ? tr("Could not turn on starting with the system: %1 could not be written: %2").arg(path, reason)
                  : tr("Could not turn off starting with the system: %1 could not be removed: %2").arg(path, reason);
    }
    const QString name = DSaveOutcome::pathText(QDir(blocking).relativeFilePath(entryPath));
    const QString folder = DSaveOutcome::pathText(blocking);
    return on ? tr("Could not turn on starting with the system: %1 could not be written in %2: %3").arg(name, folder, reason)
              : tr("Could not turn off starting with the system: %1 could not be removed from %2: %3")
                    .arg(name, folder, reason);
}

QString DAutoStartSetting::entryPath()
{
    return AutoStartEntry(QCoreApplication::applicationName()).filePath();
}

bool DAutoStartSetting::isOn()
{
    return AutoStartEntry(QCoreApplication::applicationName()).starts(QCoreApplication::applicationFilePath());
}

bool DAutoStartSetting::bringInLine(QSettings &settings)
{
    const bool on = isOn();
    if (iniSettingsFormat::setIfChanged(settings, QStringLiteral("AutoStart/isAutoStart"), on))
        qDebug().noquote() << "Auto start setting brought in line with its entry:" << on;
    return on;
}
