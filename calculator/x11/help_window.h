// The help window "Help instructions": an ordinary framed window with the two help texts,
// word-wrapped in their fixed boxes, and a "close" button. The shell creates it for "?" and
// drops it when it is closed; it reports what the user did and decides nothing itself.
#pragma once

#include <X11/Xlib.h>

#include "face/help_window.h"
#include "xlib/atoms.h"
#include "xlib/fonts.h"
#include "xlib/palette.h"
#include "xlib/x_owners.h"

namespace vitrino::x11 {

class HelpWindow {
public:
    // Laid out and lettered at the calculator's scale, opened by the user at `opened_at`, the
    // server's time.
    HelpWindow(Display* display, const Atoms& atoms, Palette& palette, double scale, Time opened_at);

    Window get() const { return window_.get(); }
    // For a user action at `time`, the server's.
    void bring_forward(Time time);
    // Lights "close" green while a dwell counts on it, or puts it back.
    void light_close(bool on);

    // close_box: the window manager's close; gone: some other client destroyed the window.
    enum class Outcome { nothing, close_button, close_box, gone };
    // Handles an event of this window.
    Outcome handle(const XEvent& event);

private:
    void paint();
    void paint_button();

    XRectangle box_of(const HelpControl& control) const;

    Display* display_;
    const Atoms& atoms_;
    Palette& palette_;
    double scale_;
    OwnedFont font_;
    OwnedWindow window_;
    OwnedXftDraw text_;
    OwnedGc gc_;
    bool button_held_ = false;  // the left button went down on "close"
    bool close_lit_ = false;
};

}  // namespace vitrino::x11
