// A small dialog window: framed and managed, of the dialog kind, with a title, a client area of
// a fixed size that its owner paints once into a back buffer, and one push button. A click on
// the button, Enter, space, Escape and the window manager's close are told apart here, once;
// what each means is the owner's to decide. It runs no loop: the owner hands it its events.
#pragma once

#include <X11/Xlib.h>
#include <X11/Xft/Xft.h>

#include <functional>
#include <string_view>

#include "xlib/atoms.h"
#include "xlib/geometry.h"
#include "xlib/palette.h"
#include "xlib/push_button.h"
#include "xlib/wm_hints.h"
#include "xlib/x_owners.h"

namespace xlib {

// Where the owner paints: the back buffer, in client coordinates, on the dialog face.
struct DialogCanvas {
    Drawable target;
    GC gc;
    XftDraw* text;
    Palette& palette;
};

struct DialogButton {
    XRectangle box;  // in the client area
    std::string_view caption;
    Colour lit_face;  // its face while lit
};

class DialogWindow {
public:
    using Paint = std::function<void(const DialogCanvas&)>;

    // Creates the window on the screen's own visual, at the hints' position (else where the
    // manager likes), paints it and maps it. `hints.kind` is dialog or alert. The palette, the
    // font and what `paint` uses must outlive the window.
    DialogWindow(Display* display, const Atoms& atoms, Palette& palette, const WindowHints& hints, Size client,
                 XftFont* font, DialogButton button, const Paint& paint);

    Window get() const { return window_.get(); }
    bool on_button(int x, int y) const;
    // Lights the button, or puts it back.
    void light_button(bool on);
    // Raises the window and asks for the focus, for a user action at `time` (the server's).
    void bring_forward(Time time);

    // button: a click on it, or Enter or space (the button is the only control that takes the
    // focus); escape: the Escape key; close_box: the window manager's close; gone: another
    // client destroyed the window.
    enum class Outcome { nothing, button, escape, close_box, gone };
    Outcome handle(const XEvent& event);

private:
    void paint_button();
    void show(int x, int y, int width, int height);

    Display* display_;
    const Atoms& atoms_;
    Palette& palette_;
    XftFont* font_;
    DialogButton button_;
    Size client_;
    OwnedWindow window_;
    OwnedPixmap buffer_;
    OwnedGc gc_;
    OwnedXftDraw text_;  // goes before the buffer it draws on
    bool held_ = false;  // the left button went down on the button
    bool lit_ = false;
};

}  // namespace xlib
