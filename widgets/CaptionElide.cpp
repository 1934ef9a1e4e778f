#include "widgets/CaptionElide.h"

#include "widgets/KeyCaption.h"
#include "widgets/KeyCaptionButton.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

namespace {

QStyleOptionButton buttonOption(const QPushButton *push, const QString &text)
{
    QStyleOptionButton opt;
    opt.initFrom(push);
    opt.features = QStyleOptionButton::None;
    if (push->isFlat())
        opt.features |= QStyleOptionButton::Flat;
    if (push->menu())
        opt.features |= QStyleOptionButton::HasMenu;
    if (push->autoDefault())
        opt.features |= QStyleOptionButton::AutoDefaultButton;
    if (push->isDefault())
        opt.features |= QStyleOptionButton::DefaultButton;
    if (push->isDown())
        opt.state |= QStyle::State_Sunken;
    if (push->isChecked())
        opt.state |= QStyle::State_On;
    if (!push->isFlat() && !push->isDown())
        opt.state |= QStyle::State_Raised;
    opt.text = text;
    opt.icon = push->icon();
    opt.iconSize = push->iconSize();
    return opt;
}

// Whether a word of one caption also stands in another: as one of its words
// in any case, or inside one of them or holding one, as where a language
// joins an article to its word ("طبقة" in "الطبقة").
bool wordShared(const QString &word, const QString &other)
{
    for (const QString &theirs : other.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (word.compare(theirs, Qt::CaseInsensitive) == 0)
            return true;
        if (qMin(word.size(), theirs.size()) >= 3
            && (word.contains(theirs, Qt::CaseInsensitive) || theirs.contains(word, Qt::CaseInsensitive)))
            return true;
    }
    return false;
}

bool sameLetter(QChar a, QChar b)
{
    return a.toCaseFolded() == b.toCaseFolded();
}

} // namespace

CaptionElide *CaptionElide::attach(QWidget *captioned)
{
    if (!qobject_cast<QLabel *>(captioned) && !qobject_cast<QPushButton *>(captioned))
        return nullptr;
    if (auto *existing = captioned->findChild<CaptionElide *>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new CaptionElide(captioned);
}

CaptionElide *CaptionElide::attachShrinking(QWidget *captioned)
{
    CaptionElide *elide = attach(captioned);
    if (elide)
        elide->m_mayShrink = true;
    return elide;
}

CaptionElide *CaptionElide::attachShrinkingOnOneLine(QWidget *captioned)
{
    CaptionElide *elide = attachShrinking(captioned);
    if (elide)
        elide->m_oneLineFirst = true;
    return elide;
}

QList<QPointer<CaptionElide>> CaptionElide::attachAll(const QList<QWidget *> &captions, bool shrinking)
{
    QList<QPointer<CaptionElide>> all;
    for (QWidget *captioned : captions) {
        if (CaptionElide *elide = shrinking ? attachShrinking(captioned) : attach(captioned))
            all << elide;
    }
    return all;
}

void CaptionElide::shrinkTogether(const QList<QWidget *> &captions)
{
    const QList<QPointer<CaptionElide>> together = attachAll(captions, true);
    for (const QPointer<CaptionElide> &elide : together)
        elide->m_together = together;
}

void CaptionElide::tellApart(const QList<QWidget *> &captions)
{
    const QList<QPointer<CaptionElide>> apart = attachAll(captions, false);
    for (const QPointer<CaptionElide> &elide : apart)
        elide->m_apart = apart;
}

CaptionElide::CaptionElide(QWidget *captioned)
    : QObject(captioned), m_widget(captioned)
{
    captioned->installEventFilter(this);
}

QString CaptionElide::text() const
{
    if (auto *label = qobject_cast<QLabel *>(m_widget))
        return label->text();
    if (auto *push = qobject_cast<QPushButton *>(m_widget))
        return push->text();
    return QString();
}

// As a label draws its text: in the text's own direction, which also
// decides the side its alignment holds it to, whatever the window's.
Qt::LayoutDirection CaptionElide::textDirection() const
{
    return text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
}

QRect CaptionElide::labelTextRect(const QLabel *label)
{
    const int margin = label->margin();
    return label->contentsRect().adjusted(margin, margin, -margin, -margin);
}

int CaptionElide::room() const
{
    if (auto *label = qobject_cast<QLabel *>(m_widget))
        return labelTextRect(label).width() - qMax(0, label->indent());
    if (auto *push = qobject_cast<QPushButton *>(m_widget)) {
        const QStyleOptionButton opt = buttonOption(push, push->text());
        int width = push->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, push).width();
        if (!push->icon().isNull())
            width -= push->iconSize().width() + 4;
        return width;
    }
    return 0;
}

