/*
 * Keeps a list of distinct paragraphs in a box low in the middle of its owner widget until the
 * user closes it. addText, removeText and replaceText change the list and call place, which sizes
 * the box from widthFor and heightFor and moves it and its close button. paintEvent then lays the
 * same paragraphs out again with layOutParagraph. Owner resizes, caught by an event filter, and
 * direction changes place the box again while it holds text. Closing clears the list and emits
 * sigClosed.
 */
#include "widgets/CbLastingNotice.h"

#include "widgets/CbNotice.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTextLayout>
#include <QtMath>

namespace {

constexpr int kLastingPadding = 16;
constexpr int kLastingCloseSize = 24;
constexpr int kLastingParagraphGap = 8;
constexpr int kLastingBottomMargin = 40;

// A text wrapped at blanks where it can and anywhere else where it must: a
// notice names paths, which have no blanks and may be wider than the box.
// Lines start on the side the direction reads from. Draws it when a painter
// is given; gives the height it takes.
qreal layOutParagraph(const QString &text, const QFont &font, Qt::LayoutDirection direction, qreal width,
                      QPainter *painter, const QPointF &at)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setTextDirection(direction);
    option.setAlignment(QStyle::visualAlignment(direction, Qt::AlignLeft));
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    qreal height = 0;
    layout.beginLayout();
    // Each line sits below the previous one in layout coordinates and drawing offsets them all by
    // at, so measuring and painting give the same height.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    if (painter)
        layout.draw(painter, at);
    return height;
}

} // namespace

CbLastingNotice::CbLastingNotice(QWidget *owner)
    : QWidget(owner), m_owner(owner), m_close(new QPushButton(QString(QChar(0x00D7)), this)),
      m_bottomMargin(kLastingBottomMargin)
{
    QFont f = font();
    f.setFamily(QStringLiteral("Microsoft YaHei"));
    f.setPixelSize(16);
    setFont(f);
    m_close->setObjectName(QStringLiteral("pushButton_CloseNotice"));
    m_close->setAccessibleName(tr("Close"));
    m_close->setFocusPolicy(Qt::TabFocus);
    m_close->setCursor(Qt::PointingHandCursor);
    m_close->setFixedSize(kLastingCloseSize, kLastingCloseSize);
    // Gives the close button its style sheet before any setColours call.
    setForeground(m_foreground);
    connect(m_close, &QPushButton::clicked, this, &CbLastingNotice::closeNotice);
    if (m_owner)
        m_owner->installEventFilter(this);
    hide();
}

void CbLastingNotice::addText(const QString &text)
{
    // Empty and repeated paragraphs are ignored, so each paragraph shows only once.
    if (text.isEmpty() || m_texts.contains(text))
        return;
    m_texts << text;
    place();
    show();
    raise();
    update();
}

void CbLastingNotice::removeText(const QString &text)
{
    if (!m_texts.removeOne(text))
        return;
    if (m_texts.isEmpty()) {
        hide();
        return;
    }
    place();
    update();
}

void CbLastingNotice::replaceText(const QString &before, const QString &text)
{
    const int at = m_texts.indexOf(before);
    // Falls back to remove-and-add in three cases: before is missing (text is added at the end),
    // text is empty (before just goes), or text is already listed (the two merge into one).
    // Passing the same string as before and text also lands here and moves it to the end.
    if (at < 0 || text.isEmpty() || m_texts.contains(text)) {
        removeText(before);
        addText(text);
        return;
    }
    m_texts[at] = text;
    place();
    update();
}

void CbLastingNotice::closeNotice()
{
    hide();
    m_texts.clear();
    emit sigClosed();
}

int CbLastingNotice::widthFor(int ownerWidth)
{
    // Takes the owner width less 80, held between 200 and 720: 1000 gives 720, 600 gives 520, 250
    // gives 200.
    return qMax(200, qMin(720, ownerWidth - 80));
}

