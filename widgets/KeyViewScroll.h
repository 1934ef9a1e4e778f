#pragma once

#include <QColor>
#include <QScrollArea>

// The room of an on-screen keyboard drawn at one fixed size (or of another
// view so drawn: the mouse's picture, a page of the tool area). Where the
// room is as large as the keyboard, the keyboard stands whole in its middle,
// as a fixed-size widget stands in a layout; where it is narrower (the
// narrowest window, with a key panel open beside the keyboard), a thin bar
// scrolls it, so that no key lies cut off beyond the room's edge where
// neither the pointer nor the keyboard's focus could reach it. The room
// never asks for less height than the keyboard and its bar together. The
// key picked last (clicked, or reached with the arrows) stays in sight as
// the room narrows: the key panel opening beside the keyboard would
// otherwise leave the key being edited beyond the room's edge.
class KeyViewScroll : public QScrollArea
{
    Q_OBJECT
public:
    explicit KeyViewScroll(QWidget *parent = nullptr);

    // A room standing in the layout of page, with view in it if one is
    // given: for a view drawn at one fixed width, which a narrow window
    // would otherwise cut off.
    static KeyViewScroll *addTo(QWidget *page, QWidget *view = nullptr);

    // Puts the keyboard in, in place of the one before (which goes).
    void setView(QWidget *view);

    // The bar's groove, its handle, and the handle under the pointer.
    void setBarColours(const QColor &groove, const QColor &handle, const QColor &hover);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The thickness of the bar.
    static constexpr int barThickness = 6;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
};
