#include "widgets/PlainDialogParent.h"

#include <QDialog>
#include <QWidget>
#include <QWindow>

PlainDialogParent::PlainDialogParent(QWidget *opener)
    : m_window(opener ? opener->window() : nullptr)
{
    if (!m_window)
        return;
    m_standIn = std::make_unique<QWidget>();
    m_standIn->setObjectName(QStringLiteral("PlainDialogParent"));
    // Qt centres a dialog over its parent's window by that window's place
    // on the screen, which is all the stand-in needs of the opener's.
    m_standIn->setGeometry(m_window->geometry());
}

PlainDialogParent::~PlainDialogParent() = default;

int PlainDialogParent::exec(QDialog &dialog)
{
    // A window the stand-in is the parent of would be tied to the stand-in,
    // which the window manager never sees. Tied before it is shown (and
    // before Qt hands a native chooser its parent), so that it opens over
    // the opener's window and stays there.
    if (m_window && m_window->windowHandle()) {
        dialog.winId();
        if (QWindow *handle = dialog.windowHandle())
            handle->setTransientParent(m_window->windowHandle());
    }
    return dialog.exec();
}
