#pragma once

#include "ui/mainwidget/DStoredFiles.h"

#include <QString>

class QSettings;
class xmlInterface;

// The files a start reads and writes before the window is shown: what
// saves cut short left behind, the macro file and the settings of a first
// run. What could not be written there is told where and why in the notice
// that stays, not by a passing toast.
class DStartFiles
{
public:
    // Finishes the group saves a crash cut and removes dead writers'
    // temporaries in dataFolder and below (every device's folder, plugged
    // in or not), beside the autostart entry and beside the settings file.
    static void clearLeftovers(const QString &dataFolder);
    // Makes path a usable macro file: set aside when damaged, made when
    // missing.
    static void makeMacroFile(xmlInterface &store, const QString &path, const DStoredFiles::Tell &tell);
    // The one save of what a start writes into the settings at path (the
    // language and the data manager's values have waited for it); a start
    // that finds no settings file, and sets none aside, is the first and
    // turns starting with the system on.
    static void writeFirstRunSettings(QSettings &settings, const QString &path, const DStoredFiles::Tell &tell);
};
