/*
 * Draws a two-line rounded outline as a child of a window, over a target widget or over the part
 * of a control registered with setPart. follow clips the rectangle being ringed against every
 * ancestor up to the window, grows it by gap and clips it to the window. When nothing remains, it
 * hides the ring. Each part is kept as a guarded pointer in a dynamic property of its control, so
 * a deleted part reads as null.
 */
#include "widgets/FocusRing.h"

#include <QPainter>
#include <QVariant>

namespace {

const char *const kRingPart = "focusRingPart";

} // namespace

FocusRing::FocusRing(QWidget *window)
    : QWidget(window)
{
    setObjectName(QStringLiteral("focusRing"));
    // Clicks fall through to the controls beneath, and no background is filled, so only the two
    // lines appear.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void FocusRing::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void FocusRing::setTarget(QWidget *target)
{
    m_target = target;
    follow();
}

void FocusRing::setPart(QWidget *control, QWidget *part)
{
    control->setProperty(kRingPart, QVariant::fromValue(QPointer<QWidget>(part)));
}

QWidget *FocusRing::partOf(const QWidget *control)
{
    QWidget *part = control->property(kRingPart).value<QPointer<QWidget>>();
    // A part that has left the control or is hidden is ignored, and the ring goes round the whole
    // control.
    return part && control->isAncestorOf(part) && part->isVisible() ? part : nullptr;
}

void FocusRing::follow()
{
    QWidget *window = parentWidget();
    // The ring hides when the target is gone (the guarded pointer reads null), is the window
    // itself, is hidden, or sits in another window.
    if (!m_target || !window || m_target == window || !m_target->isVisible() || m_target->window() != window) {
        hide();
        return;
    }
    QWidget *round = m_target;
    if (QWidget *part = partOf(m_target))
        round = part;
    // Round the part of the control its parents show (a list scrolled half
    // past it shows part of it).
    QRect shown(round->mapTo(window, QPoint()), round->size());
    for (QWidget *parent = round->parentWidget(); parent && parent != window; parent = parent->parentWidget())
        shown &= QRect(parent->mapTo(window, QPoint()), parent->size());
    const QRect ring = shown.adjusted(-gap, -gap, gap, gap).intersected(window->rect());
    if (shown.isEmpty() || ring.isEmpty()) {
        hide();
        return;
    }
    setGeometry(ring);
    // Raising the ring keeps it above siblings added after it.
    raise();
    show();
    update();
}

void FocusRing::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    QPen outer(m_color, 2);
    painter.setPen(outer);
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 3, 3);
    // A light accent gets a dark line inside it, a dark one a light line.
    QPen inner(m_color.lightness() > 140 ? QColor(0, 0, 0, 200) : QColor(255, 255, 255, 200), 1);
    painter.setPen(inner);
    painter.drawRoundedRect(QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5), 2, 2);
}
