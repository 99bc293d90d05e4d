// The window's hints are set before it is mapped: a window manager reads _NET_WM_STATE, the
// Motif hints and the size hints when it first manages a window, and changes after that need
// client messages.
#include "x11/main_window.h"

#include <X11/Xutil.h>
#include <X11/extensions/shape.h>

#include <algorithm>
#include <vector>

#include "x11/icon.h"
#include "x11/window_class.h"
#include "xlib/wm_hints.h"
#include "xlib/wm_requests.h"
#include "xlib/x_queries.h"

namespace vitrino::x11 {
namespace {

constexpr const char* caption = "All_vitrino";

Window create(Display* display, const xlib::Surface& surface, ScreenPoint at, PixelSize outer) {
    XSetWindowAttributes attributes{};
    // No background: the painter covers every visible pixel, and a cleared background would
    // flash before each exposed area is copied back. A window of another depth than its
    // parent must name a border and a colormap of its own.
    attributes.background_pixmap = None;
    attributes.border_pixel = 0;
    attributes.colormap = surface.colormap();
    attributes.event_mask = ExposureMask | ButtonPressMask | ButtonReleaseMask | PointerMotionMask | EnterWindowMask |
                            LeaveWindowMask | StructureNotifyMask | PropertyChangeMask;
    const int screen = DefaultScreen(display);
    return XCreateWindow(display, RootWindow(display, screen), at.x, at.y, static_cast<unsigned>(outer.width),
                         static_cast<unsigned>(outer.height), 0, surface.depth(), InputOutput, surface.visual(),
                         CWBackPixmap | CWBorderPixel | CWColormap | CWEventMask, &attributes);
}

void set_utf8(Display* display, Window window, Atom property, Atom utf8, std::string_view text) {
    XChangeProperty(display, window, property, utf8, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
}

// Managed as a tool at a place of the program's: undecorated, above the others, not focused
// as it maps, and with the calculator's icon.
void set_hints(Display* display, const Atoms& atoms, Window window, ScreenPoint at, PixelSize outer) {
    static const std::vector<unsigned long> icon = icon_property();
    xlib::set_window_hints(display, atoms, window,
                           {.kind = xlib::WindowKind::tool,
                            .title = caption,
                            .instance = window_class.instance,
                            .class_name = window_class.class_name,
                            .position = xlib::Point{at.x, at.y},
                            .fixed_size = xlib::Size{outer.width, outer.height},
                            .icon = icon});
}

}  // namespace

MainWindow::MainWindow(Display* display, const Atoms& atoms, const xlib::Surface& surface, ScreenPoint position,
                       PixelSize outer)
    : display_(display),
      atoms_(atoms),
      outer_(outer),
      window_(display, create(display, surface, position, outer)),
      position_(position) {
    set_hints(display, atoms, window_.get(), position, outer);
}

void MainWindow::show() {
    asked_ = position_;
    placing_ = Placing::awaiting_map;
    XMapRaised(display_, window_.get());
}

bool MainWindow::check_place() {
    if (placing_ != Placing::awaiting_map) return false;
    refresh_position();
    if (position_ == asked_) {
        placing_ = Placing::no;
        return false;
    }
    placing_ = Placing::correcting;
    XMoveWindow(display_, window_.get(), asked_.x, asked_.y);
    return true;
}

void MainWindow::set_shape(std::span<const PixelRect> bounding, std::span<const PixelRect> input) {
    const auto set = [&](int kind, std::span<const PixelRect> rects) {
        std::vector<XRectangle> shape;
        shape.reserve(rects.size());
        for (const PixelRect& r : rects) {
            if (r.right <= r.left || r.bottom <= r.top) continue;
            shape.push_back({static_cast<short>(r.left), static_cast<short>(r.top),
                             static_cast<unsigned short>(r.right - r.left),
                             static_cast<unsigned short>(r.bottom - r.top)});
        }
        XShapeCombineRectangles(display_, window_.get(), kind, 0, 0, shape.data(), static_cast<int>(shape.size()),
                                ShapeSet, Unsorted);
    };
    set(ShapeBounding, bounding);
    set(ShapeInput, input);
}

void MainWindow::move_to(ScreenPoint position) {
    placing_ = Placing::no;
    position_ = position;
    XMoveWindow(display_, window_.get(), position.x, position.y);
}

void MainWindow::refresh_position() {
    if (const auto origin = xlib::origin_on_root(display_, window_.get())) position_ = {origin->x, origin->y};
    if (placing_ == Placing::correcting && position_ == asked_) placing_ = Placing::no;
}

void MainWindow::follow_frame(Window parent) {
    // An earlier frame is left as it is: the window manager has usually destroyed it.
    frame_ = parent == DefaultRootWindow(display_) ? None : parent;
    if (frame_ != None) XSelectInput(display_, frame_, StructureNotifyMask);
}

void MainWindow::minimise() { XIconifyWindow(display_, window_.get(), DefaultScreen(display_)); }

void MainWindow::withdraw() {
    withdrawn_ = true;
    XWithdrawWindow(display_, window_.get(), DefaultScreen(display_));
}

bool MainWindow::restore() {
    if (withdrawn_) {
        // The window stays the manager's until it lets it go, as ICCCM has it: mapped before
        // that, it could be mapped in the frame the manager is about to drop.
        const std::optional<long> state = xlib::first_long(display_, window_.get(), atoms_.wm_state);
        if (state && *state != WithdrawnState) return false;
        withdrawn_ = false;
        // Managed afresh, as at the start: where it stood, and not focused as it maps.
        const ScreenPoint at = position();
        set_hints(display_, atoms_, window_.get(), at, outer_);
        move_to(at);
        show();
        return true;
    }
    // Without activating it: a user typing into another window keeps the focus. Managers
    // that un-iconify on the removal of _NET_WM_STATE_HIDDEN (openbox, xfwm4) do it without
    // giving the focus, where they would activate a window mapped from iconic (openbox) or
    // asked to be raised (xfwm4); the others ignore the request and un-iconify on the map,
    // which they do not activate. Back from iconic, it stands on top of its layer, above
    // the other windows.
    xlib::ask_to_change_state(display_, atoms_, window_.get(), false, atoms_.net_wm_state_hidden);
    XMapWindow(display_, window_.get());
    return true;
}

bool MainWindow::maximised() const {
    const std::vector<Atom> state = xlib::atom_list(display_, window_.get(), atoms_.net_wm_state);
    return std::any_of(state.begin(), state.end(), [&](Atom a) {
        return a == atoms_.net_wm_state_maximized_vert || a == atoms_.net_wm_state_maximized_horz;
    });
}

bool MainWindow::iconic() const { return xlib::first_long(display_, window_.get(), atoms_.wm_state) == IconicState; }

void MainWindow::set_maximised(bool on) {
    xlib::ask_to_change_state(display_, atoms_, window_.get(), on, atoms_.net_wm_state_maximized_vert,
                              atoms_.net_wm_state_maximized_horz);
}

void MainWindow::keep_above(bool on) {
    xlib::ask_to_change_state(display_, atoms_, window_.get(), on, atoms_.net_wm_state_above);
}

void MainWindow::publish_display(std::string_view text) {
    set_utf8(display_, window_.get(), atoms_.vitrino_display, atoms_.utf8_string, text);
}

}  // namespace vitrino::x11
