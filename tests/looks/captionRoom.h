#pragma once

#include "widgets/CaptionElide.h"
#include "widgets/CbNotice.h"
#include "widgets/CustomButton.h"
#include "widgets/TextMoveWidget.h"
#include "widgets/WrapCheckBox.h"
#include "widgets/WrapRadioButton.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QAbstractScrollArea>
#include <QBoxLayout>
#include <QStackedLayout>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTextDocument>
#include <QToolButton>

#include <algorithm>

// One caption a user cannot read whole: its text, in the font it is drawn
// in, needs more room than its widget gives it.
struct CaptionClip
{
    QString path;   // object names from the top-level widget down
    QString kind;   // class of the widget
    QString text;
    int needed = 0; // pixels the text takes (width, or height when wrapped)
    int room = 0;   // pixels the widget has for it
    QString why;
};

// Looks at every caption shown in a widget tree. A caption that is cut
// short on purpose ("…") passes when its tool tip holds the whole text.
class CaptionRoom
{
public:
    static QList<CaptionClip> check(QWidget *top)
    {
        QList<CaptionClip> clips;
        visit(top, top, clips);
        overlaps(top, top, clips);
        return clips;
    }

private:
    static QString pathOf(const QWidget *w, const QWidget *top)
    {
        QStringList names;
        for (const QWidget *p = w; p && p != top; p = p->parentWidget())
            names.prepend(p->objectName().isEmpty() ? QString::fromLatin1(p->metaObject()->className()) : p->objectName());
        return names.join(QLatin1Char('/'));
    }

    static CaptionClip clipOf(const QWidget *w, const QWidget *top, const QString &text, int needed, int room,
                              const QString &why)
    {
        CaptionClip clip;
        clip.path = pathOf(w, top);
        clip.kind = QString::fromLatin1(w->metaObject()->className());
        clip.text = text;
        clip.needed = needed;
        clip.room = room;
        clip.why = why;
        return clip;
    }

    static QString plainText(const QString &text, bool rich)
    {
        if (!rich)
            return text;
        QTextDocument doc;
        doc.setHtml(text);
        return doc.toPlainText();
    }

    // The widest line of a caption; "&&" shows as one ampersand and a lone
    // "&" marks a shortcut on buttons.
    static int widthOf(const QFontMetrics &fm, const QString &text)
    {
        int widest = 0;
        for (const QString &line : text.split(QLatin1Char('\n')))
            widest = qMax(widest, fm.horizontalAdvance(line));
        return widest;
    }

    static QString captionOf(const QWidget *w)
    {
        if (auto *label = qobject_cast<const QLabel *>(w))
            return label->text();
        if (auto *button = qobject_cast<const QAbstractButton *>(w))
            return button->text();
        return QString();
    }

    static QString buttonText(const QString &text)
    {
        QString out = text;
        out.replace(QLatin1String("&&"), QLatin1String("\x01"));
        out.remove(QLatin1Char('&'));
        out.replace(QLatin1Char('\x01'), QLatin1Char('&'));
        return out;
    }

    static void judge(QList<CaptionClip> &clips, const QWidget *w, const QWidget *top, const QString &text,
                      const QFont &font, int room, int heightRoom = -1, bool wrap = false)
    {
        if (text.trimmed().isEmpty() || room <= 0)
            return;
        // Spaces at the end of a caption take room but show nothing.
        QString shown = text;
        while (shown.endsWith(QLatin1Char(' ')))
            shown.chop(1);
        const QFontMetrics fm(font);
        CaptionClip clip;
        clip.path = pathOf(w, top);
        clip.kind = QString::fromLatin1(w->metaObject()->className());
        clip.text = text;
        clip.room = room;
        const bool elided = text.contains(QChar(0x2026));
        if (wrap) {
            const QRect needed = fm.boundingRect(QRect(0, 0, room, 100000), Qt::TextWordWrap, shown);
            clip.needed = needed.height();
            clip.room = heightRoom;
            if (needed.width() > room) {
                clip.needed = needed.width();
                clip.room = room;
                clip.why = QStringLiteral("a word is wider than the line");
            } else if (heightRoom >= 0 && needed.height() > heightRoom) {
                clip.why = QStringLiteral("wrapped lines taller than the widget");
            }
        } else {
            clip.needed = widthOf(fm, shown);
            const int lines = shown.count(QLatin1Char('\n')) + 1;
            if (clip.needed > room) {
                clip.why = QStringLiteral("wider than its room");
            } else if (heightRoom >= 0 && lines > 1 && fm.lineSpacing() * lines - fm.leading() > heightRoom + 1) {
                clip.needed = fm.lineSpacing() * lines - fm.leading();
                clip.room = heightRoom;
                clip.why = QStringLiteral("lines taller than the widget");
            }
        }
        if (clip.why.isEmpty() && elided && w->toolTip().trimmed().isEmpty())
            clip.why = QStringLiteral("cut short without the whole text in its tool tip");
        if (!clip.why.isEmpty())
            clips << clip;
    }

