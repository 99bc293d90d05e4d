// Each request says it comes from an application (source indication 1), which managers with
// focus-stealing prevention treat more kindly than unmarked requests.
#include "x11/wm_requests.h"

#include <array>

namespace vitrino::x11 {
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

void ask_to_activate(Display* display, const Atoms& atoms, Window window) {
    send(display, window, atoms.net_active_window, {from_application, CurrentTime, 0, 0});
}

void ask_to_unmaximise(Display* display, const Atoms& atoms, Window window) {
    constexpr long remove = 0;
    send(display, window, atoms.net_wm_state,
         {remove, static_cast<long>(atoms.net_wm_state_maximized_vert),
          static_cast<long>(atoms.net_wm_state_maximized_horz), from_application});
}

}  // namespace vitrino::x11
