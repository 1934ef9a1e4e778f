/*
 * Each call appends one line describing the request to m_requests, then takes the next answer from
 * its own queue: yes/no answers, paths (shared by both choosers) and menu entry texts. An empty
 * queue gives false, an empty path or no action. The constructor installs this object as the
 * DialogProvider instance, and the destructor removes it.
 */
#include "widgets/ScriptedDialogProvider.h"

#include <QAction>
#include <QMenu>

ScriptedDialogProvider::ScriptedDialogProvider()
{
    DialogProvider::setInstance(this);
}

ScriptedDialogProvider::~ScriptedDialogProvider()
{
    // Cleared only while this object is still the instance, so a provider installed later stays in
    // place.
    if (DialogProvider::instance() == this)
        DialogProvider::setInstance(nullptr);
}

bool ScriptedDialogProvider::askYesNo(QWidget *, const QString &title, const QString &text, const QString &yesText,
                                      const QString &noText)
{
    m_requests.append(QStringList{QStringLiteral("question"), title, text, yesText, noText}.join('|'));
    return m_answers.isEmpty() ? false : m_answers.takeFirst();
}

QString ScriptedDialogProvider::getExistingDirectory(QWidget *, const QString &title, const QString &directory)
{
    m_requests.append(QStringList{QStringLiteral("directory"), title, directory}.join('|'));
    // Both choosers take from the same queue in call order, so paths must be scripted in the order
    // the code asks for them.
    return m_paths.isEmpty() ? QString() : m_paths.takeFirst();
}

QString ScriptedDialogProvider::getOpenFileName(QWidget *, const QString &title, const QString &directory,
                                                const QString &filter)
{
    m_requests.append(QStringList{QStringLiteral("open"), title, directory, filter}.join('|'));
    return m_paths.isEmpty() ? QString() : m_paths.takeFirst();
}

QAction *ScriptedDialogProvider::execMenu(QMenu *menu, const QPoint &)
{
    QStringList texts;
    if (menu) {
        for (QAction *action : menu->actions()) {
            if (!action->isSeparator())
                texts.append(action->text());
        }
    }
    // A null menu is still recorded, as "menu|" with no entries.
    m_requests.append(QStringLiteral("menu|") + texts.join(','));
    // The choice is used up even when the menu is null or has no matching entry.
    const QString choice = m_menuChoices.isEmpty() ? QString() : m_menuChoices.takeFirst();
    if (!menu || choice.isEmpty())
        return nullptr;
    for (QAction *action : menu->actions()) {
        // The first non-separator entry with exactly that text wins; a text that matches nothing
        // dismisses the menu.
        if (!action->isSeparator() && action->text() == choice)
            return action;
    }
    return nullptr;
}

void ScriptedDialogProvider::clear()
{
    // The scripts and the record are emptied together, so nothing scripted earlier carries into
    // the next case.
    m_answers.clear();
    m_paths.clear();
    m_menuChoices.clear();
    m_requests.clear();
}
