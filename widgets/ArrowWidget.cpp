#include "widgets/ArrowWidget.h"

#include "config/DDataManager.h"
#include "platform/InputPassThrough.h"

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
}

void ArrowWidget::setContentWidget(QWidget *content)
{
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(shadowBand, arrowDirection == ArrowUp ? upArrowBand : shadowBand,
                               shadowBand, shadowBand);
    layout->addWidget(content);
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
    QDialog::setVisible(visible);
    if (visible && m_hoverTip)
        InputPassThrough::apply(windowHandle());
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

void ArrowWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(bgColor);

    QPainterPath path;
    path.addRoundedRect(boxRect(arrowDirection, width(), height()), cornerRadius, cornerRadius);
    const QPolygon triangle = arrowPolygon(arrowDirection, width(), height(), arrowPos);
    if (!triangle.isEmpty()) {
        QPainterPath arrow;
        arrow.addPolygon(triangle);
        arrow.closeSubpath();
        path = path.united(arrow);
    }
    painter.drawPath(path);
}

bool ArrowWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::WindowDeactivate)
        hide();
    return QDialog::eventFilter(watched, event);
}
