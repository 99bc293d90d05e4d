// The calculator's main window "All_vitrino" on X: a managed top-level window without
// decorations, whose top-left corner stands for the classic window's outer corner (the classic
// frame, base/window_frame.h, is drawn by nobody but kept in the geometry), shaped to the face
// and kept above other windows. It knows the window manager's conventions; the shell decides
// when to use them.
#pragma once

#include <X11/Xlib.h>

#include <span>
#include <string_view>

#include "base/geometry.h"
#include "face/face.h"
#include "x11/atoms.h"
#include "xlib/surface.h"
#include "xlib/x_owners.h"

namespace vitrino::x11 {

class MainWindow {
public:
    // Creates the window of this outer size at a position on the root window; it is not
    // shown yet.
    MainWindow(Display* display, const Atoms& atoms, const xlib::Surface& surface, ScreenPoint position,
               PixelSize outer);

    Window get() const { return window_.get(); }
    // Where the window stands; while the window manager places it after a map, where it is
    // to land, so that the manager's placement is never taken for a move.
    ScreenPoint position() const { return placing_ == Placing::no ? position_ : asked_; }
    PixelSize outer() const { return outer_; }

    // Maps the window, which is to land at its position.
    void show();
    // On the window's MapNotify: where the manager placed the window elsewhere than it was to
    // land (i3 places the frame and then drops its decoration, leaving the window 2 px right
    // of and 18 px below it), moves it there once, and says so; the place counts once the
    // window is there, or after give_up_placing().
    bool check_place();
    // The manager keeps the window where it put it, after all.
    void give_up_placing() {
        if (placing_ == Placing::correcting) placing_ = Placing::no;
    }
    // The bounding shape, and the input shape: the pointer's clicks pass through the rest.
    void set_shape(std::span<const PixelRect> bounding, std::span<const PixelRect> input);
    void move_to(ScreenPoint position);
    // After the window manager moved the window: where it is now.
    void refresh_position();
    // The window manager put the window into this parent: a frame, whose moves it follows
    // from now on, or the root again.
    void follow_frame(Window parent);
    // The frame it follows, or None.
    Window frame() const { return frame_; }
    void minimise();
    // Takes the window off the screen, for managers that have no iconic state.
    void withdraw();
    bool withdrawn() const { return withdrawn_; }
    // Back from minimised or withdrawn and raised, without taking the focus. A withdrawn
    // window may be mapped again only once the manager has let it go (its WM_STATE says
    // Withdrawn, or is gone); until then nothing happens, and false says to ask again.
    bool restore();
    bool maximised() const;
    // Iconified by the window manager, as the ICCCM state it sets says.
    bool iconic() const;
    void set_maximised(bool on);
    void keep_above(bool on);
    void publish_display(std::string_view text);
    // The window was destroyed by another client.
    void forget() { window_.forget(); }

private:
    Display* display_;
    const Atoms& atoms_;
    PixelSize outer_;
    xlib::OwnedWindow window_;
    ScreenPoint position_;
    Window frame_ = None;
    enum class Placing { no, awaiting_map, correcting } placing_ = Placing::no;
    ScreenPoint asked_;  // where the window is to land while placing
    bool withdrawn_ = false;
};

}  // namespace vitrino::x11
