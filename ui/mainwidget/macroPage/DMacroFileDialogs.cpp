#include "ui/mainwidget/macroPage/DMacroFileDialogs.h"

#include <QFileDialog>

QString DMacroFileDialogs::existingDirectory(QWidget *parent, const QString &caption, const QString &startDir)
{
    return QFileDialog::getExistingDirectory(parent, caption, startDir,
                                             QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
}

QString DMacroFileDialogs::openFileName(QWidget *parent, const QString &caption, const QString &startDir,
                                        const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, caption, startDir, filter);
}
