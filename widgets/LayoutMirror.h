#pragma once

#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QVector>

class QLabel;
class QLayout;
class QWidget;

// Layouts mirror the order of their items right to left, but not their
// margins, and a style sheet's border sides stay where they are written.
// Where a margin differs on the two sides (a caption set against one
// edge of its group), keep() holds the margins as written for left to
// right and swaps left and right while the layout's widget runs right to
// left, also when the language turns it while it is shown.
//
// A label aligns its text by the direction of the text, not of the
// layout: a version number or a key's name, which reads left to right,
// keeps to the left of its place in a right-to-left row too, away from
// the caption or icon it belongs to. keepAlignment() does for a label's
// alignment what keep() does for margins.
class LayoutMirror : public QObject
{
    Q_OBJECT
public:
    // The layout's margins, as now set, are its left-to-right ones.
    static void keep(QLayout *layout);

    // The label's alignment, as now set, is its left-to-right one; right
    // to left its text stands against the mirrored edge, whichever way the
    // text itself reads.
    static void keepAlignment(QLabel *label);

    // The side a style sheet names for an edge given left to right
    // ("left" or "right") on a widget laid out in its present direction.
    static QString side(const QWidget *widget, Qt::Edge leftToRightEdge);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit LayoutMirror(QWidget *owner);
    void refresh();

    struct Kept
    {
        QPointer<QLayout> layout;
        QMargins leftToRight;
    };
    static LayoutMirror *of(QWidget *owner);

    QPointer<QWidget> m_owner;
    QVector<Kept> m_kept;
    // Set for a mirror kept by its label (the owner) for the alignment.
    bool m_keepsAlignment = false;
    Qt::Alignment m_leftToRightAlignment;
};
