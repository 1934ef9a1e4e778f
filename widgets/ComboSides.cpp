#include "widgets/ComboSides.h"

#include <QComboBox>
#include <QEvent>
#include <QStyle>
#include <QVariant>

namespace {

const char *const kMirrored = "mirrored";

} // namespace

ComboSides::ComboSides(QComboBox *box)
    : QObject(box), m_box(box)
{
    box->installEventFilter(this);
}

void ComboSides::keep(QComboBox *box)
{
    if (!box || box->findChild<ComboSides *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    (new ComboSides(box))->refresh();
}

QString ComboSides::sheet()
{
    // The text 5 px in from the border it starts at, the arrow 3 px in from
    // the border it stands at.
    return QStringLiteral("QComboBox{padding-left:5px;padding-right:0px;}"
                          "QComboBox[mirrored=\"true\"]{padding-left:0px;padding-right:5px;}"
                          "QComboBox::drop-down{padding-left:0px;padding-right:3px;}"
                          "QComboBox[mirrored=\"true\"]::drop-down{padding-left:3px;padding-right:0px;}");
}

void ComboSides::refresh()
{
    const bool mirrored = m_box->isRightToLeft();
    if (m_box->property(kMirrored).toBool() == mirrored && m_box->property(kMirrored).isValid())
        return;
    m_box->setProperty(kMirrored, mirrored);
    // A sheet reads a property once, as it polishes the widget.
    m_box->style()->unpolish(m_box);
    m_box->style()->polish(m_box);
    m_box->update();
}

bool ComboSides::eventFilter(QObject *watched, QEvent *event)
{
    // The type first, and the box known by its place as parent: a focused box
    // being destroyed sends its focus-out through here when only its QWidget
    // part is left, and QPointer<QComboBox> would cast what is no longer a box.
    if (event->type() == QEvent::LayoutDirectionChange && watched == parent())
        refresh();
    return QObject::eventFilter(watched, event);
}
