#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>

class QLabel;
class QWidget;

// Keeps a one-line caption (a label's or a push button's text) readable
// where its room is fixed and too narrow: the caption is drawn cut short
// with "…" and the whole caption goes into the tool tip, unless the
// widget's owner keeps a tip of its own there. The widget keeps its whole
// text and the size it asks for, so a layout that finds more room later
// shows the caption whole again. The object lives as the widget's
// child and watches its painting.
//
// A push button or a label may be let shrink its caption first: where the
// caption would be cut, it is drawn smaller, on one line or broken onto
// two at a space, whichever lets it stay larger, down to kSmallest of its
// size; only a caption that does not fit even so is cut short. Two
// captions side by side that share their first word stay told apart. A
// label's caption shrinks towards the side its alignment holds it to.
//
// Captions that name things of one kind side by side (tabs whose names
// share a word: "Default layer", "FN1 layer") may be let keep what tells
// them apart: where one must be cut, the words it shares with the others
// go first, and only what is its own is cut short, at its end.
class CaptionElide : public QObject
{
    Q_OBJECT
public:
    // Watches a label (without a frame) or a push button; other widgets are
    // left alone.
    static CaptionElide *attach(QWidget *captioned);
    // The same, for a push button or a label that shrinks its caption
    // before cutting it.
    static CaptionElide *attachShrinking(QWidget *captioned);
    // The same, with the caption kept on one line as long as it can stay at
    // kSmallest or larger: captions side by side that fill their rooms on
    // one line stand as far apart as their rooms' edges, where one broken
    // onto two lines would stand narrower than its neighbour.
    static CaptionElide *attachShrinkingOnOneLine(QWidget *captioned);
    // Shrinking captions that stand together (the captions of one row):
    // all of them drawn at the size that the one shortest of room needs.
    static void shrinkTogether(const QList<QWidget *> &captions);
    // Captions to be told apart however short they are cut (attached as
    // attach() does).
    static void tellApart(const QList<QWidget *> &captions);

    // The caption as drawn now: whole (with a line break where it is drawn
    // on two lines), or cut short with "…".
    QString shownCaption() const;
    // The size the caption is drawn at, 1 for its own.
    qreal shownScale() const;

    static constexpr qreal kSmallest = 0.6;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit CaptionElide(QWidget *captioned);
    static QList<QPointer<CaptionElide>> attachAll(const QList<QWidget *> &captions, bool shrinking);
    QString text() const;
    int room() const;
    int roomHeight() const;
    // The largest arrangement of the whole caption that fits, as its lines
    // and scale; a scale of 0 when none fits at kSmallest or more.
    QPair<QString, qreal> shrunk() const;
    // The size this caption alone needs to be drawn at, 1 for its own.
    qreal ownScale() const;
    // The caption less what it shares with the captions it is told apart
    // from; the whole caption where it shares nothing, or nothing else.
    QString ownPart() const;
    void paintShrunk(const QString &lines, qreal scale);
    void showWholeCaptionInTip(bool cut);
    void paintCut(const QString &shown);
    Qt::LayoutDirection textDirection() const;
    // Where a label's text goes: inside its contents, clear of its margin.
    static QRect labelTextRect(const QLabel *label);

    QPointer<QWidget> m_widget;
    // The tip put in to show the whole caption; null while it put none.
    QString m_tip;
    bool m_puttingTip = false;
    bool m_mayShrink = false;
    bool m_oneLineFirst = false;
    QList<QPointer<CaptionElide>> m_together;
    QList<QPointer<CaptionElide>> m_apart;
};
