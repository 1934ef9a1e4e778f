#include "widgets/CaptionElide.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>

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

} // namespace

CaptionElide *CaptionElide::attach(QWidget *captioned)
{
    if (!qobject_cast<QLabel *>(captioned) && !qobject_cast<QPushButton *>(captioned))
        return nullptr;
    if (auto *existing = captioned->findChild<CaptionElide *>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new CaptionElide(captioned);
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

int CaptionElide::room() const
{
    if (auto *label = qobject_cast<QLabel *>(m_widget))
        return label->contentsRect().width() - 2 * label->margin() - qMax(0, label->indent());
    if (auto *push = qobject_cast<QPushButton *>(m_widget)) {
        const QStyleOptionButton opt = buttonOption(push, push->text());
        int width = push->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, push).width();
        if (!push->icon().isNull())
            width -= push->iconSize().width() + 4;
        return width;
    }
    return 0;
}

QString CaptionElide::shownCaption() const
{
    if (!m_widget)
        return QString();
    const QString whole = text();
    // Spaces at the end take room but show nothing.
    QString wanted = whole;
    while (wanted.endsWith(QLatin1Char(' ')))
        wanted.chop(1);
    const QFontMetrics fm(m_widget->font());
    const int width = room();
    if (width <= 0 || fm.horizontalAdvance(wanted) <= width)
        return whole;
    return fm.elidedText(wanted, Qt::ElideRight, width);
}

void CaptionElide::showWholeCaptionInTip(bool cut)
{
    if (cut) {
        if (m_widget->toolTip() != text())
            m_widget->setToolTip(text());
        m_tipIsOurs = true;
    } else if (m_tipIsOurs) {
        m_widget->setToolTip(QString());
        m_tipIsOurs = false;
    }
}

// Draws what the widget's own painting would, with the caption cut short.
void CaptionElide::paintCut(const QString &shown)
{
    if (auto *push = qobject_cast<QPushButton *>(m_widget)) {
        QStylePainter painter(push);
        painter.drawControl(QStyle::CE_PushButton, buttonOption(push, shown));
    } else if (auto *label = qobject_cast<QLabel *>(m_widget)) {
        QPainter painter(label);
        QStyleOption opt;
        opt.initFrom(label);
        label->style()->drawPrimitive(QStyle::PE_Widget, &opt, &painter, label);
        const QRect r = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                       -label->margin());
        const int align = int(QStyle::visualAlignment(label->layoutDirection(), label->alignment()));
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
        showWholeCaptionInTip(shownCaption() != text());
        break;
    case QEvent::Paint: {
        // The text may have been set since the last look.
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
