#include "widgets/DialogProvider.h"

#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

namespace {
DialogProvider *g_provider = nullptr;
}

bool DialogProvider::askYesNo(QWidget *parent, const QString &title, const QString &text, const QString &yesText,
                              const QString &noText)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, parent);
    QPushButton *yes = box.addButton(yesText, QMessageBox::YesRole);
    box.addButton(noText, QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.exec();
    return box.clickedButton() == yes;
}

QString DialogProvider::getExistingDirectory(QWidget *parent, const QString &title, const QString &directory)
{
    return QFileDialog::getExistingDirectory(parent, title, directory);
}

QString DialogProvider::getOpenFileName(QWidget *parent, const QString &title, const QString &directory,
                                        const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, title, directory, filter);
}

QAction *DialogProvider::execMenu(QMenu *menu, const QPoint &globalPos)
{
    return menu ? menu->exec(globalPos) : nullptr;
}

DialogProvider *DialogProvider::instance()
{
    static DialogProvider qtDialogs;
    return g_provider ? g_provider : &qtDialogs;
}

void DialogProvider::setInstance(DialogProvider *provider)
{
    g_provider = provider;
}
