#pragma once

#include <QPoint>
#include <QString>

class QAction;
class QMenu;
class QWidget;

// The modal questions, file choosers and pop-up menus the pages open. The
// pages ask through this object so that tests can answer in their place; the
// base class shows Qt's own dialogs (QtDialogs), which no style sheet of the
// opening page reaches.
class DialogProvider
{
public:
    virtual ~DialogProvider() = default;

    // A question with two buttons; true for the first. Closing the box any
    // other way counts as the second.
    virtual bool askYesNo(QWidget *parent, const QString &title, const QString &text, const QString &yesText,
                          const QString &noText);
    // A folder, or empty when cancelled.
    virtual QString getExistingDirectory(QWidget *parent, const QString &title, const QString &directory);
    // An existing file, or empty when cancelled.
    virtual QString getOpenFileName(QWidget *parent, const QString &title, const QString &directory,
                                    const QString &filter);
    // The chosen entry of the menu, or null when it was dismissed.
    virtual QAction *execMenu(QMenu *menu, const QPoint &globalPos);

    // The provider in use; Qt's dialogs unless a test put another in place.
    static DialogProvider *instance();
    // Null puts Qt's dialogs back. The caller keeps ownership.
    static void setInstance(DialogProvider *provider);
};
