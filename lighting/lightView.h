#pragma once

#include <QObject>

// What an engine needs to know of the screen that shows its frames: whether
// anybody can see it, and when that changes. The page that holds the view
// implements it; the engine rests its pacing by it (see lightViewWatcher).
class lightView : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Nobody can see the painted view: its window is on screen and the view
    // hidden, or the view was taken down from its window. A view never on a
    // window put on screen counts as seen.
    virtual bool isUnseen() const = 0;

signals:
    // The view was put on screen.
    void shown();
    // The painted items were handed over anew and their container changed
    // (the page shows another device): what the view shows starts afresh.
    void replaced();
};