int CbLastingNotice::heightFor(int width) const
{
    // The box runs padding, text, padding, close mark, padding, so a 520-wide box leaves 448 px
    // for text.
    const qreal textWidth = width - 3 * kLastingPadding - kLastingCloseSize;
    qreal height = 0;
    for (const QString &text : m_texts) {
        if (height > 0)
            height += kLastingParagraphGap;
        height += layOutParagraph(text, font(), layoutDirection(), textWidth, nullptr, QPointF());
    }
    // The box is at least as tall as the close mark; for example, paragraphs of 22 and 44 px give
    // 22+8+44 = 74, then 74+32 = 106.
    return qMax(kLastingCloseSize, qCeil(height)) + 2 * kLastingPadding;
}

QRect CbLastingNotice::textRect() const
{
    // The close mark stands at the end of the first line: right, or left
    // right to left.
    return QStyle::visualRect(layoutDirection(), rect(),
                              QRect(kLastingPadding, kLastingPadding,
                                    width() - 3 * kLastingPadding - kLastingCloseSize, height() - 2 * kLastingPadding));
}

void CbLastingNotice::place()
{
    const int ownerWidth = m_owner ? m_owner->width() : 800;
    const int ownerHeight = m_owner ? m_owner->height() : 600;
    const int w = widthFor(ownerWidth);
    // textRect and paintEvent later wrap to this same width less 72. A box too tall for the owner
    // gets a top of 0 rather than going above it.
    const int h = heightFor(w);
    // Low in the middle, where a toast shows too, and clear of a dialog
    // opened over the middle of the window.
    setGeometry((ownerWidth - w) / 2, qMax(0, ownerHeight - h - m_bottomMargin), w, h);
    // The close mark sits half the padding in from the top and end corners: at 520 px wide it
    // lands at (488, 8), mirrored to (8, 8) right to left.
    m_close->move(QStyle::visualRect(layoutDirection(), QRect(0, 0, w, h),
                                     QRect(w - kLastingPadding / 2 - kLastingCloseSize, kLastingPadding / 2,
                                           kLastingCloseSize, kLastingCloseSize))
                      .topLeft());
}

bool CbLastingNotice::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_owner && event->type() == QEvent::Resize && !m_texts.isEmpty())
        place();
    return QWidget::eventFilter(watched, event);
}

void CbLastingNotice::setBottomMargin(int pixels)
{
    m_bottomMargin = qMax(0, pixels);
    // While the list is empty the notice is hidden, and the next addText places it anyway.
    if (!m_texts.isEmpty())
        place();
}

void CbLastingNotice::setColours(const QColor &foreground, const QColor &background)
{
    m_background = background;
    // The box is always drawn opaque, whatever alpha the caller passes.
    m_background.setAlpha(255);
    setForeground(foreground);
}

void CbLastingNotice::setForeground(const QColor &foreground)
{
    m_foreground = foreground;
    const QString ink = foreground.name(QColor::HexArgb);
    // The mark's colour and its focus ring both follow the foreground, and the button itself stays
    // transparent over the box.
    m_close->setStyleSheet(QStringLiteral("QPushButton{color:%1;background:transparent;border:none;font-size:20px;}"
                                          "QPushButton:focus{border:1px solid %1;border-radius:4px;}")
                               .arg(ink));
    update();
}

void CbLastingNotice::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_background);
    const int radius = CbNotice::cornerRadius(30);
    painter.drawRoundedRect(rect(), radius, radius);
    painter.setPen(m_foreground);
    const QRect area = textRect();
    qreal y = area.top();
    for (const QString &text : m_texts) {
        // This uses the same font, direction and width as heightFor, so the paragraphs fill the
        // height place gave the box.
        y += layOutParagraph(text, font(), layoutDirection(), area.width(), &painter, QPointF(area.left(), y))
             + kLastingParagraphGap;
    }
}

void CbLastingNotice::changeEvent(QEvent *event)
{
    // A language read the other way round turns the notice with it.
    if (event->type() == QEvent::LayoutDirectionChange && !m_texts.isEmpty()) {
        place();
        update();
    }
    QWidget::changeEvent(event);
}

void CbLastingNotice::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    // A press anywhere on the box closes it, as the close mark does.
    closeNotice();
}
