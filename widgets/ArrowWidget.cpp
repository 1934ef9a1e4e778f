#include "widgets/ArrowWidget.h"

#include "config/DDataManager.h"
#include "platform/CompositingCheck.h"
#include "platform/InputPassThrough.h"
#include "widgets/PopupPlacement.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

namespace {

// The band left around the box for the shadow, and the arrow's size.
constexpr int shadowBand = 15;
constexpr int upArrowBand = 25;
constexpr int arrowWidth = 15;
constexpr int arrowTipOffset = 7;
constexpr int cornerRadius = 5;
// The arrow's tip keeps this far from the pop-up's ends, so that its base
// stays on the box's straight edge.
constexpr int tipMargin = shadowBand + cornerRadius + arrowTipOffset + 1;

QMargins bubbleContentMargins(int direction)
{
    return QMargins(shadowBand, direction == ArrowWidget::ArrowUp ? upArrowBand : shadowBand, shadowBand, shadowBand);
}

} // namespace

ArrowWidget::ArrowWidget(int direction, QWidget *parent)
    : QDialog(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool);
    setWindowOpacity(0.9);

    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setOffset(0, 0);
    shadow->setColor(Qt::gray);
    shadow->setBlurRadius(15);
    setGraphicsEffect(shadow);

    installEventFilter(this);
    arrowDirection = direction;
    m_requestedDirection = direction;

    // A theme text with missing or broken components gives 0 for them
    // rather than an invalid colour.
    bgColor = themeColorInfo::colourOf(DDataManager::getInstance()->getThemeColor().AllBgColor);
}

void ArrowWidget::setFixedSize(int width, int height)
{
    QDialog::setFixedSize(width, height);
}

void ArrowWidget::setArrowPos(int x)
{
    arrowPos = x;
    m_drawnArrowPos = x;
}

void ArrowWidget::setContentWidget(QWidget *content)
{
    m_layout = new QHBoxLayout(this);
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(bubbleContentMargins(arrowDirection));
    m_layout->addWidget(content);
}

void ArrowWidget::placeBeside(QWidget *anchor, const QPoint &meet)
{
    PopupPlacement::Request request;
    request.size = size();
    request.anchor = QRect(anchor->mapToGlobal(QPoint(0, 0)), anchor->size());
    request.meet = meet;
    request.tipX = arrowPos + arrowTipOffset;
    request.below = m_requestedDirection != ArrowDown;
    request.tipMargin = tipMargin;
    request.direction = anchor->layoutDirection();
    request.available = PopupPlacement::availableAround(anchor);
    const PopupPlacement::Result placed = PopupPlacement::place(request);

    // A bubble without an arrow has no side to change.
    if (m_requestedDirection == ArrowUp || m_requestedDirection == ArrowDown)
        setDrawnDirection(placed.below ? ArrowUp : ArrowDown);
    m_drawnArrowPos = placed.tipX - arrowTipOffset;
    move(placed.geometry.topLeft());
    if (isVisible())
        matchScreen();
    update();
}

void ArrowWidget::setDrawnDirection(int direction)
{
    arrowDirection = direction;
    if (m_layout)
        m_layout->setContentsMargins(bubbleContentMargins(direction));
}

void ArrowWidget::makeHoverTip()
{
    setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
    m_hoverTip = true;
}

// The region goes on the window handle's native window, the one on the
// screen: the widget's own id can still name one made before it.
void ArrowWidget::setVisible(bool visible)
{
    if (visible && !isVisible()) {
        // The native window first, so that the check asks about its screen.
        create();
        matchScreen();
    }
    QDialog::setVisible(visible);
    if (visible && m_hoverTip)
        InputPassThrough::apply(windowHandle());
}

void ArrowWidget::matchScreen()
{
    m_opaque = !CompositingCheck::instance()->isRunning(windowHandle());
    // The shadow falls on the band around the box, which the mask cuts away.
    if (graphicsEffect())
        graphicsEffect()->setEnabled(!m_opaque);
    if (m_opaque) {
        const QPainterPath shape = bubblePath(arrowDirection, width(), height(), m_drawnArrowPos);
        setMask(QRegion(shape.toFillPolygon().toPolygon(), Qt::WindingFill));
    } else {
        clearMask();
    }
}

QRect ArrowWidget::boxRect(int direction, int width, int height)
{
    if (direction == ArrowUp)
        return QRect(shadowBand, upArrowBand, width - 2 * shadowBand, height - upArrowBand - shadowBand);
    return QRect(shadowBand, shadowBand, width - 2 * shadowBand, height - 2 * shadowBand);
}

QPolygon ArrowWidget::arrowPolygon(int direction, int width, int height, int x)
{
    Q_UNUSED(width)
    QPolygon triangle;
    if (direction == ArrowUp)
        triangle << QPoint(x, upArrowBand) << QPoint(x + arrowTipOffset, shadowBand)
                 << QPoint(x + arrowWidth, upArrowBand);
    else if (direction == ArrowDown)
        triangle << QPoint(x, height - shadowBand) << QPoint(x + arrowTipOffset, height)
                 << QPoint(x + arrowWidth, height - shadowBand);
    return triangle;
}

QPainterPath ArrowWidget::bubblePath(int direction, int width, int height, int x)
{
    QPainterPath path;
    path.addRoundedRect(boxRect(direction, width, height), cornerRadius, cornerRadius);
    const QPolygon triangle = arrowPolygon(direction, width, height, x);
    if (!triangle.isEmpty()) {
        QPainterPath arrow;
        arrow.addPolygon(triangle);
        arrow.closeSubpath();
        path = path.united(arrow);
    }
    return path;
}

void ArrowWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    // Opaque, every pixel the mask lets through is the bubble's: an edge
    // pixel blended with transparency would show dark on such a screen.
    if (m_opaque) {
        painter.fillRect(rect(), bgColor);
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(bgColor);
    painter.drawPath(bubblePath(arrowDirection, width(), height(), m_drawnArrowPos));
}

bool ArrowWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::WindowDeactivate)
        hide();
    return QDialog::eventFilter(watched, event);
}
