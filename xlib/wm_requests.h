// Requests to the window manager in the EWMH way: client messages about one of our windows,
// sent to the root window, which a manager that does not know them simply ignores.
#pragma once

#include <X11/Xlib.h>

#include "xlib/atoms.h"

namespace xlib {

// Bring the window to the front and give it the focus, for a user action at `time` (the
// server's, never 0: managers with focus-stealing prevention refuse or distrust that).
void ask_to_activate(Display* display, const Atoms& atoms, Window window, Time time);

// Add states (such as _NET_WM_STATE_ABOVE) to the window's _NET_WM_STATE, or remove them:
// one, or two that change together, as the two of maximising do.
void ask_to_change_state(Display* display, const Atoms& atoms, Window window, bool add, Atom state, Atom second = None);

}  // namespace xlib
