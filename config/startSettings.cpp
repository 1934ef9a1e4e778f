/*
 * Keeps values in one process-wide map, one per key, until moveInto writes them into a QSettings
 * object and empties the map.
 */
#include "config/startSettings.h"

#include "config/iniSettingsFormat.h"

#include <QMap>

namespace {

// GUI thread only, as the start is.
QMap<QString, QVariant> &keptAtStart()
{
    static QMap<QString, QVariant> values;
    return values;
}

} // namespace

void startSettings::set(const QString &key, const QVariant &value)
{
    // A key set twice keeps the value set last.
    keptAtStart().insert(key, value);
}

void startSettings::moveInto(QSettings &settings)
{
    QMap<QString, QVariant> values;
    // Swapping empties the kept map before any write, so a second moveInto writes nothing.
    values.swap(keptAtStart());
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        iniSettingsFormat::setIfChanged(settings, it.key(), it.value());
}