int CaptionElide::roomHeight() const
{
    if (auto *label = qobject_cast<QLabel *>(m_widget))
        return labelTextRect(label).height();
    if (auto *push = qobject_cast<QPushButton *>(m_widget)) {
        const QStyleOptionButton opt = buttonOption(push, push->text());
        return push->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, push).height();
    }
    return 0;
}

QPair<QString, qreal> CaptionElide::shrunk() const
{
    QString wanted = text().trimmed();
    // Whole pixels, as the captions' room is measured elsewhere.
    const QFontMetrics fm(m_widget->font());
    const qreal width = room();
    const qreal height = roomHeight();
    if (wanted.isEmpty() || width <= 0 || height <= 0)
        return {wanted, 1};
    const auto scaleFor = [&](const QStringList &lines) {
        int widest = 1;
        for (const QString &line : lines)
            widest = qMax(widest, fm.horizontalAdvance(line));
        const qreal tall = fm.height() + (lines.size() - 1) * fm.lineSpacing();
        return qMin<qreal>(1, qMin(width / widest, height / tall));
    };
    QPair<QString, qreal> best{wanted, scaleFor({wanted})};
    if (m_oneLineFirst && best.second >= kSmallest)
        return best;
    for (int at = wanted.indexOf(QLatin1Char(' ')); at > 0; at = wanted.indexOf(QLatin1Char(' '), at + 1)) {
        const QStringList lines{wanted.left(at).trimmed(), wanted.mid(at + 1).trimmed()};
        const qreal scale = scaleFor(lines);
        if (scale > best.second)
            best = {lines.join(QLatin1Char('\n')), scale};
    }
    if (best.second < kSmallest)
        best.second = 0;
    return best;
}

qreal CaptionElide::ownScale() const
{
    const QPair<QString, qreal> fit = shrunk();
    return fit.second > 0 ? fit.second : 1;
}

QString CaptionElide::ownPart() const
{
    const QString whole = text().trimmed();
    QStringList others;
    for (const QPointer<CaptionElide> &other : m_apart) {
        if (other && other != this && other->m_widget)
            others << other->text().trimmed();
    }
    QString own;
    if (whole.contains(QLatin1Char(' '))) {
        QStringList kept;
        for (const QString &word : whole.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (std::none_of(others.cbegin(), others.cend(),
                             [&word](const QString &other) { return wordShared(word, other); }))
                kept << word;
        }
        own = kept.join(QLatin1Char(' '));
    } else {
        // Written without spaces: what the captions begin or end with alike
        // goes, on whole characters.
        int from = 0;
        int to = whole.size();
        for (const QString &other : qAsConst(others)) {
            int begin = 0;
            while (begin < whole.size() && begin < other.size() && sameLetter(whole.at(begin), other.at(begin)))
                ++begin;
            int end = 0;
            while (end < whole.size() - begin && end < other.size() - begin
                   && sameLetter(whole.at(whole.size() - 1 - end), other.at(other.size() - 1 - end)))
                ++end;
            from = qMax(from, begin);
            to = qMin(to, int(whole.size()) - end);
        }
        if (from > 0 && from < whole.size() && whole.at(from).isLowSurrogate())
            --from;
        if (to > 0 && to < whole.size() && whole.at(to - 1).isHighSurrogate())
            ++to;
        own = from < to ? whole.mid(from, to - from) : QString();
    }
    return own.isEmpty() ? whole : own;
}

qreal CaptionElide::shownScale() const
{
    if (!m_widget || !m_mayShrink)
        return 1;
    // No room even at the smallest size: cut at full size, whole in the tip.
    qreal scale = shrunk().second;
    if (scale <= 0)
        return 1;
    for (const QPointer<CaptionElide> &other : m_together) {
        if (other && other != this && other->m_widget)
            scale = qMin(scale, other->ownScale());
    }
    return scale;
}

QString CaptionElide::shownCaption() const
{
    if (!m_widget)
        return QString();
    if (m_mayShrink) {
        const QPair<QString, qreal> fit = shrunk();
        if (fit.second >= 1)
            return text();
        if (fit.second > 0)
            return fit.first;
    }
    const QString whole = text();
    // Spaces at the end take room but show nothing.
    QString wanted = whole;
    while (wanted.endsWith(QLatin1Char(' ')))
        wanted.chop(1);
    const QFontMetrics fm(m_widget->font());
    const int width = room();
    if (width <= 0 || fm.horizontalAdvance(wanted) <= width)
        return whole;
    if (!m_apart.isEmpty()) {
        wanted = ownPart();
        if (fm.horizontalAdvance(wanted) <= width)
            return wanted;
    }
    return fm.elidedText(wanted, Qt::ElideRight, width);
}

