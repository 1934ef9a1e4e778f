#pragma once

#include "widgets/DialogProvider.h"

#include <QStringList>

// A dialog provider for tests: answers from a script instead of showing
// anything, and records what it was asked. An answer not scripted is "No",
// a cancelled chooser or a dismissed menu.
class ScriptedDialogProvider : public DialogProvider
{
public:
    // Installs itself for its lifetime.
    ScriptedDialogProvider();
    ~ScriptedDialogProvider() override;

    void answerYesNo(bool yes) { m_answers.append(yes); }
    void answerPath(const QString &path) { m_paths.append(path); }
    // The menu entry with this text is chosen; empty dismisses the menu.
    void answerMenu(const QString &actionText) { m_menuChoices.append(actionText); }

    bool askYesNo(QWidget *parent, const QString &title, const QString &text, const QString &yesText,
                  const QString &noText) override;
    QString getExistingDirectory(QWidget *parent, const QString &title, const QString &directory) override;
    QString getOpenFileName(QWidget *parent, const QString &title, const QString &directory,
                            const QString &filter) override;
    QAction *execMenu(QMenu *menu, const QPoint &globalPos) override;

    // One line per request: "question|<title>|<text>|<yes>|<no>",
    // "directory|<title>|<folder>", "open|<title>|<folder>|<filter>",
    // "menu|<entry>,<entry>,..." (separators left out).
    QStringList requests() const { return m_requests; }
    void clear();

private:
    QList<bool> m_answers;
    QStringList m_paths;
    QStringList m_menuChoices;
    QStringList m_requests;
};
