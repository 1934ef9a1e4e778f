#include "ui/mainwidget/devicePage/keyboardPictureFrame.h"

#include "ui/mainwidget/devicePage/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/lightEdit/sideLightButtonCustom.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOption>

#include <algorithm>

keyboardPictureFrame::keyboardPictureFrame(QWidget *parent)
    : QFrame(parent)
{
    // The image covers the whole frame, the parent's background included.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool keyboardPictureFrame::event(QEvent *event)
{
    if (changesLook(event))
        m_look = QImage();
    const bool done = QFrame::event(event);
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
    if (composeLitCaps()) {
        painter.drawImage(area.topLeft(), m_lit, area);
        paintAbove(&painter, area, true);
        return;
    }
    painter.drawImage(0, 0, look());
    paintAbove(&painter, area, false);
}

// Brings the picture with the caps up to date: the caps whose colour, place
// or shape changed are written again over the look. Caps that overlap
// another are left to paintAbove, which draws them in their stacking order.
bool keyboardPictureFrame::composeLitCaps()
{
    QVector<litCap> caps;
    const QWidget *parent = parentWidget();
    if (parent && devicePixelRatioF() == 1.0) {
        const QObjectList &siblings = parent->children();
        for (int i = siblings.indexOf(this) + 1; i > 0 && i < siblings.size(); ++i) {
            auto *cap = qobject_cast<keyboardButCustom *>(siblings.at(i));
            if (cap && cap->paintedByFrame() && cap->isVisible())
                caps.append({cap, cap->geometry().translated(-pos()), cap->lightShapeSerial(), true, false, 0});
        }
    }
    // Outside the light view the picture alone is shown.
    if (caps.isEmpty()) {
        m_lit = QImage();
        m_litCaps.clear();
        return false;
    }
    const QImage &under = look();
    const bool same = !m_lit.isNull() && m_litLook == under.cacheKey() && caps.size() == m_litCaps.size()
                      && std::equal(caps.cbegin(), caps.cend(), m_litCaps.cbegin(), [](const litCap &a, const litCap &b) {
                             return a.cap == b.cap && a.place == b.place && a.shape == b.shape;
                         });
    if (same) {
        for (int i = 0; i < caps.size(); ++i) {
            caps[i].alone = m_litCaps.at(i).alone;
            caps[i].kept = m_litCaps.at(i).kept;
            caps[i].color = m_litCaps.at(i).color;
        }
    } else {
        m_lit = under.copy();
        m_litLook = under.cacheKey();
        for (int i = 0; i < caps.size(); ++i)
            for (int j = i + 1; j < caps.size(); ++j)
                if (caps.at(i).place.intersects(caps.at(j).place))
                    caps[i].alone = caps[j].alone = false;
    }
    for (litCap &entry : caps) {
        if (!entry.alone)
            continue;
        keyboardButCustom *cap = entry.cap;
        const QRgb color = cap->getLightColor().rgba();
        if (entry.kept && entry.color == color)
            continue;
        const bool wasKept = entry.kept;
        entry.kept = cap->composeLit(&m_lit, under, entry.place.topLeft());
        entry.color = color;
        if (!entry.kept && wasKept) {
            // Drawn by paintAbove from now on, over the look.
            QPainter restore(&m_lit);
            restore.setCompositionMode(QPainter::CompositionMode_Source);
            restore.drawImage(entry.place.topLeft(), under, entry.place);
        }
    }
    m_litCaps = caps;
    return true;
}

// The caps and side light segments that leave their painting to this
// frame, in their stacking order; with capsKept, the caps the picture with
// the caps holds are left out.
void keyboardPictureFrame::paintAbove(QPainter *painter, const QRect &area, bool capsKept)
{
    const QWidget *parent = parentWidget();
    if (!parent)
        return;
    const qreal ratio = devicePixelRatioF();
    const QObjectList &siblings = parent->children();
    int kept = 0; // m_litCaps follows the same order
    for (int i = siblings.indexOf(this) + 1; i > 0 && i < siblings.size(); ++i) {
        QObject *sibling = siblings.at(i);
        if (auto *cap = qobject_cast<keyboardButCustom *>(sibling)) {
            if (!cap->paintedByFrame() || !cap->isVisible())
                continue;
            if (capsKept && kept < m_litCaps.size() && m_litCaps.at(kept).cap == cap) {
                if (m_litCaps.at(kept++).kept)
                    continue;
            }
            const QRect at = cap->geometry().translated(-pos());
            if (at.intersects(area))
                cap->paintLit(painter, at.topLeft());
        } else if (auto *segment = qobject_cast<sideLightButtonCustom *>(sibling)) {
            const QRect at = segment->geometry().translated(-pos());
            if (segment->paintedByParent() && segment->isVisible() && at.intersects(area))
                segment->paintLit(painter, at.topLeft(), ratio);
        }
    }
}

bool keyboardPictureFrame::isCurrent(const QImage &image, const QWidget *widget)
{
    return !image.isNull() && image.devicePixelRatio() == widget->devicePixelRatioF();
}

QImage keyboardPictureFrame::sizedFor(const QWidget *widget, QImage::Format format)
{
    const qreal ratio = widget->devicePixelRatioF();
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

const QImage &keyboardPictureFrame::look()
{
    if (isCurrent(m_look, this))
        return m_look;
    m_look = sizedFor(this, QImage::Format_RGB32);
    QWidget *parent = parentWidget();
    m_look.fill(parent ? parent->palette().color(QPalette::Window) : palette().color(QPalette::Window));
    QPainter painter(&m_look);
    // What lies beneath: the parent's style sheet background.
    if (parent && parent->testAttribute(Qt::WA_StyledBackground)) {
        painter.translate(-pos());
        drawSheetBackground(&painter, parent);
        painter.resetTransform();
    }
    // Then the frame as Qt paints it: the style sheet's background, then
    // the frame itself.
    if (testAttribute(Qt::WA_StyledBackground))
        drawSheetBackground(&painter, this);
    drawFrame(&painter);
    return m_look;
}
