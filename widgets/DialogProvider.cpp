/*
 * Forwards each question to QtDialogs, and each menu to QMenu::exec, through whichever provider
 * instance returns: a built-in one, or the one last given to setInstance.
 */
#include "widgets/DialogProvider.h"

#include "widgets/QtDialogs.h"

#include <QMenu>

namespace {
DialogProvider *g_provider = nullptr;
}

bool DialogProvider::askYesNo(QWidget *parent, const QString &title, const QString &text, const QString &yesText,
                              const QString &noText)
{
    return QtDialogs::askYesNo(parent, title, text, yesText, noText);
}

QString DialogProvider::getExistingDirectory(QWidget *parent, const QString &title, const QString &directory)
{
    return QtDialogs::existingDirectory(parent, title, directory);
}

QString DialogProvider::getOpenFileName(QWidget *parent, const QString &title, const QString &directory,
                                        const QString &filter)
{
    return QtDialogs::openFileName(parent, title, directory, filter);
}

QAction *DialogProvider::execMenu(QMenu *menu, const QPoint &globalPos)
{
    // A null menu gives null, the same answer as a dismissed one.
    return menu ? menu->exec(globalPos) : nullptr;
}

DialogProvider *DialogProvider::instance()
{
    // This object is built on the first call and lives until exit. g_provider is read on every
    // call, so setInstance takes effect at once.
    static DialogProvider qtDialogs;
    return g_provider ? g_provider : &qtDialogs;
}

void DialogProvider::setInstance(DialogProvider *provider)
{
    g_provider = provider;
}
