#include "platform/InputPassThrough.h"

#include <QGuiApplication>
#include <QWindow>

#include <X11/Xlib.h>
#include <X11/extensions/shape.h>

namespace {

// A connection of our own, kept for the process: the requests are few, and
// one round trip puts the region in place before the next pointer event is
// handled.
Display *shapeConnection()
{
    static Display *display = [] {
        Display *d = XOpenDisplay(nullptr);
        int eventBase = 0;
        int errorBase = 0;
        if (d && !XShapeQueryExtension(d, &eventBase, &errorBase)) {
            XCloseDisplay(d);
            d = nullptr;
        }
        return d;
    }();
    return display;
}

} // namespace

bool InputPassThrough::apply(QWindow *window)
{
    if (!window || QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    Display *display = shapeConnection();
    if (!display)
        return false;
    // An empty input region: the window is drawn but never hit.
    XShapeCombineRectangles(display, static_cast<Window>(window->winId()), ShapeInput, 0, 0, nullptr, 0, ShapeSet,
                            Unsorted);
    XSync(display, False);
    return true;
}
