#include "ui/mainwidget/devicePage/keyboardPictureFrame.h"

#include <QEvent>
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
    switch (event->type()) {
    case QEvent::StyleChange:
    case QEvent::PaletteChange:
    case QEvent::ParentChange:
    case QEvent::Resize:
    case QEvent::Move:
        m_look = QImage();
        break;
    default:
        break;
    }
    const bool done = QFrame::event(event);
    keepOpaque(this, event);
    return done;
}

void keyboardPictureFrame::keepOpaque(QWidget *widget, const QEvent *event)
{
    // A style sheet clears the flag whenever it polishes the widget.
    if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange)
        widget->setAttribute(Qt::WA_OpaquePaintEvent);
}

void keyboardPictureFrame::paintEvent(QPaintEvent *)
{
    // Qt clips the painter to the area being repainted.
    QPainter painter(this);
    painter.drawImage(0, 0, look());
}

const QImage &keyboardPictureFrame::look()
{
    const qreal ratio = devicePixelRatioF();
    if (!m_look.isNull() && m_look.devicePixelRatio() == ratio)
        return m_look;
    m_look = QImage(size() * ratio, QImage::Format_RGB32);
    m_look.setDevicePixelRatio(ratio);
    QWidget *parent = parentWidget();
    m_look.fill(parent ? parent->palette().color(QPalette::Window) : palette().color(QPalette::Window));
    QPainter painter(&m_look);
    // What lies beneath: the parent's style sheet background.
    if (parent && parent->testAttribute(Qt::WA_StyledBackground)) {
        QStyleOption option;
        option.initFrom(parent);
        painter.translate(-pos());
        parent->style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, parent);
        painter.resetTransform();
    }
    // Then the frame as Qt paints it: the style sheet's background, then
    // the frame itself.
    if (testAttribute(Qt::WA_StyledBackground)) {
        QStyleOption option;
        option.initFrom(this);
        style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    }
    drawFrame(&painter);
    return m_look;
}