// A tip the widget's owner set stays, the caption cut or whole: the owner
// may keep more there than the caption holds (a mouse button's whole
// assignment under a caption it shortened itself). Only a widget without
// one is given the caption's, and loses it once the caption shows whole.
void CaptionElide::showWholeCaptionInTip(bool cut)
{
    const bool ownersTip = m_tip.isNull() && !m_widget->toolTip().isEmpty();
    if (ownersTip)
        return;
    const QString wanted = cut ? text() : QString();
    if (m_widget->toolTip() != wanted) {
        m_puttingTip = true;
        m_widget->setToolTip(wanted);
        m_puttingTip = false;
    }
    m_tip = cut ? wanted : QString();
}

// Draws the button as its style does, with the caption smaller: the
// style's own text colour and font for the button's state, scaled about
// the centre of its contents. A label's caption is scaled about the point
// of its place that its alignment holds still.
void CaptionElide::paintShrunk(const QString &lines, qreal scale)
{
    if (auto *label = qobject_cast<QLabel *>(m_widget)) {
        QPainter painter(label);
        QStyleOption opt;
        opt.initFrom(label);
        label->style()->drawPrimitive(QStyle::PE_Widget, &opt, &painter, label);
        const QRectF r = labelTextRect(label);
        painter.setLayoutDirection(textDirection());
        const Qt::Alignment align = QStyle::visualAlignment(textDirection(), label->alignment());
        const qreal x = (align & Qt::AlignRight) ? r.right() : (align & Qt::AlignHCenter) ? r.center().x() : r.left();
        const qreal y = (align & Qt::AlignTop) ? r.top() : (align & Qt::AlignBottom) ? r.bottom() : r.center().y();
        painter.translate(x, y);
        painter.scale(scale, scale);
        painter.translate(-x, -y);
        const QRectF grown(QPointF(x - (x - r.left()) / scale, y - (y - r.top()) / scale), r.size() / scale);
        label->style()->drawItemText(&painter, grown.toAlignedRect(), int(align), label->palette(), label->isEnabled(),
                                     lines, label->foregroundRole());
        return;
    }
    auto *push = qobject_cast<QPushButton *>(m_widget);
    QStylePainter painter(push);
    const QStyleOptionButton bevel = buttonOption(push, QString());
    painter.drawControl(QStyle::CE_PushButtonBevel, bevel);
    QStyleOptionButton label = buttonOption(push, lines);
    const QRectF contents = push->style()->subElementRect(QStyle::SE_PushButtonContents, &bevel, push);
    const QPointF centre = contents.center();
    painter.translate(centre);
    painter.scale(scale, scale);
    painter.translate(-centre);
    const QSizeF grown = contents.size() / scale;
    label.rect = QRectF(centre - QPointF(grown.width(), grown.height()) / 2, grown).toAlignedRect();
    painter.drawControl(QStyle::CE_PushButtonLabel, label);
}

// Draws what the widget's own painting would, with the caption cut short.
void CaptionElide::paintCut(const QString &shown)
{
    if (auto *push = qobject_cast<QPushButton *>(m_widget)) {
        QStylePainter painter(push);
        // A key's caption keeps its own direction, as its button draws it.
        if (qobject_cast<KeyCaptionButton *>(push))
            painter.setLayoutDirection(KeyCaption::directionOf(shown));
        painter.drawControl(QStyle::CE_PushButton, buttonOption(push, shown));
    } else if (auto *label = qobject_cast<QLabel *>(m_widget)) {
        QPainter painter(label);
        QStyleOption opt;
        opt.initFrom(label);
        label->style()->drawPrimitive(QStyle::PE_Widget, &opt, &painter, label);
        const QRect r = labelTextRect(label);
        painter.setLayoutDirection(textDirection());
        const int align = int(QStyle::visualAlignment(textDirection(), label->alignment()));
        label->style()->drawItemText(&painter, r, align, label->palette(), label->isEnabled(), shown,
                                     label->foregroundRole());
    }
}

bool CaptionElide::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_widget)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::FontChange:
    case QEvent::StyleChange:
        showWholeCaptionInTip(shownScale() >= 1 && shownCaption() != text());
        // The others drawn at this one's size follow its room.
        for (const QPointer<CaptionElide> &other : qAsConst(m_together)) {
            if (other && other != this && other->m_widget)
                other->m_widget->update();
        }
        break;
    case QEvent::ToolTipChange:
        // The owner's own tip from now on, even one the same as ours.
        if (!m_puttingTip)
            m_tip = QString();
        break;
    case QEvent::Paint: {
        // The text may have been set since the last look.
        const qreal scale = shownScale();
        if (scale < 1) {
            showWholeCaptionInTip(false);
            paintShrunk(shownCaption(), scale);
            return true;
        }
        const QString shown = shownCaption();
        const bool cut = shown != text();
        showWholeCaptionInTip(cut);
        if (cut) {
            paintCut(shown);
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
