#pragma once

#include <QFileDialog>
#include <QString>

class PlainDialogParent;
class QWidget;

// Qt's own question box and file choosers as the opener's window shows
// them: modal, centred over it, in the platform's look and not in that of
// the styled page that opens them (PlainDialogParent).
class QtDialogs
{
public:
    // True for the first button; closing the box any other way counts as
    // the second.
    static bool askYesNo(QWidget *opener, const QString &title, const QString &text, const QString &yesText,
                         const QString &noText);
    // A folder, or empty when cancelled.
    static QString existingDirectory(QWidget *opener, const QString &title, const QString &directory,
                                     QFileDialog::Options options = QFileDialog::ShowDirsOnly);
    // An existing file, or empty when cancelled.
    static QString openFileName(QWidget *opener, const QString &title, const QString &directory,
                                const QString &filter);

private:
    static QString chosen(PlainDialogParent &parent, QFileDialog &dialog);
};