    // A caption cut short shows that it goes on: its tool tip holds more of
    // the same text, so the shown part must end in "…".
    static void judgeCutMark(QList<CaptionClip> &clips, const QWidget *w, const QWidget *top, const QString &shown)
    {
        const QString whole = w->toolTip();
        const QString flat = QString(shown).replace(QLatin1Char('\n'), QLatin1Char(' ')).trimmed();
        if (flat.isEmpty() || flat.endsWith(QChar(0x2026)) || whole == shown || !whole.startsWith(flat))
            return;
        clips << clipOf(w, top, whole, QFontMetrics(w->font()).horizontalAdvance(whole),
                        QFontMetrics(w->font()).horizontalAdvance(shown),
                        QStringLiteral("cut short to \"%1\" without \"…\"").arg(flat));
    }

    // An option whose caption wraps: each line it is drawn in must fit
    // beside the indicator, and all lines within the button's height.
    static void judgeOption(QList<CaptionClip> &clips, QAbstractButton *button, const QWidget *top,
                            const QString &shown, QStyle::SubElement contents)
    {
        QStyleOptionButton opt;
        opt.initFrom(button);
        opt.text = shown;
        const QRect r = button->style()->subElementRect(contents, &opt, button);
        judge(clips, button, top, buttonText(shown), button->font(), r.width(), r.height());
    }

