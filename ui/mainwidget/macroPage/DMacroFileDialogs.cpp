/*
 * Default dialogs pass each call straight to the QtDialogs helpers. The directory picker shows
 * folders only and does not resolve symbolic links, so the returned path keeps the link the user
 * chose.
 */
#include "ui/mainwidget/macroPage/DMacroFileDialogs.h"

#include "widgets/QtDialogs.h"

QString DMacroFileDialogs::existingDirectory(QWidget *parent, const QString &caption, const QString &startDir)
{
    return QtDialogs::existingDirectory(parent, caption, startDir,
                                        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
}

QString DMacroFileDialogs::openFileName(QWidget *parent, const QString &caption, const QString &startDir,
                                        const QString &filter)
{
    return QtDialogs::openFileName(parent, caption, startDir, filter);
}
