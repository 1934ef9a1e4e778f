#pragma once

#include "ui/mainwidget/devicePage/keyCapCaption.h"
#include "wcagContrast.h"
#include "ui/mainwidget/devicePage/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/lightEdit/SliderToolArea.h"
#include "widgets/CbLastingNotice.h"
#include "widgets/CbNotice.h"
#include "widgets/CustomButton.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QRegion>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QToolButton>

#include <cmath>
#include <functional>
#include <memory>

// One caption as drawn: the colour of its text and of what lies behind it,
// both read from the rendered window.
struct CaptionReading
{
    QString path;     // object names from the top-level widget down
    QString kind;     // class of the widget
    QString parent;   // path of the widget's parent
    QString text;
    QColor ink;       // the pixel of the text that stands out most (the third most)
    QColor ground;    // the most common colour of the caption's box without the text
    double ratio = 1; // ink against ground; 1 where no text could be seen
    bool large = false;
    bool usable = true; // a control the user can use (or plain text)
    int inkPixels = 0;  // pixels the text changes
    bool hidden = false; // drawn, but covered in the window by something else
};

// What one look at a window gave: its captions, or why they could not be
// read. A look that reads nothing says so too.
struct WindowReading
{
    QList<CaptionReading> readings;
    QString unread; // empty when the window was read
};

// Reads the contrast of every caption in a window from its pixels, as the
// user sees them: the window is rendered as it is, antialiased, and again
// with every caption's text taken away (nothing else changes, not even
// where the icons sit), so the pixels that differ are the text. Its ground
// is the most common colour of the caption's box in the second picture; its
// ink the pixel of the text that stands out most from that ground (the third
// most, so that a stray pixel cannot speak for a caption; a mark of a few
// pixels, a lone full stop, at its second). A thin stroke that covers no
// pixel whole never reaches its colour, and the reading says so: it is the
// contrast the user gets.
//
// The captions printed on the lit key caps of the light view and the custom
// light editor cannot be taken away: each is read on the pixels where the
// keyboard picture prints it (keyCapCaption), against the most common
// colour of the rest of its part of the key, the key's light.
class CaptionContrast
{
public:
    static WindowReading read(QWidget *top)
    {
        WindowReading out;
        QList<Caption> captions;
        collect(top, top, captions);
        const QList<QRect> before = geometries(captions);
        for (Caption &c : captions)
            if (c.hold)
                c.hold();
        const QImage shown = top->grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (Caption &c : captions)
            c.blank();
        const QImage bare = top->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QList<QRect> blanked = geometries(captions);
        for (int i = captions.size() - 1; i >= 0; --i)
            captions[i].restore();
        // Taking a text away must not move anything: the pictures would then
        // differ in more than the text.
        if (shown.size() != bare.size()) {
            out.unread = QStringLiteral("the window changed its size while its captions were away");
            return out;
        }
        for (int i = 0; i < captions.size(); ++i) {
            if (captions.at(i).widget && blanked.at(i) != before.at(i)) {
                out.unread = QStringLiteral("%1 moved while its caption was away")
                                 .arg(pathOf(captions.at(i).widget, top));
                return out;
            }
        }
        for (Caption &c : captions) {
            if (!c.widget)
                continue;
            CaptionReading r = describeWidget(c.widget, top, c.text, c.font);
            const QRegion box = placed(c.widget, c.widget->visibleRegion(), top);
            measure(box, box, shown, &bare, r);
            // Nothing of the text in the window: either something lies over
            // it there, or its strokes are thinner than a pixel (a lone "-"
            // in a small size), or it is drawn in the colour behind it.
            // Alone, a text that is drawn at all shows.
            if (r.inkPixels == 0)
                r.hidden = drawnAlone(c) || !inkOf(c.font, c.text);
            out.readings << r;
        }
        readLitCaps(top, shown, out.readings);
        if (out.readings.isEmpty())
            out.unread = QStringLiteral("no caption was read");
        return out;
    }

    // A reading's colours and ratio, for the caller's report.
    static QString describe(const CaptionReading &r)
    {
        return QStringLiteral("%1 on %2 = %3:1").arg(r.ink.name(), r.ground.name()).arg(r.ratio, 0, 'f', 2);
    }

private:
    struct Caption
    {
        QPointer<QWidget> widget;
        QString text;
        QFont font;
        std::function<void()> hold;    // before both pictures
        std::function<void()> blank;   // takes the text away
        std::function<void()> restore; // puts back what blank and hold changed
    };

