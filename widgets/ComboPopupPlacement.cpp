#include "widgets/ComboPopupPlacement.h"

#include "widgets/PopupPlacement.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>

ComboPopupPlacement::ComboPopupPlacement(QComboBox *box)
    : QObject(box)
    , m_box(box)
{
}

void ComboPopupPlacement::apply(QComboBox *box)
{
    if (!box || box->findChild<ComboPopupPlacement *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    // Asking for the view makes the window the list opens in.
    box->view()->window()->installEventFilter(new ComboPopupPlacement(box));
}

bool ComboPopupPlacement::eventFilter(QObject *watched, QEvent *event)
{
    // The show event comes before the window is mapped: a move now is not seen.
    if (event->type() == QEvent::Show && watched->isWidgetType())
        place(static_cast<QWidget *>(watched));
    return QObject::eventFilter(watched, event);
}

void ComboPopupPlacement::place(QWidget *list)
{
    if (!list->isWindow())
        return;
    const QRect box(m_box->mapToGlobal(QPoint(0, 0)), m_box->size());
    const QRect given = list->geometry();
    PopupPlacement::Request request;
    request.size = given.size();
    request.anchor = box;
    // The library's choice of height (over the box, or below it) stays; the
    // list's leading edge meets the box's.
    request.meet = QPoint(0, given.top() - box.top());
    request.tipX = 0;
    request.below = true;
    request.direction = m_box->layoutDirection();
    request.available = PopupPlacement::availableAround(m_box);
    const QRect placed = PopupPlacement::place(request).geometry;
    if (placed != given)
        list->setGeometry(placed);
}
