// The atoms the back end names, interned in one round trip when the program starts.
#pragma once

#include <X11/Xlib.h>

namespace vitrino::x11 {

struct Atoms {
    Atom wm_protocols, wm_delete_window, wm_state;
    Atom net_wm_name, net_wm_icon, net_wm_pid, utf8_string;
    Atom net_wm_state, net_wm_state_above, net_wm_state_maximized_vert, net_wm_state_maximized_horz;
    Atom net_wm_state_hidden;
    Atom net_wm_window_type, net_wm_window_type_normal, net_wm_window_type_dialog, net_wm_user_time;
    Atom net_active_window, motif_wm_hints;
    // The display text, published on the main window for scripts and tests.
    Atom vitrino_display;
    // A second start's request to the running calculator to come to the front.
    Atom vitrino_come_forward;
    // An empty property of the main window, appended to when the program needs the server's time.
    Atom vitrino_timestamp;

    static Atoms intern(Display* display);
};

}  // namespace vitrino::x11
