#include "widgets/PlainDialogParent.h"

#include "widgets/ColourContrast.h"

#include <QDialog>
#include <QChildEvent>
#include <QIcon>
#include <QPalette>
#include <QPushButton>
#include <QWidget>
#include <QWindow>

namespace {

// What is selected in the dialog (the name Qt offers in a chooser's name
// box, the folder picked in its lists) is drawn in the platform's selection
// colours; Qt's own, white on a light blue, read 3.7:1. A selection that
// reads less than 4.5:1 gets a darker blue of the same hue.
void keepSelectionReadable(QDialog &dialog)
{
    QPalette palette = dialog.palette();
    const QColor text = palette.color(QPalette::Active, QPalette::HighlightedText);
    if (ColourContrast::ratio(palette.color(QPalette::Active, QPalette::Highlight).rgb(), text.rgb()) >= 4.5)
        return;
    palette.setColor(QPalette::Highlight, ColourContrast::luminance(text.rgb()) > 0.5 ? QColor(0x24, 0x70, 0xa8)
                                                                                      : QColor(0x9c, 0xcc, 0xf0));
    dialog.setPalette(palette);
}

// Qt lays a button's icon and caption out left to right and then mirrors
// the whole: right to left, a caption wider than the room beside the icon
// runs past the button's far edge ("إلغاء" showed as "ألغ"). There the
// buttons go without their icons, and the captions stand whole.
void keepCaptionsWhole(QDialog &dialog)
{
    if (dialog.layoutDirection() != Qt::RightToLeft)
        return;
    for (QAbstractButton *button : dialog.findChildren<QPushButton *>())
        button->setIcon(QIcon());
}

// The boxes a dialog opens by itself (a chooser's "File not found") are
// its children but windows of their own, which its palette does not
// reach: each is set right as it shows.
class OwnBoxes : public QObject
{
public:
    explicit OwnBoxes(QDialog &dialog)
        : m_dialog(dialog)
    {
        dialog.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &m_dialog && event->type() == QEvent::ChildAdded) {
            QObject *child = static_cast<QChildEvent *>(event)->child();
            if (child->isWidgetType())
                child->installEventFilter(this);
        } else if (watched != &m_dialog && event->type() == QEvent::Show) {
            if (auto *box = qobject_cast<QDialog *>(watched)) {
                keepSelectionReadable(*box);
                keepCaptionsWhole(*box);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QDialog &m_dialog;
};

} // namespace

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
    keepSelectionReadable(dialog);
    keepCaptionsWhole(dialog);
    const OwnBoxes boxes(dialog);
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
