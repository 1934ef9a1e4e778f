#pragma once

#include <QString>

class QWidget;

// The file dialogs of macro import and export: Qt's own by default; tests
// hand in the paths through a subclass.
class DMacroFileDialogs
{
public:
    virtual ~DMacroFileDialogs() = default;
    // Empty when the user cancels.
    virtual QString existingDirectory(QWidget *parent, const QString &caption, const QString &startDir);
    virtual QString openFileName(QWidget *parent, const QString &caption, const QString &startDir,
                                 const QString &filter);
};
