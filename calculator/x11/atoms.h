// The atoms the back end names: the window manager's conventions and the calculator's own,
// interned in one round trip when the program starts.
#pragma once

#include "xlib/atoms.h"

namespace vitrino::x11 {

struct Atoms : xlib::Atoms {
    // The display text, published on the main window for scripts and tests.
    Atom vitrino_display;
    // A second start's request to the running calculator to come to the front.
    Atom vitrino_come_forward;
    // An empty property of the main window, appended to when the program needs the server's time.
    Atom vitrino_timestamp;

    static Atoms intern(Display* display);
};

}  // namespace vitrino::x11
