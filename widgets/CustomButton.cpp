/*
 * Paints a side-menu tool button itself: a flat background in one of three colours, an icon and a
 * bold caption, each placed at a fixed offset from the top-left and mirrored right to left through
 * QStyle::visualRect. The caption box grows with the button's width. A caption that still does not
 * fit is elided, and the whole text goes into the tool tip, which is worked out again whenever the
 * caption or the width changes. On a button shorter than its design height, rise() lifts the icon
 * and the caption together.
 */
#include "widgets/CustomButton.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

CustomButton::CustomButton(QWidget *parent)
    : QToolButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

CustomButton::~CustomButton() = default;

void CustomButton::setIconAndText(const QString &path, const QString &text)
{
    iconPath = path;
    caption = text;
    showWholeCaptionInTip();
    update();
}

QString CustomButton::shownCaption() const
{
    return QFontMetrics(captionFont()).elidedText(caption, Qt::ElideRight, captionRect().width());
}

// A caption longer than its box is cut short; the tool tip then holds it whole.
void CustomButton::showWholeCaptionInTip()
{
    const bool cut = shownCaption() != caption;
    if (cut)
        setToolTip(caption);
    else if (captionTip)
        setToolTip(QString());
    // captionTip records whether this method put the caption in the tip, so a tip set elsewhere is
    // cleared only when this method set it.
    captionTip = cut;
}

void CustomButton::resizeEvent(QResizeEvent *event)
{
    QToolButton::resizeEvent(event);
    showWholeCaptionInTip();
}

void CustomButton::changeEvent(QEvent *event)
{
    QToolButton::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange)
        update();
}

void CustomButton::setSelected(bool on)
{
    selected = on;
    // Hover is cleared so that a button deselected while under the mouse shows its normal colour
    // until the next enter.
    hovered = false;
    update();
}

void CustomButton::setButtonColors(const QColor &selectedBg, const QColor &hoverBg, const QColor &normalBg,
                                   const QColor &text, const QColor &selectedText, const QString &family)
{
    selectedBackground = selectedBg;
    hoverBackground = hoverBg;
    normalBackground = normalBg;
    textColor = text;
    selectedTextColor = selectedText;
    fontFamily = family;
}

void CustomButton::setIds(int first, int second)
{
    firstId = first;
    secondId = second;
}

QString CustomButton::selectedIconPath(const QString &path)
{
    // The first dot anywhere in the path counts: ":/images/device/defaultDef.png" becomes
    // ":/images/device/defaultSel.png". A path with no dot (-1), or with its first dot among its
    // first three characters, is returned unchanged.
    const int dot = path.indexOf(QLatin1Char('.'));
    if (dot < 3)
        return path;
    QString sel = path;
    sel.replace(dot - 3, 3, QStringLiteral("Sel"));
    return sel;
}

void CustomButton::enterEvent(QEvent *event)
{
    if (!selected) {
        hovered = true;
        update();
    }
    QToolButton::enterEvent(event);
}

void CustomButton::leaveEvent(QEvent *event)
{
    if (!selected) {
        hovered = false;
        update();
    }
    QToolButton::leaveEvent(event);
}

void CustomButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect r = contentsRect();

    if (selected) {
        painter.fillRect(r, selectedBackground);
        painter.drawPixmap(iconRect(16), QPixmap(selectedIconPath(iconPath)));
    } else {
        painter.fillRect(r, hovered ? hoverBackground : normalBackground);
        painter.drawPixmap(iconRect(15), QPixmap(iconPath));
    }

    QPen pen = painter.pen();
    pen.setColor(selected ? selectedTextColor : textColor);
    pen.setWidth(1);
    painter.setPen(pen);
    painter.setFont(captionFont());
    // Clipped to the caption box, which has already been cut to the button's own rect.
    painter.setClipRect(captionRect());
    painter.drawText(captionRect(), int(QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft | Qt::AlignTop)),
                     shownCaption());
}

QSize CustomButton::sizeHint() const
{
    return QToolButton::sizeHint().expandedTo(QSize(0, designHeight));
}

// How far the icon and caption move up on a button shorter than designed.
int CustomButton::rise() const
{
    // A 29 px button gives (35 - 29) / 2 = 3 px; a button 35 px or taller gives 0.
    return qMax(0, (designHeight - height()) / 2);
}

// Right to left, the icon and the caption change sides.
QRect CustomButton::iconRect(int side) const
{
    // Right to left on a 200 px wide button, the 15 px icon at x 15 lands at x 170.
    return QStyle::visualRect(layoutDirection(), rect(), QRect(iconX, iconY - rise(), side, side));
}

// The caption runs from its place beside the icon to near the button's far
// edge; the form's buttons leave room there that a long caption may use.
QRect CustomButton::captionRect() const
{
    // A 220 px button gives max(130, 220 - 48 - 10) = 162 px. At 150 px the width stays 130, and
    // the intersection then cuts it to 102.
    const int width = qMax(captionWidth, this->width() - captionX - captionEndMargin);
    const QRect box = QRect(captionX, captionY - rise(), width, captionHeight).intersected(rect());
    return QStyle::visualRect(layoutDirection(), rect(), box);
}

// Measured and drawn at the button's own resolution.
QFont CustomButton::captionFont() const
{
    QFont f(fontFamily);
    f.setPointSize(9);
    f.setBold(true);
    // Tied to this widget's resolution, so the eliding in shownCaption measures the text as the
    // painter draws it.
    return QFont(f, const_cast<CustomButton *>(this));
}
