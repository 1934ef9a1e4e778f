#pragma once

#include <QPointer>

#include <memory>

class QDialog;
class QWidget;

// The parent of one of Qt's own dialogs (a file chooser, a message box)
// that a page opens. A style sheet reaches every descendant of the widget
// that sets it, windows included, and Qt has no way to stop it there: a
// dialog made a child of a styled page drew its captions in the page's
// light text colour on its own light grey, and whatever a sheet sets for a
// label, button, list or text box anywhere above the page would reach in as
// well. So the dialog is made a child of a plain window of its own instead,
// never shown, standing where the opener's window stands: no sheet of the
// program's is above the dialog, Qt centres it over that window as over a
// parent, and the dialog is tied to the opener's window (kept above it,
// modal while it runs) as a child of the opener would be.
class PlainDialogParent
{
public:
    // Without an opener there is no stand-in and Qt places the dialog.
    explicit PlainDialogParent(QWidget *opener);
    ~PlainDialogParent();
    PlainDialogParent(const PlainDialogParent &) = delete;
    PlainDialogParent &operator=(const PlainDialogParent &) = delete;

    // The parent to make the dialog with; null without an opener.
    QWidget *widget() const { return m_standIn.get(); }
    // Runs a dialog made with widget() as its parent, modal, over the
    // opener's window; its result.
    int exec(QDialog &dialog);

private:
    QPointer<QWidget> m_window;
    std::unique_ptr<QWidget> m_standIn;
};
