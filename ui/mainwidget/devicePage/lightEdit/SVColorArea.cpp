/*
 * Paints a 160×160 hue wheel with a shaded ring and a knob that turns with a ring value. A press
 * inside the disc picks a colour by reading the screen pixel under the cursor, then emits it as
 * RGB and as hex. A press outside the disc, and any drag that follows it, moves the knob instead.
 * Every repaint reports the ring value and knob angle through sigMoveingStatus.
 */
#include "ui/mainwidget/devicePage/lightEdit/SVColorArea.h"

#include "platform/ScreenPixelReader.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>

namespace {

constexpr int centre = 80;
constexpr int discRadius = 60;

} // namespace

SVColorArea::SVColorArea(QWidget *parent)
    : QWidget(parent)
    , m_screenReader(new ScreenPixelReader)
    , m_reader(m_screenReader.get())
{
    setFixedSize(160, 160);
    drawWheel();
}

SVColorArea::~SVColorArea() = default;

void SVColorArea::setPixelReader(ScreenPixelReader *reader)
{
    // A null reader switches back to the screen reader this widget owns, so m_reader is never left
    // null.
    m_reader = reader ? reader : m_screenReader.get();
}

void SVColorArea::drawWheel()
{
    const int side = m_wheelSize + 20;
    m_wheel = QPixmap(side, side);
    m_wheel.fill(Qt::transparent);
    QPainter painter(&m_wheel);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    const QPointF c(m_wheelSize / 2 + 20, m_wheelSize / 2 + 20);
    QConicalGradient hues(c, -140);
    hues.setColorAt(0, Qt::green);
    hues.setColorAt(0.16, Qt::cyan);
    hues.setColorAt(0.32, Qt::blue);
    hues.setColorAt(0.48, Qt::magenta);
    hues.setColorAt(0.64, Qt::red);
    hues.setColorAt(0.8, Qt::yellow);
    hues.setColorAt(1, Qt::green);
    painter.setBrush(hues);
    painter.drawEllipse(20, 20, m_wheelSize, m_wheelSize);

    QRadialGradient white(c, 52, c);
    white.setColorAt(0, Qt::white);
    white.setColorAt(1, Qt::transparent);
    painter.setBrush(white);
    painter.drawEllipse(m_wheelSize / 2 - 32, m_wheelSize / 2 - 32, m_wheelSize - 16, m_wheelSize - 16);
}

void SVColorArea::setKnobColor(const QColor &color)
{
    m_knobStartColor = color;
    update();
}

void SVColorArea::resetRingValue()
{
    m_ringValue = 0;
    update();
}

void SVColorArea::hueChangedSlot(int hue)
{
    m_hue = hue;
    emit svChangedSignal(m_hue, m_saturation, m_value);
    update();
}

void SVColorArea::print2()
{
    const QRgb pixel = m_reader->pixelUnderCursor();
    const int r = qRed(pixel);
    const int g = qGreen(pixel);
    const int b = qBlue(pixel);
    // Pads each channel to two uppercase hex digits; for example, (255, 10, 0) becomes "#FF0A00".
    const auto hex = [](int v) { return QString("%1").arg(v, 2, 16, QLatin1Char('0')).toUpper(); };
    const QString text = QString("#%1%2%3").arg(hex(r), hex(g), hex(b));
    // The RGB signal goes out before the hex one, so listeners to both get the numbers first.
    emit sigGetRGB(r, g, b);
    emit sigGetHexRGB(text);
}

void SVColorArea::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawPixmap(0, 0, m_wheel);

    QConicalGradient ringShade(70, 70, 83);
    ringShade.setColorAt(0, QColor(255, 255, 255, 255));
    ringShade.setColorAt(1, QColor(0, 0, 0, 255));
    painter.setPen(QPen(QBrush(ringShade), 6, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(10, 10, 140, 140);

    // Maps the ring range to one turn counter-clockwise. For example, with a range of 0–100 and a
    // value of 25, the angle is -90 and the knob sits left of centre.
    const double angle = -360.0 * (m_ringValue - m_ringMin) / (m_ringMax - m_ringMin);
    painter.setPen(Qt::NoPen);
    painter.translate(centre, centre);
    painter.rotate(angle);
    QLinearGradient knob(0, 0, 16, 16);
    knob.setColorAt(0, m_knobStartColor);
    knob.setColorAt(1, m_knobEndColor);
    painter.setBrush(knob);
    // Before rotation the knob is drawn just above the centre, so the rotation carries it around
    // the ring.
    painter.drawEllipse(-10, -78, 16, 16);
    painter.end();

    // Emitted on every repaint, including repaints that have nothing to do with the ring.
    emit sigMoveingStatus(static_cast<int>(m_ringValue), static_cast<int>(angle));
    QWidget::paintEvent(event);
}

void SVColorArea::mousePressEvent(QMouseEvent *event)
{
    const int x = event->pos().x();
    const int y = event->pos().y();
    const float dx = float(x - centre);
    const float dy = float(y - centre);
    // The distance is truncated to an int before it is compared with the disc radius of 60.
    const int distance = static_cast<int>(std::sqrt(dx * dx + dy * dy));
    emit sigMouseIsPress(true);
    if (distance < discRadius) {
        m_pressInDisc = true;
        // Saturation and value come from the raw widget coordinates, not from the offset to the
        // centre. For example, a press at (90, 70) gives saturation 90 and value 185.
        m_saturation = qBound(0, x, 255);
        m_value = qBound(0, 255 - y, 255);
        emit svChangedSignal(m_hue, m_saturation, m_value);
        print2();
        // A colour pick puts the knob back at the ring's start.
        m_ringValue = 0;
        update();
    } else {
        m_pressInDisc = false;
        setRingValueFrom(event->pos());
    }
}

void SVColorArea::setRingValueFrom(const QPoint &pos)
{
    const QPoint d = pos - rect().center();
    // atan2 takes x first here, so the angle runs from below the centre. Adding 180 makes a point
    // straight above map to 360 (the maximum), the right side to 270, below to 180 and the left
    // side to 90.
    const double deg = std::atan2(double(d.x()), double(d.y())) * 180.0 / M_PI + 180.0;
    double v = deg * (m_ringMax - m_ringMin) / 360.0 + m_ringMin;
    // The value is clamped to the ring range, so a rounding step past either end lands on the end
    // itself.
    if (v <= m_ringMin)
        v = m_ringMin;
    if (v >= m_ringMax)
        v = m_ringMax;
    m_ringValue = v;
    update();
}

void SVColorArea::mouseMoveEvent(QMouseEvent *event)
{
    // A drag that began on the disc is a colour pick, not a knob move.
    if (m_pressInDisc)
        return;
    setRingValueFrom(event->pos());
}

void SVColorArea::mouseReleaseEvent(QMouseEvent *)
{
    // Emitted on every release, whether the press picked a colour or moved the knob.
    emit sigMouseIsPress(false);
}

void SVColorArea::enterEvent(QEvent *event)
{
    QWidget::enterEvent(event);
}

void SVColorArea::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
}
