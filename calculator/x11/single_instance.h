// One calculator per X screen. The running calculator owns the selection _VITRINO_S<screen>;
// a second start (the menu entry after autostart, a double launch) asks that one to come to
// the front and ends, so that two calculators never both take every typed key.
#pragma once

#include <X11/Xlib.h>

#include <optional>

#include "x11/atoms.h"
#include "xlib/x_owners.h"

namespace vitrino::x11 {

// The screen's selection, held by a small unmapped window for as long as this object lives.
// The server gives the selection up when that window goes, however the program ends.
class InstanceClaim {
public:
    // Claims the default screen's selection; or, when another calculator holds it, sends that
    // one `atoms.vitrino_come_forward` and gives nothing. Checking and claiming happen under a
    // server grab, so two calculators started at the same moment cannot both win.
    static std::optional<InstanceClaim> claim(Display* display, const Atoms& atoms);

private:
    explicit InstanceClaim(xlib::OwnedWindow window) : window_(std::move(window)) {}
    xlib::OwnedWindow window_;
};

// Whether a client message is a second start's request to come to the front.
bool is_come_forward(const XClientMessageEvent& event, const Atoms& atoms);

}  // namespace vitrino::x11
