#include "ui/mainwidget/devicePage/lightEdit/sideLightButtonCustom.h"

#include "ui/mainwidget/devicePage/capRepaintBatch.h"
#include "ui/mainwidget/devicePage/ledPixel.h"

#include <QEvent>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

sideLightButtonCustom::sideLightButtonCustom(QWidget *parent)
    : QToolButton(parent)
{
    // It shows a light and does nothing when pressed: no stop for Tab.
    setFocusPolicy(Qt::NoFocus);
    setWindowOpacity(0.5);
    setColor(QColor(0, 0, 0, 128));
}

void sideLightButtonCustom::setSize(int width, int height)
{
    m_width = width;
    m_height = height;
    setFixedSize(width, height);
    m_glowShape.clear();
    m_glowArea.clear();
    ++m_shapeSerial;
    m_glowPictureValid = false;
}

void sideLightButtonCustom::setPosition(int x, int y)
{
    m_x = x;
    m_y = y;
    m_position = QPoint(x, y);
}

void sideLightButtonCustom::setColor(const QColor &color)
{
    m_color = color;
    capRepaintBatch::repaint(this);
}

bool sideLightButtonCustom::takeColor(const QColor &color)
{
    if (m_color == color)
        return false;
    m_color = color;
    return true;
}

void sideLightButtonCustom::setIndexAndValidStatus(int index, int validStatus)
{
    m_index = index;
    m_validStatus = validStatus;
}

void sideLightButtonCustom::setPaintedByParent(bool on)
{
    if (on == m_byParent)
        return;
    m_byParent = on;
    // Turned back on, updates repaint the segment itself.
    setUpdatesEnabled(!on);
    capRepaintBatch::repaint(this);
}

bool sideLightButtonCustom::event(QEvent *event)
{
    const bool done = QToolButton::event(event);
    // Qt asks no paint of a widget whose updates are off when it is shown
    // or hidden.
    if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) && m_byParent)
        capRepaintBatch::repaint(this);
    return done;
}

void sideLightButtonCustom::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintLit(&painter, QPoint());
}

void sideLightButtonCustom::paintLit(QPainter *painter, const QPoint &at)
{
    // A square has no long side to fade along, so it stays dark.
    if (m_width == m_height)
        return;
    if (const QImage *picture = glowPicture(painter->device()->devicePixelRatioF())) {
        painter->drawImage(at, *picture);
        return;
    }
    painter->save();
    painter->translate(at);
    painter->setRenderHint(QPainter::Antialiasing);
    paintGlow(painter, m_color);
    painter->restore();
}

void sideLightButtonCustom::paintGlow(QPainter *painter, const QColor &color)
{
    painter->setPen(Qt::NoPen);
    QLinearGradient gradient = m_width > m_height ? QLinearGradient(0, 0, m_width, 0)
                                                  : QLinearGradient(0, 0, 0, m_height);
    gradient.setColorAt(0, Qt::transparent);
    gradient.setColorAt(0.5, color);
    gradient.setColorAt(1, Qt::transparent);
    gradient.setSpread(QGradient::RepeatSpread);
    painter->fillRect(QRect(0, 0, m_width, m_height), gradient);
}

bool sideLightButtonCustom::composeLit(QImage *target, const QImage &under, const QPoint &at)
{
    if (!m_color.isValid() || m_width <= 0 || m_height <= 0
        || !target->rect().contains(QRect(at, QSize(m_width, m_height))))
        return false;
    // A square has no long side to fade along, so it stays dark.
    if (m_width == m_height)
        return true;
    if (m_glowArea.isEmpty()) {
        const QImage shape = ledPixel::coverage(m_width, m_height, [this](QPainter *p) { paintGlow(p, Qt::white); });
        for (int y = 0; y < m_height; ++y)
            for (int x = 0; x < m_width; ++x) {
                const uint coverage = qAlpha(shape.pixel(x, y));
                if (coverage != 255)
                    m_glowArea.add(y * m_width + x, coverage, 0);
            }
    }
    return m_glowArea.composeAt(qPremultiply(m_color.rgba()), m_width, m_height, target, under, at);
}

const QImage *sideLightButtonCustom::glowPicture(qreal ratio)
{
    // One device pixel per pixel keeps the tinted picture exact.
    if (!m_color.isValid() || ratio != 1.0 || m_width <= 0 || m_height <= 0)
        return nullptr;
    // The glow fades along the long side only: one line across it is
    // tinted, and every other line is a copy of it.
    const bool across = m_width > m_height;
    if (m_glowShape.isEmpty()) {
        // The gradient runs between premultiplied colours, so each pixel is
        // the colour scaled by the white glow's coverage there.
        const QImage shape = ledPixel::coverage(m_width, m_height, [this](QPainter *p) { paintGlow(p, Qt::white); });
        const int length = across ? m_width : m_height;
        for (int i = 0; i < length; ++i)
            m_glowShape.add(i, qAlpha(across ? shape.pixel(i, 0) : shape.pixel(0, i)), 0);
        m_glowLine.resize(length);
        m_glowPicture = QImage(m_width, m_height, QImage::Format_ARGB32_Premultiplied);
        m_glowPictureValid = false;
    }
    const QRgb color = m_color.rgba();
    if (!m_glowPictureValid || m_glowPictureColor != color) {
        m_glowShape.paint(qPremultiply(color), m_glowLine.data());
        for (int y = 0; y < m_height; ++y) {
            auto *row = reinterpret_cast<QRgb *>(m_glowPicture.scanLine(y));
            if (across)
                std::copy(m_glowLine.constBegin(), m_glowLine.constEnd(), row);
            else
                std::fill_n(row, m_width, m_glowLine.at(y));
        }
        m_glowPictureColor = color;
        m_glowPictureValid = true;
    }
    return &m_glowPicture;
}
