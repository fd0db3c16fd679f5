/*
 * Asks the X server whether an EWMH window manager is running, by following
 * _NET_SUPPORTING_WM_CHECK from the root window to a second window and from there back to itself.
 * Each query waits for the server's reply, and a missing connection, atom or reply ends in false.
 */
#include "app/fenstermanager.hpp"

#include <QGuiApplication>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace sigmora {

namespace {

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    // The 1 means look up only: a name nobody has interned gives XCB_ATOM_NONE instead of a new
    // atom. The caller owns xcb replies, hence std::free.
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> antwort(
        xcb_intern_atom_reply(
            c, xcb_intern_atom(c, 1, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr),
        &std::free);
    return antwort ? antwort->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The window _NET_SUPPORTING_WM_CHECK names on w, or none.
xcb_window_t pruefer(xcb_connection_t* c, xcb_window_t w, xcb_atom_t eigenschaft)
{
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> antwort(
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, eigenschaft, XCB_ATOM_WINDOW, 0, 1),
                               nullptr),
        &std::free);
    // An absent property, or one of another type, arrives with length 0 and counts as none.
    if (!antwort || xcb_get_property_value_length(antwort.get()) != 4) return XCB_WINDOW_NONE;
    return *static_cast<xcb_window_t*>(xcb_get_property_value(antwort.get()));
}

} // namespace

bool fenstermanager_da()
{
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection()) return false;
    xcb_connection_t* c = x11->connection();
    const xcb_screen_t* schirm = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!schirm) return false;
    const xcb_atom_t eigenschaft = atom(c, "_NET_SUPPORTING_WM_CHECK");
    if (eigenschaft == XCB_ATOM_NONE) return false;
    // EWMH: the root names a child window that names itself; a stale entry names none.
    const xcb_window_t w = pruefer(c, schirm->root, eigenschaft);
    // If w no longer exists, the second query gets an error, returns none and so differs from w.
    return w != XCB_WINDOW_NONE && pruefer(c, w, eigenschaft) == w;
}

} // namespace sigmora
