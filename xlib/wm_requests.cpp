// Each request says it comes from an application (source indication 1), which managers with
// focus-stealing prevention treat more kindly than unmarked requests.
#include "xlib/wm_requests.h"

#include <array>

namespace xlib {
namespace {

constexpr long from_application = 1;

void send(Display* display, Window window, Atom type, const std::array<long, 4>& data) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = type;
    event.xclient.format = 32;
    for (std::size_t i = 0; i < data.size(); ++i) event.xclient.data.l[i] = data[i];
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

}  // namespace

void ask_to_activate(Display* display, const Atoms& atoms, Window window, Time time) {
    send(display, window, atoms.net_active_window, {from_application, static_cast<long>(time), 0, 0});
}

void ask_to_change_state(Display* display, const Atoms& atoms, Window window, bool add, Atom state, Atom second) {
    constexpr long remove_state = 0, add_state = 1;
    send(display, window, atoms.net_wm_state,
         {add ? add_state : remove_state, static_cast<long>(state), static_cast<long>(second), from_application});
}

}  // namespace xlib
