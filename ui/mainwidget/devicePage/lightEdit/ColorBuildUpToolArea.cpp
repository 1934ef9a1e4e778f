/*
 * Lays out the gradient editor bar and keeps its stop positions and colours in two lists of equal
 * length. setBuildUpStops creates one handle per stop, evenly spaced; a handle's press and release
 * reach onSelectSliderStatus, and mouse moves over the bar while a handle is held move that
 * handle's stop and emit the whole gradient. paintEvent draws the gradient from the same lists.
 */
#include "ui/mainwidget/devicePage/lightEdit/ColorBuildUpToolArea.h"

#include "ui/mainwidget/devicePage/lightEdit/ColorBuildUpSlider.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

ColorBuildUpToolArea::ColorBuildUpToolArea(QWidget *parent)
    : QWidget(parent)
{
}

bool ColorBuildUpToolArea::setBuildUpStops(const QList<colorBuildUpStop> &stops, int count)
{
    if (count < 2 || count > stops.size())
        return false;
    m_stops = stops;
    m_segmentCount = count - 1;

    // Evenly spaced positions from 0 to 1: for count 6 they are 0, 0.2, 0.4, 0.6, 0.8 and 1.
    m_positions.append(0.0);
    for (int i = 1; i < count - 1; ++i)
        m_positions.append(double(i) / double(count - 1));
    m_positions.append(1.0);

    // Pixel step between handles from the current width: at 185 wide with 6 stops it is (185 - 12)
    // / 5 = 34 in integer division, so handles sit at x 0, 34, 68, 102, 136 and 170.
    const int spacing = (width() - sideSpace) / (count - 1);
    for (int j = 0; j < count; ++j) {
        auto *slider = new ColorBuildUpSlider(j, this);
        slider->setStopColors(stops.at(j));
        connect(slider, &ColorBuildUpSlider::sigSelectSliderStatus, this,
                &ColorBuildUpToolArea::onSelectSliderStatus);
        m_sliders.insert(j, slider);
        slider->setGeometry(spacing * j, sliderTop, 10, 20);
        slider->show();
        m_colors.append(stops.at(j).stopColor);
    }
    emit sigUpdataColorBuildUp(m_positions, m_colors);
    update();
    return true;
}

void ColorBuildUpToolArea::onSelectSliderStatus(bool selStatus)
{
    if (selStatus) {
        m_selectedSlider = qobject_cast<ColorBuildUpSlider *>(sender());
        m_sliderSelected = m_selectedSlider != nullptr;
    } else {
        m_sliderSelected = false;
        m_draggedIndex = -1;
    }
}

void ColorBuildUpToolArea::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_sliderSelected || !m_selectedSlider)
        return;
    const int x = event->pos().x();
    const int span = width() - sideSpace;
    if (x < 0 || x > width() || span <= 0)
        return;
    // The ratio is taken over the span, so x from 0 to width - sideSpace maps onto 0 to 1; both
    // ends and anything past them are refused, so a stop is never dragged onto or beyond the bar's
    // ends.
    const double ratio = double(x) / double(span);
    if (ratio <= 0 || ratio >= 1)
        return;
    const int index = m_selectedSlider->getIndex();
    if (index < 0 || index >= m_positions.size())
        return;
    m_selectedSlider->setGeometry(x, sliderTop, 10, 20);
    m_draggedIndex = index;
    m_positions[index] = ratio;
    emit sigUpdataColorBuildUp(m_positions, m_colors);
    update();
}

void ColorBuildUpToolArea::paintEvent(QPaintEvent *)
{
    if (m_positions.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 10, width(), 10);
    const int count = qMin(m_positions.size(), m_colors.size());
    for (int k = 0; k < count; ++k)
        gradient.setColorAt(qBound(0.0, m_positions.at(k), 1.0), m_colors.at(k));
    gradient.setSpread(QGradient::RepeatSpread);
    painter.setBrush(gradient);
    painter.drawRect(sideSpace / 2, 35, width() - sideSpace, 35);
}
