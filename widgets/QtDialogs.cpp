#include "widgets/QtDialogs.h"

#include "widgets/PlainDialogParent.h"

#include <QMessageBox>
#include <QPushButton>

bool QtDialogs::askYesNo(QWidget *opener, const QString &title, const QString &text, const QString &yesText,
                         const QString &noText)
{
    PlainDialogParent parent(opener);
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, parent.widget());
    QPushButton *yes = box.addButton(yesText, QMessageBox::YesRole);
    box.addButton(noText, QMessageBox::NoRole);
    // The yes button is the default, so Enter picks it; Escape or closing the box leaves
    // clickedButton different from yes.
    box.setDefaultButton(yes);
    parent.exec(box);
    return box.clickedButton() == yes;
}

QString QtDialogs::existingDirectory(QWidget *opener, const QString &title, const QString &directory,
                                     QFileDialog::Options options)
{
    PlainDialogParent parent(opener);
    QFileDialog dialog(parent.widget(), title, directory);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOptions(options);
    return chosen(parent, dialog);
}

QString QtDialogs::openFileName(QWidget *opener, const QString &title, const QString &directory,
                                const QString &filter)
{
    PlainDialogParent parent(opener);
    QFileDialog dialog(parent.widget(), title, directory, filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return chosen(parent, dialog);
}

QString QtDialogs::chosen(PlainDialogParent &parent, QFileDialog &dialog)
{
    // Local files only, as the program reads and writes them itself.
    dialog.setSupportedSchemes({QStringLiteral("file")});
    // A rejected dialog gives an empty string, as does an accepted one with no selection, because
    // value(0) on an empty list is empty.
    return parent.exec(dialog) == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}
