#pragma once

#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QVector>

class QLayout;
class QWidget;

// Layouts mirror the order of their items right to left, but not their
// margins, and a style sheet's border sides stay where they are written.
// Where a margin differs on the two sides (a caption set against one
// edge of its group), keep() holds the margins as written for left to
// right and swaps left and right while the layout's widget runs right to
// left, also when the language turns it while it is shown.
class LayoutMirror : public QObject
{
    Q_OBJECT
public:
    // The layout's margins, as now set, are its left-to-right ones.
    static void keep(QLayout *layout);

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
    QPointer<QWidget> m_owner;
    QVector<Kept> m_kept;
};
