#include "ui/settings/DAutoStartSetting.h"

#include "config/iniSettingsFormat.h"
#include "platform/AutoStartEntry.h"
#include "widgets/DSaveOutcome.h"

#include <QDebug>
#include <QSettings>


DAutoStartSetting::Outcome DAutoStartSetting::apply(bool on)
{
    AutoStartEntry entry(QCoreApplication::applicationName());
    const QString path = DSaveOutcome::pathText(entry.filePath());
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
    if (!on)
        outcome.failure = tr("Could not turn off starting with the system: %1 could not be removed: %2").arg(path, reason);
    else if (path.isEmpty())
        outcome.failure = tr("Could not turn on starting with the system: there is no home folder to put its entry in");
    else
        outcome.failure = tr("Could not turn on starting with the system: %1 could not be written: %2").arg(path, reason);
    return outcome;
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