    static QString pathOf(const QWidget *w, const QWidget *top)
    {
        QStringList names;
        for (const QWidget *p = w; p && p != top; p = p->parentWidget())
            names.prepend(p->objectName().isEmpty() ? QString::fromLatin1(p->metaObject()->className())
                                                    : p->objectName());
        return names.join(QLatin1Char('/'));
    }

    static QList<QRect> geometries(const QList<Caption> &captions)
    {
        QList<QRect> out;
        for (const Caption &c : captions)
            out << (c.widget ? c.widget->geometry() : QRect());
        return out;
    }

    // A button's icon stays where it is drawn whatever the caption beside
    // it, but a push button centres icon and caption together: with the
    // caption gone its icon would move. An icon as large and wholly
    // transparent keeps its place in the layout and draws nothing in either
    // picture.
    static void holdIcon(Caption &c, QAbstractButton *button)
    {
        const QIcon icon = button->icon();
        if (icon.isNull() || !qobject_cast<QPushButton *>(button))
            return;
        QPointer<QAbstractButton> b(button);
        c.hold = [b] {
            QPixmap clear(b->iconSize());
            clear.fill(Qt::transparent);
            b->setIcon(QIcon(clear));
        };
        const auto put = c.restore;
        c.restore = [b, icon, put] {
            put();
            if (b)
                b->setIcon(icon);
        };
    }

