/*
 * Lays out a slider and its captions itself. place() sets the slider in from each side by inset(),
 * then centres caption i on doubledStopCentre(minimum + i). Handle positions come from the
 * slider's own style through handleRect, which fills a QStyleOptionSlider as the slider would. The
 * size hints derive from inset, the handle width, the widest caption and heightNeeded. event() and
 * resizeEvent re-run the layout whenever any of these inputs may have changed.
 */
#include "widgets/SliderStopLabels.h"

#include <QEvent>
#include <QLabel>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>

namespace {

// Between the slider and its captions, and between two captions.
constexpr int captionGap = 4;
// Used only by minimumSizeHint, to keep neighbouring captions apart.
constexpr int captionSpacing = 8;

} // namespace

SliderStopLabels::SliderStopLabels(QSlider *slider, const QList<QLabel *> &captions, QWidget *parent)
    : QWidget(parent), m_slider(slider), m_captions(captions)
{
    // The widget sets the children's geometry directly, so they must be its children and not in a
    // layout.
    slider->setParent(this);
    for (QLabel *caption : captions) {
        caption->setParent(this);
        caption->setAlignment(Qt::AlignCenter);
    }
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QRect SliderStopLabels::handleRect(int value) const
{
    QStyleOptionSlider opt;
    opt.initFrom(m_slider);
    // Only the handle's rectangle is asked for, so no subcontrol is marked.
    opt.subControls = QStyle::SC_None;
    opt.activeSubControls = QStyle::SC_None;
    opt.orientation = m_slider->orientation();
    opt.maximum = m_slider->maximum();
    opt.minimum = m_slider->minimum();
    opt.tickPosition = m_slider->tickPosition();
    opt.tickInterval = m_slider->tickInterval();
    // As the slider draws itself: right to left its minimum is on the right.
    opt.upsideDown = m_slider->invertedAppearance() != (opt.direction == Qt::RightToLeft);
    opt.direction = Qt::LeftToRight; // horizontal sliders are not mirrored
    opt.sliderPosition = value;
    opt.sliderValue = value;
    opt.singleStep = m_slider->singleStep();
    opt.pageStep = m_slider->pageStep();
    return m_slider->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, m_slider);
}

int SliderStopLabels::handleWidth() const
{
    // Measured at the minimum value.
    return handleRect(m_slider->minimum()).width();
}

int SliderStopLabels::doubledStopCentre(int value) const
{
    const QRect handle = handleRect(value);
    // Doubling keeps the half pixel: a slider at x 6 with a handle at x 10 and width 15 gives 2 ×
    // 16 + 15 = 47, a centre of 23.5.
    return 2 * (m_slider->x() + handle.x()) + handle.width();
}

int SliderStopLabels::widestCaption() const
{
    int widest = 0;
    for (QLabel *caption : m_captions)
        widest = qMax(widest, caption->sizeHint().width());
    return widest;
}

int SliderStopLabels::inset() const
{
    int reach = 0;
    // value() yields null for an empty list, which is skipped; a single caption is checked twice.
    for (QLabel *caption : {m_captions.value(0), m_captions.value(m_captions.size() - 1)}) {
        if (caption)
            reach = qMax(reach, (caption->sizeHint().width() - handleWidth() + 1) / 2);
    }
    return reach;
}

int SliderStopLabels::heightNeeded() const
{
    int captionHeight = 0;
    for (QLabel *caption : m_captions)
        captionHeight = qMax(captionHeight, caption->sizeHint().height());
    return m_slider->sizeHint().height() + captionGap + captionHeight;
}

QSize SliderStopLabels::sizeHint() const
{
    // The slider's preferred width plus the inset on each side, but never below the minimum.
    return QSize(qMax(m_slider->sizeHint().width() + 2 * inset(), minimumSizeHint().width()), heightNeeded());
}

QSize SliderStopLabels::minimumSizeHint() const
{
    // Stops far enough apart that neighbouring captions keep a gap.
    const int stops = qMax(1, m_captions.size() - 1);
    return QSize(2 * inset() + handleWidth() + stops * (widestCaption() + captionSpacing), heightNeeded());
}

void SliderStopLabels::place()
{
    const int side = inset();
    const int sliderHeight = m_slider->sizeHint().height();
    // The width is kept non-negative when the widget is narrower than both insets.
    m_slider->setGeometry(side, 0, qMax(0, width() - 2 * side), sliderHeight);
    const int top = sliderHeight + captionGap;
    for (int i = 0; i < m_captions.size(); ++i) {
        QLabel *caption = m_captions.at(i);
        const QSize size = caption->sizeHint();
        // The slider is already placed, so doubledStopCentre uses its new x. A centre doubled to
        // 47 and a 30-wide caption give x = 8.
        const int x = (doubledStopCentre(m_slider->minimum() + i) - size.width()) / 2;
        caption->setGeometry(x, top, size.width(), size.height());
    }
}

void SliderStopLabels::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}

bool SliderStopLabels::event(QEvent *event)
{
    switch (event->type()) {
    // A caption's new text or font, the slider's new style sheet, or the
    // other direction: the stops and captions move.
    case QEvent::LayoutRequest:
    case QEvent::LayoutDirectionChange:
    case QEvent::StyleChange:
    case QEvent::FontChange:
    case QEvent::Polish:
        // updateGeometry lets the parent layout read the new hints; place() moves the children at
        // once.
        updateGeometry();
        place();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}
