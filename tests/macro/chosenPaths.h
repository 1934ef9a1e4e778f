#pragma once

#include "ui/mainwidget/macroPage/DMacroFileDialogs.h"

#include <QString>

// Hands the macro page the folder and file a user would pick in its
// dialogs.
class ChosenPaths : public DMacroFileDialogs
{
public:
    QString directory;
    QString file;
    QString existingDirectory(QWidget *, const QString &, const QString &) override { return directory; }
    QString openFileName(QWidget *, const QString &, const QString &, const QString &) override { return file; }
};