    static void collect(QWidget *w, QWidget *top, QList<Caption> &out)
    {
        if (!w->isVisible() || w->width() <= 0 || w->height() <= 0)
            return;
        if (w != top && w->isWindow())
            return;
        w->ensurePolished();
        Caption c;
        c.widget = w;
        c.font = w->font();
        QPointer<QWidget> guard(w);
        if (auto *label = qobject_cast<QLabel *>(w)) {
            const QString text = label->text();
            if (label->pixmap(Qt::ReturnByValue).isNull() && !text.trimmed().isEmpty()) {
                c.text = text;
                c.blank = [label] { label->setText(QString()); };
                c.restore = [guard, label, text] {
                    if (guard)
                        label->setText(text);
                };
            }
        } else if (auto *custom = qobject_cast<CustomButton *>(w)) {
            const QString text = custom->getCaption();
            const QString icon = custom->getIconPath();
            if (!text.trimmed().isEmpty()) {
                c.text = text;
                c.font = custom->captionFont();
                c.blank = [custom, icon] { custom->setIconAndText(icon, QString()); };
                c.restore = [guard, custom, icon, text] {
                    if (guard)
                        custom->setIconAndText(icon, text);
                };
            }
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            auto *tool = qobject_cast<QToolButton *>(w);
            const QString text = button->text();
            if (!text.trimmed().isEmpty() && !(tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly)) {
                c.text = text;
                c.blank = [button] { button->setText(QString()); };
                c.restore = [guard, button, text] {
                    if (guard)
                        button->setText(text);
                };
                holdIcon(c, button);
            }
        } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
            const int index = combo->currentIndex();
            if (!combo->isEditable() && index >= 0 && !combo->currentText().trimmed().isEmpty()) {
                c.text = combo->currentText();
                c.blank = [combo] {
                    const QSignalBlocker quiet(combo);
                    combo->setCurrentIndex(-1);
                };
                c.restore = [guard, combo, index] {
                    if (!guard)
                        return;
                    const QSignalBlocker quiet(combo);
                    combo->setCurrentIndex(index);
                };
            }
        } else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            const QString text = edit->text();
            const QString hint = edit->placeholderText();
            const bool typed = edit->echoMode() == QLineEdit::Normal && !text.trimmed().isEmpty();
            // A centred box hides its hint while it has the focus.
            const bool hinted = text.isEmpty() && !hint.trimmed().isEmpty()
                                && !((edit->alignment() & Qt::AlignHCenter) && edit->hasFocus());
            if (typed || hinted) {
                c.text = typed ? text : hint;
                c.blank = [edit] {
                    const QSignalBlocker quiet(edit);
                    edit->setPlaceholderText(QString());
                    edit->setText(QString());
                };
                c.restore = [guard, edit, text, hint] {
                    if (!guard)
                        return;
                    const QSignalBlocker quiet(edit);
                    edit->setText(text);
                    edit->setPlaceholderText(hint);
                };
            }
        } else if (auto *rich = qobject_cast<QTextEdit *>(w)) {
            const QString plain = rich->toPlainText();
            const QString hint = rich->placeholderText();
            if (!plain.trimmed().isEmpty() || (plain.isEmpty() && !hint.trimmed().isEmpty())) {
                const QString html = rich->toHtml();
                c.text = plain.isEmpty() ? hint : plain;
                c.widget = rich->viewport();
                c.blank = [rich] {
                    const QSignalBlocker quiet(rich);
                    rich->setPlaceholderText(QString());
                    rich->clear();
                };
                c.restore = [guard, rich, html, hint, plain] {
                    if (!guard)
                        return;
                    const QSignalBlocker quiet(rich);
                    if (!plain.isEmpty())
                        rich->setHtml(html);
                    rich->setPlaceholderText(hint);
                };
            }
        } else if (auto *toast = qobject_cast<CbNotice *>(w)) {
            const QString text = toast->getNoticeText();
            const QColor ink = toast->getForeground();
            // A toast is read while it is held; one fading away is going.
            const bool held = !toast->getOpacityEffect() || toast->getOpacityEffect()->opacity() >= 0.999;
            if (held && !text.trimmed().isEmpty()) {
                c.text = text;
                // A transparent pen draws nothing where the text was.
                c.blank = [toast] { toast->setForeground(Qt::transparent); };
                c.restore = [guard, toast, ink] {
                    if (guard)
                        toast->setForeground(ink);
                };
            }
        } else if (auto *lasting = qobject_cast<CbLastingNotice *>(w)) {
            const QString text = lasting->texts().join(QLatin1Char('\n'));
            const QColor ink = lasting->foreground();
            if (!text.trimmed().isEmpty()) {
                c.text = text;
                c.blank = [lasting] { lasting->setForeground(Qt::transparent); };
                c.restore = [guard, lasting, ink] {
                    if (guard)
                        lasting->setForeground(ink);
                };
            }
        } else if (auto *slider = qobject_cast<SliderToolArea *>(w)) {
            const QString title = slider->title();
            if (!title.trimmed().isEmpty()) {
                const QString low = slider->lowText();
                const QString high = slider->highText();
                c.text = title;
                // Painted in its own font, not the widget's.
                c.font = QFont(c.font.family(), 11);
                c.blank = [slider, low, high] { slider->setTexts(QString(), low, high); };
                c.restore = [guard, slider, title, low, high] {
                    if (guard)
                        slider->setTexts(title, low, high);
                };
            }
        }
        if (c.blank)
            out << c;
        for (QObject *child : w->children()) {
            if (auto *cw = qobject_cast<QWidget *>(child))
                collect(cw, top, out);
        }
    }

    // Whether the font gives the text any whole pixel at all.
    static bool inkOf(const QFont &font, const QString &text)
    {
        QImage image(400, 100, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(image.rect(), Qt::AlignCenter, text);
        painter.end();
        for (int y = 0; y < image.height(); ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                if (line[x] != 0xffffffff)
                    return true;
        }
        return false;
    }

    static bool drawnAlone(Caption &c)
    {
        QWidget *w = c.widget;
        if (c.hold)
            c.hold();
        const QImage shown = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
        c.blank();
        const QImage bare = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
        c.restore();
        return shown != bare;
    }

    static CaptionReading describeWidget(QWidget *w, QWidget *top, const QString &text, const QFont &font)
    {
        CaptionReading r;
        r.path = pathOf(w, top);
        r.kind = QString::fromLatin1(w->metaObject()->className());
        r.parent = pathOf(w->parentWidget(), top);
        r.text = text;
        r.large = Wcag::isLarge(font);
        r.usable = w->isEnabled();
        return r;
    }

    // A region of w in top's pixels.
    static QRegion placed(QWidget *w, const QRegion &region, QWidget *top)
    {
        return region.translated(w->mapTo(top, QPoint()));
    }

    // The captions printed on the key caps that show their light: each in
    // its part of the cap, where the cap lets it be seen, its strokes where
    // the picture's caption of that key lies.
    static void readLitCaps(QWidget *top, const QImage &shown, QList<CaptionReading> &out)
    {
        for (keyboardButCustom *cap : top->findChildren<keyboardButCustom *>()) {
            if (!cap->isVisible() || !cap->showsLight() || cap->caption().trimmed().isEmpty())
                continue;
            const QString text = cap->caption();
            const QRectF key(cap->rect());
            const QRegion box = cap->visibleRegion() & keyCapCaption::area(key).toAlignedRect();
            if (box.isEmpty())
                continue;
            CaptionReading r = describeWidget(cap, top, text, keyCapCaption::font(text, keyCapCaption::area(key).width()));
            r.path += QStringLiteral(" ") + text;
            measure(placed(cap, box, top), placed(cap, strokesOf(cap->size(), key, text) & box, top), shown, nullptr, r);
            out << r;
        }
    }

    // The pixels a key's printed caption covers.
    static QRegion strokesOf(const QSize &size, const QRectF &key, const QString &text)
    {
        QImage picture(size, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        keyCapCaption::draw(&painter, key, text, Qt::white);
        painter.end();
        QRegion strokes;
        for (int y = 0; y < picture.height(); ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
            for (int x = 0; x < picture.width(); ++x)
                if (qAlpha(line[x]))
                    strokes += QRect(x, y, 1, 1);
        }
        return strokes;
    }

    // The most common colour of a region of a picture.
    static QRgb commonest(const QImage &picture, const QRegion &where)
    {
        QHash<QRgb, int> counts;
        QRgb best = 0;
        int most = 0;
        for (const QRect &part : where) {
            const QRect inside = part.intersected(picture.rect());
            for (int y = inside.top(); y <= inside.bottom(); ++y) {
                const QRgb *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
                for (int x = inside.left(); x <= inside.right(); ++x) {
                    const int n = ++counts[line[x]];
                    if (n > most) {
                        most = n;
                        best = line[x];
                    }
                }
            }
        }
        return best;
    }

    // The text is where the two pictures differ among the pixels its strokes
    // may cover (without a second picture: where the first differs from
    // the ground); its ground the most common colour of its box.
    static void measure(const QRegion &box, const QRegion &strokes, const QImage &shown, const QImage *bare,
                        CaptionReading &r)
    {
        // Without a second picture the text's own pixels are left out: on a
        // key face shaded row by row a caption can outnumber any one shade.
        const QRgb ground = bare ? commonest(*bare, box) : commonest(shown, box - strokes);
        const QColor groundColour(ground);
        QHash<QRgb, double> ratios;
        double best[3] = {0, 0, 0};
        QRgb inks[3] = {0, 0, 0};
        for (const QRect &part : strokes) {
            const QRect inside = part.intersected(shown.rect());
            for (int y = inside.top(); y <= inside.bottom(); ++y) {
                const QRgb *a = reinterpret_cast<const QRgb *>(shown.constScanLine(y));
                const QRgb *b = bare ? reinterpret_cast<const QRgb *>(bare->constScanLine(y)) : nullptr;
                for (int x = inside.left(); x <= inside.right(); ++x) {
                    if (a[x] == (b ? b[x] : ground))
                        continue;
                    ++r.inkPixels;
                    auto known = ratios.find(a[x]);
                    if (known == ratios.end())
                        known = ratios.insert(a[x], Wcag::ratio(QColor(a[x]), groundColour));
                    double q = known.value();
                    QRgb ink = a[x];
                    for (int i = 0; i < 3; ++i) {
                        if (q > best[i]) {
                            std::swap(q, best[i]);
                            std::swap(ink, inks[i]);
                        }
                    }
                }
            }
        }
        r.ground = groundColour;
        if (r.inkPixels == 0) {
            r.ink = groundColour;
            return;
        }
        // A stroke has at least three pixels at the contrast it is read at;
        // a mark smaller than that (a lone full stop: two pixels and their
        // edges) is read at its second.
        const int pick = r.inkPixels >= 10 ? 2 : r.inkPixels >= 2 ? 1 : 0;
        r.ink = QColor(inks[pick]);
        r.ratio = best[pick];
    }
};
