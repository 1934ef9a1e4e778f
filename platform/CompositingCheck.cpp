#include "platform/CompositingCheck.h"

#include <QGuiApplication>
#include <QHash>
#include <QObject>
#include <QScreen>
#include <QWindow>
#include <QX11Info>

#include <xcb/xcb.h>

#include <atomic>
#include <cstdlib>

namespace {

std::atomic<CompositingCheck *> chosenCompositingCheck{nullptr};

// The X screen number of the root a window was made on, asked of the X
// server once for each screen Qt shows windows on: a screen's root does not
// change while it exists. -1 when the window cannot be asked (gone).
int askXScreenOfWindow(xcb_connection_t *c, xcb_window_t window)
{
    xcb_generic_error_t *error = nullptr;
    xcb_get_geometry_reply_t *geometry = xcb_get_geometry_reply(c, xcb_get_geometry(c, window), &error);
    std::free(error);
    if (!geometry)
        return -1;
    const xcb_window_t root = geometry->root;
    std::free(geometry);
    int number = 0;
    for (xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c)); it.rem; xcb_screen_next(&it), ++number) {
        if (it.data->root == root)
            return number;
    }
    return -1;
}

int xScreenOfWindow(QWindow *window)
{
    if (!window || !window->handle() || !window->screen())
        return QX11Info::appScreen();
    static QHash<QScreen *, int> known;
    QScreen *screen = window->screen();
    auto found = known.constFind(screen);
    if (found != known.constEnd())
        return found.value();
    const int number = askXScreenOfWindow(QX11Info::connection(), static_cast<xcb_window_t>(window->winId()));
    if (number < 0)
        return QX11Info::appScreen();
    known.insert(screen, number);
    // A screen that goes may leave its address to a new one.
    QObject::connect(screen, &QObject::destroyed, [screen] { known.remove(screen); });
    return number;
}

} // namespace

// Asked through the windowing library's own connection, so the answer is
// about the server the program's windows are on, whatever $DISPLAY says.
// The library keeps the owner of _NET_WM_CM_S<screen> up to date from the
// server's selection events (XFIXES), or asks for it on its cached atom
// where the server lacks them: no request at all on most servers, one round
// trip at most.
bool CompositingCheck::isRunning(QWindow *window)
{
    if (!QX11Info::isPlatformX11())
        return true;
    if (!QX11Info::connection() || xcb_connection_has_error(QX11Info::connection()))
        return false;
    return QX11Info::isCompositingManagerRunning(xScreenOfWindow(window));
}

CompositingCheck *CompositingCheck::instance()
{
    static CompositingCheck windowSystem;
    CompositingCheck *check = chosenCompositingCheck.load();
    return check ? check : &windowSystem;
}

void CompositingCheck::setInstance(CompositingCheck *check)
{
    chosenCompositingCheck.store(check);
}
