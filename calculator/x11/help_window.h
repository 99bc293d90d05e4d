// The help window "Help instructions": a dialog window with the two help texts, word-wrapped
// in their fixed boxes, and a "close" button. The shell creates it for "?" and drops it when
// it is closed; it reports what the user did and decides nothing itself.
#pragma once

#include <X11/Xlib.h>

#include "face/help_window.h"
#include "xlib/atoms.h"
#include "xlib/dialog_window.h"
#include "xlib/palette.h"
#include "xlib/x_owners.h"

namespace vitrino::x11 {

class HelpWindow {
public:
    // Laid out and lettered at the calculator's scale, opened by the user at `opened_at`, the
    // server's time.
    HelpWindow(Display* display, const xlib::Atoms& atoms, xlib::Palette& palette, double scale, Time opened_at);

    Window get() const { return dialog_.get(); }
    // For a user action at `time`, the server's.
    void bring_forward(Time time) { dialog_.bring_forward(time); }
    // Lights "close" green while a dwell counts on it, or puts it back.
    void light_close(bool on) { dialog_.light_button(on); }

    // close_box: the window manager's close; gone: some other client destroyed the window.
    enum class Outcome { nothing, close_button, close_box, gone };
    // Handles an event of this window.
    Outcome handle(const XEvent& event);

private:
    void paint(const xlib::DialogCanvas& canvas) const;

    Display* display_;
    double scale_;
    xlib::OwnedFont font_;
    xlib::DialogWindow dialog_;
};

}  // namespace vitrino::x11
