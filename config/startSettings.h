#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>

// What a start writes into the user's settings file: the language the
// application object chose, the data manager's defaults and version, the
// main window's first-run settings. The steps before the main window keep
// their values here instead of writing them, and the main window writes
// them with its own in one save: a first start wrote the file once for
// each step (and every settings object made on the file also writes what
// another one left pending in Qt's shared copy of it).
class startSettings
{
public:
    static void set(const QString &key, const QVariant &value);
    // Sets every value kept into settings (each only where it changes the
    // file) and forgets them; the caller saves.
    static void moveInto(QSettings &settings);
};
