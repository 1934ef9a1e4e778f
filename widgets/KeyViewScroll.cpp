#include "widgets/KeyViewScroll.h"

#include "widgets/FocusRing.h"
#include "widgets/KeyboardFocus.h"
#include "widgets/styleSheetColours.h"

#include <QEvent>
#include <QLayout>
#include <QScrollBar>

namespace {

QString components(const QColor &c)
{
    return QStringLiteral("%1,%2,%3,%4").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
}

} // namespace

KeyViewScroll::KeyViewScroll(QWidget *parent)
    : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(false);
    setAlignment(Qt::AlignCenter);
    // The keyboard is the stop for Tab, its keys reached with the arrows;
    // the room around it is none.
    setFocusPolicy(Qt::NoFocus);
    // What lies beneath shows round the keyboard, as it did round the
    // keyboard standing in a layout.
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    setStyleSheet(QStringLiteral("KeyViewScroll{background:transparent;border:none;}"));
}

KeyViewScroll *KeyViewScroll::addTo(QWidget *page, QWidget *view)
{
    auto *room = new KeyViewScroll(page);
    if (page->layout())
        page->layout()->addWidget(room);
    if (view)
        room->setView(view);
    return room;
}

void KeyViewScroll::setView(QWidget *view)
{
    setWidget(view);
    // The scroll area fills what it is given with the window's colour: the
    // keyboard's rounded corners would stand on a square of it.
    if (view)
        view->setAutoFillBackground(false);
}

void KeyViewScroll::setBarColours(const QColor &groove, const QColor &handle, const QColor &hover)
{
    // Set on the bars themselves: a sheet on the room would reach every key
    // of the keyboard as well.
    const QString sheet = styleSheetColours::normalise(
        QStringLiteral("QScrollBar{background:rgba(%1);border:none;border-radius:3px;margin:0px;}"
                       "QScrollBar:horizontal{height:%4px;}"
                       "QScrollBar:vertical{width:%4px;}"
                       "QScrollBar::handle{background:rgba(%2);border-radius:3px;}"
                       "QScrollBar::handle:horizontal{min-width:20px;}"
                       "QScrollBar::handle:vertical{min-height:20px;}"
                       "QScrollBar::handle:hover{background:rgba(%3);}"
                       "QScrollBar::add-line,QScrollBar::sub-line{width:0px;height:0px;border:none;background:none;}"
                       "QScrollBar::add-page,QScrollBar::sub-page{background:none;}")
            .arg(components(groove), components(handle), components(hover))
            .arg(barThickness));
    horizontalScrollBar()->setStyleSheet(sheet);
    verticalScrollBar()->setStyleSheet(sheet);
}

QSize KeyViewScroll::sizeHint() const
{
    const QWidget *view = widget();
    if (!view)
        return QScrollArea::sizeHint();
    const int frame = 2 * frameWidth();
    return view->size() + QSize(frame, frame);
}

// Narrower than the keyboard it may be, with the bar; lower it may not, or
// a bar across would cover the bottom row.
QSize KeyViewScroll::minimumSizeHint() const
{
    QSize least = QScrollArea::minimumSizeHint();
    if (const QWidget *view = widget())
        least.setHeight(view->height() + horizontalScrollBar()->sizeHint().height() + 2 * frameWidth());
    return least;
}

bool KeyViewScroll::eventFilter(QObject *watched, QEvent *event)
{
    // A keyboard takes its size from its model's layout after it is put
    // here: the room asks the layout for its new size.
    if (watched == widget() && event->type() == QEvent::Resize)
        updateGeometry();
    return QScrollArea::eventFilter(watched, event);
}

// Called for the viewport's resizes as well, the bars set for the new size:
// a bar that comes or goes resizes the viewport again.
void KeyViewScroll::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    if (widget() && FocusRing::partOf(widget()))
        KeyboardFocus::bringIntoView(widget());
}