    // A caption drawn smaller (scale below 1) is judged at its own size in
    // the room grown by as much.
    static void judgeButton(QList<CaptionClip> &clips, QPushButton *push, const QWidget *top, const QString &shown,
                            qreal scale = 1)
    {
        QStyleOptionButton opt;
        opt.initFrom(push);
        opt.text = shown;
        opt.icon = push->icon();
        opt.iconSize = push->iconSize();
        const QRect r = push->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, push);
        int room = r.width();
        if (!push->icon().isNull())
            room -= push->iconSize().width() + 4;
        judge(clips, push, top, buttonText(shown), push->font(), qRound(room / scale), qRound(r.height() / scale));
    }

    // A caption cut short while the row it stands in leaves room empty: an
    // expanding spacer beside it, or beside the frames that hold it in the
    // same row, could have given way.
    static void judgeCutBesideRoom(QList<CaptionClip> &clips, QWidget *w, const QWidget *top, const CaptionElide *elide,
                                   const QString &text)
    {
        if (elide->shownScale() < 1 || elide->shownCaption() == text)
            return;
        int empty = 0;
        for (QWidget *p = w->parentWidget(); p; p = p->parentWidget()) {
            auto *row = qobject_cast<QBoxLayout *>(p->layout());
            if (!row || (row->direction() != QBoxLayout::LeftToRight && row->direction() != QBoxLayout::RightToLeft))
                break;
            empty += emptyRoom(row);
            if (p == top)
                break;
        }
        if (empty <= 0)
            return;
        clips << clipOf(w, top, text, QFontMetrics(w->font()).horizontalAdvance(text), w->width(),
                        QStringLiteral("cut short to \"%1\" beside %2 px of its row left empty")
                            .arg(elide->shownCaption())
                            .arg(empty));
    }

    static int emptyRoom(QBoxLayout *row)
    {
        int empty = 0;
        for (int i = 0; i < row->count(); ++i) {
            QLayoutItem *item = row->itemAt(i);
            if (QSpacerItem *spacer = item->spacerItem(); spacer && (spacer->expandingDirections() & Qt::Horizontal))
                empty += spacer->geometry().width();
            else if (auto *inner = qobject_cast<QBoxLayout *>(item->layout()); inner && inner->direction() == row->direction())
                empty += emptyRoom(inner);
        }
        return empty;
    }

    // The words of a tab's name that another's does not hold (as a word,
    // inside a word, or holding one of its words as a language that joins
    // an article to its word writes it); for a name written without
    // spaces, what is left once the beginning and end they share are taken
    // off.
    static QString ownPart(const QString &name, const QString &other)
    {
        const QString a = name.trimmed();
        const QString b = other.trimmed();
        if (a.contains(QLatin1Char(' '))) {
            QStringList own;
            for (const QString &word : a.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                bool held = b.contains(word, Qt::CaseInsensitive);
                for (const QString &theirs : b.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                    held = held || (theirs.size() >= 3 && word.contains(theirs, Qt::CaseInsensitive));
                if (!held)
                    own << word;
            }
            return own.join(QLatin1Char(' '));
        }
        int begin = 0;
        while (begin < a.size() && begin < b.size() && a.at(begin).toLower() == b.at(begin).toLower())
            ++begin;
        int end = 0;
        while (end < a.size() - begin && end < b.size() - begin
               && a.at(a.size() - 1 - end).toLower() == b.at(b.size() - 1 - end).toLower())
            ++end;
        return a.mid(begin, a.size() - begin - end);
    }

    // Tabs side by side (checkable push buttons of one parent) cut short
    // are still told apart: what is a tab's own in its name is shown whole,
    // or, where even that must be cut, from its beginning.
    static void judgeToldApart(QList<CaptionClip> &clips, QPushButton *tab, const QWidget *top, const QString &shown)
    {
        const QString name = buttonText(tab->text());
        if (!tab->isCheckable() || !tab->parentWidget() || shown == name)
            return;
        QString seen = shown;
        seen.remove(QChar(0x2026));
        seen.remove(QChar(0x200D));
        seen = seen.replace(QLatin1Char('\n'), QLatin1Char(' ')).trimmed();
        for (QObject *sibling : tab->parentWidget()->children()) {
            auto *other = qobject_cast<QPushButton *>(sibling);
            if (!other || other == tab || !other->isVisible() || !other->isCheckable()
                || other->text().trimmed().isEmpty())
                continue;
            const QString own = ownPart(name, buttonText(other->text()));
            if (own.isEmpty())
                continue;
            const QStringList words = own.split(QLatin1Char(' '));
            const bool whole =
                std::all_of(words.cbegin(), words.cend(), [&seen](const QString &word) { return seen.contains(word); });
            if (whole || (!seen.isEmpty() && own.startsWith(seen)))
                continue;
            clips << clipOf(tab, top, name, QFontMetrics(tab->font()).horizontalAdvance(name), tab->width(),
                            QStringLiteral("cut short to \"%1\", not telling it from \"%2\" by \"%3\"")
                                .arg(shown, other->text(), own));
        }
    }

    // Where a caption widget draws its text, in its own coordinates; null
    // for widgets that show no caption.
    static QRect textRect(QWidget *w)
    {
        if (qobject_cast<TextMoveWidget *>(w))
            return QRect();
        // A toast is drawn whole inside its box, which must then be seen whole.
        if (qobject_cast<CbNotice *>(w))
            return w->rect();
        if (auto *custom = qobject_cast<CustomButton *>(w)) {
            const QFontMetrics fm(custom->captionFont());
            const QRect box = custom->captionRect();
            return QStyle::alignedRect(custom->layoutDirection(), Qt::AlignLeft | Qt::AlignTop,
                                       QSize(qMin(box.width(), fm.horizontalAdvance(custom->shownCaption())), fm.height()),
                                       box);
        }
        QString text;
        Qt::Alignment align = Qt::AlignCenter;
        QRect room = w->contentsRect();
        if (auto *label = qobject_cast<QLabel *>(w)) {
            if (!label->pixmap(Qt::ReturnByValue).isNull() || label->wordWrap())
                return label->text().trimmed().isEmpty() ? QRect() : room;
            text = label->text();
            align = label->alignment();
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            text = buttonText(button->text());
            if (qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w))
                return text.trimmed().isEmpty() ? QRect() : room;
        } else {
            return QRect();
        }
        if (text.trimmed().isEmpty() || Qt::mightBeRichText(text))
            return QRect();
        const QFontMetrics fm(w->font());
        const QSize size(qMin(room.width(), widthOf(fm, text)), qMin(room.height(), fm.height()));
        return QStyle::alignedRect(w->layoutDirection(), align, size, room);
    }

    static void coveredClip(QList<CaptionClip> &clips, QWidget *covered, const QWidget *top, const QString &why,
                            int needed, int room)
    {
        CaptionClip clip;
        clip.path = pathOf(covered, top);
        clip.kind = QString::fromLatin1(covered->metaObject()->className());
        if (auto *custom = qobject_cast<CustomButton *>(covered))
            clip.text = custom->getCaption();
        else if (auto *label = qobject_cast<QLabel *>(covered))
            clip.text = label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(covered))
            clip.text = button->text();
        else if (auto *notice = qobject_cast<CbNotice *>(covered))
            clip.text = notice->getNoticeText();
        clip.needed = needed;
        clip.room = room;
        clip.why = why;
        clips << clip;
    }

    // The captions inside w (w's own included) whose text lies in area, given
    // in the coordinates of w's parent.
    static void captionsUnder(QWidget *w, const QRect &area, QList<QWidget *> &found)
    {
        QList<QWidget *> all{w};
        all += w->findChildren<QWidget *>();
        for (QWidget *c : qAsConst(all)) {
            if (!c->isVisible())
                continue;
            const QRect text = textRect(c);
            if (text.isNull())
                continue;
            const QRect placed(c->mapTo(w->parentWidget(), text.topLeft()), text.size());
            if (placed.intersects(area))
                found << c;
        }
    }

    // A caption is also lost where a sibling laid out over its widget covers
    // its text (the layout had less room than its widgets need), or where an
    // ancestor cuts it off.
    static void overlaps(QWidget *w, QWidget *top, QList<CaptionClip> &clips)
    {
        if (!w->isVisible())
            return;
        QList<QWidget *> placed;
        for (QObject *child : w->children()) {
            if (auto *cw = qobject_cast<QWidget *>(child); cw && !cw->isWindow() && cw->isVisible())
                placed << cw;
        }
        if (w->layout() && !qobject_cast<QStackedLayout *>(w->layout())) {
            for (int i = 0; i < placed.size(); ++i) {
                for (int j = i + 1; j < placed.size(); ++j) {
                    QWidget *below = placed.at(i);
                    QWidget *above = placed.at(j);
                    if (!inLayout(w->layout(), below) || !inLayout(w->layout(), above))
                        continue;
                    const QRect shared = below->geometry().intersected(above->geometry());
                    if (shared.isEmpty())
                        continue;
                    QList<QWidget *> covered;
                    captionsUnder(below, shared, covered);
                    for (QWidget *c : qAsConst(covered))
                        coveredClip(clips, c, top, QStringLiteral("covered by %1").arg(above->objectName()),
                                    below->width(), below->width() - shared.width());
                }
            }
        }
        // Text beyond a widget's edge is cut there. A scroll area's contents
        // move under its viewport instead, unless its scroll bar is off.
        if (w != top) {
            auto *area = qobject_cast<QAbstractScrollArea *>(w->parentWidget());
            const bool viewport = area && area->viewport() == w;
            const bool acrossCut = !viewport || area->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff;
            const bool downCut = !viewport || area->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff;
            for (QWidget *c : w->findChildren<QWidget *>()) {
                if (!c->isVisible() || c->window() != w->window() || scrolledBelow(c, w))
                    continue;
                const QRect text = textRect(c);
                if (text.isNull())
                    continue;
                const QRect inW(c->mapTo(w, text.topLeft()), text.size());
                const bool across = inW.left() < 0 || inW.right() >= w->width();
                const bool down = inW.top() < 0 || inW.bottom() >= w->height();
                if ((across && acrossCut) || (down && downCut))
                    coveredClip(clips, c, top, QStringLiteral("cut off by %1").arg(w->objectName()),
                                inW.right() + 1, w->width());
            }
        }
        for (QWidget *child : qAsConst(placed))
            overlaps(child, top, clips);
    }

    // Whether c lies in the contents of a scroll area inside w: the area's
    // viewport decides what of it can be seen.
    static bool scrolledBelow(const QWidget *c, const QWidget *w)
    {
        for (const QWidget *p = c->parentWidget(); p && p != w; p = p->parentWidget()) {
            auto *area = qobject_cast<QAbstractScrollArea *>(p->parentWidget());
            if (area && area->viewport() == p)
                return true;
        }
        return false;
    }

    static bool inLayout(QLayout *layout, QWidget *w)
    {
        for (int i = 0; i < layout->count(); ++i) {
            QLayoutItem *item = layout->itemAt(i);
            if (item->widget() == w)
                return true;
            if (item->layout() && inLayout(item->layout(), w))
                return true;
        }
        return false;
    }

    static void visit(QWidget *w, QWidget *top, QList<CaptionClip> &clips)
    {
        if (!w->isVisible() || w->width() <= 0 || w->height() <= 0)
            return;
        // A scrolling caption moves to show what does not fit.
        if (qobject_cast<TextMoveWidget *>(w))
            return;
        // The assigned-keys list shows a key's function as it stands,
        // however long (a text, a program's path), clipped at its row's
        // edge; its key caption is judged as any other.
        if (w->objectName() == QLatin1String("label_CustomEvent") && w->parentWidget()
            && w->parentWidget()->objectName() == QLatin1String("frame_Right"))
            return;
        w->ensurePolished();
        auto *elide = w->findChild<CaptionElide *>(QString(), Qt::FindDirectChildrenOnly);
        if (elide)
            judgeCutBesideRoom(clips, w, top, elide, captionOf(w));
        if (elide && qobject_cast<QPushButton *>(w)) {
            judgeButton(clips, static_cast<QPushButton *>(w), top, elide->shownCaption(), elide->shownScale());
            judgeToldApart(clips, static_cast<QPushButton *>(w), top, elide->shownCaption());
        } else if (auto *label = qobject_cast<QLabel *>(w)) {
            if (label->pixmap(Qt::ReturnByValue).isNull()) {
                const bool rich = label->textFormat() == Qt::RichText
                                  || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
                const QString text = elide ? elide->shownCaption() : plainText(label->text(), rich);
                const QRect r = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                               -label->margin());
                const int indent = qMax(0, label->indent());
                // A caption drawn smaller is judged at its own size in the
                // room grown by as much, as a button's is.
                const qreal scale = elide ? elide->shownScale() : 1;
                judge(clips, label, top, text, label->font(), qRound((r.width() - indent) / scale),
                      qRound(r.height() / scale), label->wordWrap());
            }
        } else if (auto *notice = qobject_cast<CbNotice *>(w)) {
            // A toast wraps its text inside its box.
            judge(clips, notice, top, notice->getNoticeText(), notice->font(), notice->width(), notice->height(), true);
        } else if (auto *custom = qobject_cast<CustomButton *>(w)) {
            const QRect r = custom->captionRect();
            judge(clips, custom, top, custom->shownCaption(), custom->captionFont(), r.width());
        } else if (auto *wrapBox = qobject_cast<WrapCheckBox *>(w)) {
            judgeOption(clips, wrapBox, top, wrapBox->shownCaption(), QStyle::SE_CheckBoxContents);
        } else if (auto *wrapRadio = qobject_cast<WrapRadioButton *>(w)) {
            judgeOption(clips, wrapRadio, top, wrapRadio->shownCaption(), QStyle::SE_RadioButtonContents);
        } else if (auto *box = qobject_cast<QCheckBox *>(w)) {
            QStyleOptionButton opt;
            opt.initFrom(box);
            opt.text = box->text();
            const QRect r = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, box);
            judge(clips, box, top, buttonText(box->text()), box->font(), r.width());
        } else if (auto *radio = qobject_cast<QRadioButton *>(w)) {
            QStyleOptionButton opt;
            opt.initFrom(radio);
            const QRect r = radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, radio);
            judge(clips, radio, top, buttonText(radio->text()), radio->font(), r.width());
        } else if (auto *push = qobject_cast<QPushButton *>(w)) {
            judgeButton(clips, push, top, push->text());
        } else if (auto *tool = qobject_cast<QToolButton *>(w)) {
            if (tool->toolButtonStyle() != Qt::ToolButtonIconOnly) {
                int room = tool->contentsRect().width() - 2;
                if (!tool->icon().isNull() && tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon)
                    room -= tool->iconSize().width() + 4;
                judge(clips, tool, top, buttonText(tool->text()), tool->font(), room, tool->contentsRect().height());
                judgeCutMark(clips, tool, top, buttonText(tool->text()));
            }
        } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
            QStyleOptionComboBox opt;
            opt.initFrom(combo);
            opt.editable = combo->isEditable();
            const QRect r = combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo);
            judge(clips, combo, top, combo->currentText(), combo->font(), r.width());
        }
        for (QObject *child : w->children()) {
            if (auto *cw = qobject_cast<QWidget *>(child)) {
                if (!cw->isWindow())
                    visit(cw, top, clips);
            }
        }
    }
};
