#include "platform/CompositingCheck.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <atomic>
#include <cstdlib>

namespace {

std::atomic<CompositingCheck *> chosenCompositingCheck{nullptr};

// A connection of the check's own, opened at the first question and kept for
// the process: its few requests never disturb the windowing library's event
// stream, and the replies (errors included) are all taken back at once, so
// nothing piles up in a queue no one reads.
struct CompositingQueryLink
{
    xcb_connection_t *connection = nullptr;
    int defaultScreen = 0;

    CompositingQueryLink()
    {
        connection = xcb_connect(nullptr, &defaultScreen);
        if (xcb_connection_has_error(connection)) {
            xcb_disconnect(connection);
            connection = nullptr;
        }
    }
    ~CompositingQueryLink()
    {
        if (connection)
            xcb_disconnect(connection);
    }
    CompositingQueryLink(const CompositingQueryLink &) = delete;
    CompositingQueryLink &operator=(const CompositingQueryLink &) = delete;
};

// The number of the X screen whose root holds the window; the default screen
// when the window cannot be asked (gone, or made on another display).
int xScreenOfWindow(xcb_connection_t *c, xcb_window_t window, int fallback)
{
    xcb_generic_error_t *error = nullptr;
    xcb_get_geometry_reply_t *geometry = xcb_get_geometry_reply(c, xcb_get_geometry(c, window), &error);
    std::free(error);
    if (!geometry)
        return fallback;
    const xcb_window_t root = geometry->root;
    std::free(geometry);
    int number = 0;
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (; it.rem; xcb_screen_next(&it), ++number) {
        if (it.data->root == root)
            return number;
    }
    return fallback;
}

// A compositing manager announces itself by owning the selection
// _NET_WM_CM_S<screen number> for as long as it runs.
bool compositingSelectionOwned(xcb_connection_t *c, int screen)
{
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(screen);
    xcb_generic_error_t *error = nullptr;
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(name.size()), name.constData()), &error);
    std::free(error);
    if (!atom)
        return false;
    const xcb_atom_t selection = atom->atom;
    std::free(atom);
    error = nullptr;
    xcb_get_selection_owner_reply_t *owner =
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), &error);
    std::free(error);
    const bool owned = owner && owner->owner != XCB_NONE;
    std::free(owner);
    return owned;
}

} // namespace

bool CompositingCheck::isRunning(QWindow *window)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return true;
    static CompositingQueryLink link;
    if (!link.connection || xcb_connection_has_error(link.connection))
        return false;
    int screen = link.defaultScreen;
    if (window && window->handle())
        screen = xScreenOfWindow(link.connection, static_cast<xcb_window_t>(window->winId()), screen);
    return compositingSelectionOwned(link.connection, screen);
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
