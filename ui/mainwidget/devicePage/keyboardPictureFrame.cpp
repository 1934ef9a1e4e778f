/*
 * Keeps everything beneath the keyboard picture, and the frame itself, in one opaque RGB32 image
 * (m_look) and copies that image on each paint, so Qt does not paint the parents or the style
 * sheet again. event() drops the image whenever style, palette, parent, size or position change,
 * and sets WA_OpaquePaintEvent again after a style sheet polish. paintEvent asks m_lights for the
 * lit caps stacked above the frame and copies its composite picture when that is ready, or the
 * plain look otherwise. The static helpers are public and take any widget.
 */
#include "ui/mainwidget/devicePage/keyboardPictureFrame.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOption>

keyboardPictureFrame::keyboardPictureFrame(QWidget *parent)
    : QFrame(parent)
{
    // The image covers the whole frame, the parent's background included.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool keyboardPictureFrame::event(QEvent *event)
{
    // Dropping the image before the base class handles the event makes the next paint rebuild it
    // through look(); Move is included because the parents' backdrop depends on where the frame
    // sits.
    if (changesLook(event))
        m_look = QImage();
    const bool done = QFrame::event(event);
    // This runs after QFrame::event so that any polishing done there cannot leave the flag
    // cleared.
    keepOpaque(this, event);
    return done;
}

bool keyboardPictureFrame::changesLook(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::StyleChange:
    case QEvent::PaletteChange:
    case QEvent::ParentChange:
    case QEvent::Resize:
    case QEvent::Move:
        return true;
    default:
        return false;
    }
}

void keyboardPictureFrame::keepOpaque(QWidget *widget, const QEvent *event)
{
    // A style sheet clears the flag whenever it polishes the widget.
    if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange)
        widget->setAttribute(Qt::WA_OpaquePaintEvent);
}

void keyboardPictureFrame::paintEvent(QPaintEvent *event)
{
    // Qt clips the painter to the area being repainted.
    QPainter painter(this);
    const QRect area = event->rect();
    // The caps and side light segments above this frame that leave their
    // painting to it, in their stacking order.
    QVector<litComposite::light> lights;
    // Only the parent's children after this frame lie above it, hence indexOf + 1; the frame's
    // position within the parent is passed along with them.
    if (const QWidget *parent = parentWidget())
        lights = m_lights.lightsAmong(parent->children(), parent->children().indexOf(this) + 1, pos());
    // When update reports the composite ready, only the repainted area is copied, at the same
    // place; otherwise the whole look is drawn and the painter's clip limits it to that area.
    if (m_lights.update(look(), lights))
        painter.drawImage(area.topLeft(), m_lights.picture(), area);
    else
        painter.drawImage(0, 0, look());
    m_lights.paintOthers(&painter, lights, area);
}

bool keyboardPictureFrame::isCurrent(const QImage &image, const QWidget *widget)
{
    // A null image (as event() leaves it) or one made at another ratio, such as 1 after the window
    // moves to a screen at 2, must be drawn again.
    return !image.isNull() && image.devicePixelRatio() == widget->devicePixelRatioF();
}

QImage keyboardPictureFrame::sizedFor(const QWidget *widget, QImage::Format format)
{
    const qreal ratio = widget->devicePixelRatioF();
    // A 400x150 widget at ratio 1.5 gives a 600x225 image; setting the ratio lets painters keep
    // working in widget coordinates.
    QImage image(widget->size() * ratio, format);
    image.setDevicePixelRatio(ratio);
    return image;
}

void keyboardPictureFrame::drawSheetBackground(QPainter *painter, QWidget *widget)
{
    QStyleOption option;
    option.initFrom(widget);
    widget->style()->drawPrimitive(QStyle::PE_Widget, &option, painter, widget);
}

void keyboardPictureFrame::drawBackdrop(QPainter *painter, QWidget *widget)
{
    // Each ancestor up to and including the window is prepended, so the window comes first and
    // inner backgrounds are painted over outer ones.
    QList<QWidget *> parents;
    for (QWidget *parent = widget->isWindow() ? nullptr : widget->parentWidget(); parent;
         parent = parent->isWindow() ? nullptr : parent->parentWidget())
        parents.prepend(parent);
    for (QWidget *parent : qAsConst(parents)) {
        const bool filled = parent->autoFillBackground();
        const bool styled = parent->testAttribute(Qt::WA_StyledBackground);
        if (!filled && !styled)
            continue;
        painter->save();
        // A widget at (20, 30) in the parent shifts the painter by (-20, -30), so the parent's
        // rect lands where it lies under the widget.
        painter->translate(-widget->mapTo(parent, QPoint()));
        if (filled)
            painter->fillRect(parent->rect(), parent->palette().brush(parent->backgroundRole()));
        if (styled)
            drawSheetBackground(painter, parent);
        painter->restore();
    }
}

const QImage &keyboardPictureFrame::look()
{
    if (isCurrent(m_look, this))
        return m_look;
    m_look = sizedFor(this, QImage::Format_RGB32);
    QWidget *parent = parentWidget();
    // The fill covers what no parent paints; a top-level frame uses its own palette.
    m_look.fill(parent ? parent->palette().color(QPalette::Window) : palette().color(QPalette::Window));
    QPainter painter(&m_look);
    // What lies beneath: the parents' backgrounds.
    drawBackdrop(&painter, this);
    // Then the frame as Qt paints it: the style sheet's background, then
    // the frame itself.
    if (testAttribute(Qt::WA_StyledBackground))
        drawSheetBackground(&painter, this);
    drawFrame(&painter);
    return m_look;
}
