// Requests to the window manager in the EWMH way: client messages about one of our windows,
// sent to the root window, which a manager that does not know them simply ignores.
#pragma once

#include <X11/Xlib.h>

#include "x11/atoms.h"

namespace vitrino::x11 {

// Bring the window to the front and give it the focus.
void ask_to_activate(Display* display, const Atoms& atoms, Window window);

// Take back a maximisation that the user or the manager made.
void ask_to_unmaximise(Display* display, const Atoms& atoms, Window window);

}  // namespace vitrino::x11
