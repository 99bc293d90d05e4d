// Plainly named wrappers, one per X request that is made more than once or that
// has a clumsy signature; each returns what it found, or an empty value when the request failed.
#pragma once

#include <X11/Xlib.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "xlib/geometry.h"

namespace xlib {

// A monitor as RandR lists it.
struct Monitor {
    Rect area;
    bool primary = false;
};

// The default screen, and its active monitors in RandR's order.
struct Monitors {
    Rect screen;
    std::vector<Monitor> listed;  // none when the server has no RandR 1.5
};

// One key as Xkb describes it: its keycode, its XKB name ("AE01", "AC01", "KP1", "RTRN") and
// its keysyms of group 1 on levels 1 and 2, NoSymbol where it has none. Level 2 is Shift's,
// and on the keypad Num Lock's, which is where the keypad digits live.
struct KeyDescription {
    unsigned keycode = 0;
    std::string name;
    std::array<KeySym, 2> levels{};
};
using KeyboardDescription = std::vector<KeyDescription>;

// The pointer on the screen, from the root window: no grab, whatever window is under it.
Point root_pointer(Display* display, Window root);

// The screen and its monitors as RandR 1.5 reports the active ones.
Monitors monitors(Display* display);

// The modifiers locked on the core keyboard (Caps Lock is LockMask), from Xkb.
unsigned locked_modifiers(Display* display);

// The modifier bit that Num Lock sets on this keyboard; 0 when it has none.
unsigned num_lock_mask(Display* display);

// Every key of the core keyboard with its XKB name and its keysyms in a group, from Xkb; empty
// when Xkb cannot say.
KeyboardDescription keyboard_description(Display* display, int group = 0);
// The keyboard group (layout) in force, 0 for the first.
int keyboard_group(Display* display);

// Whether a window is mapped and all its ancestors too: not withdrawn, not iconified.
bool viewable(Display* display, Window window);

// Where a window's top-left corner lies on the root window.
std::optional<Point> origin_on_root(Display* display, Window window);

// An ATOM[] property, such as _NET_WM_STATE; empty when it is absent.
std::vector<Atom> atom_list(Display* display, Window window, Atom property);

// The first 32-bit item of a property of any type, such as the state in WM_STATE.
std::optional<long> first_long(Display* display, Window window, Atom property);

// The window that the window manager says has the focus (_NET_ACTIVE_WINDOW on the root);
// None when it names none or does not say.
Window active_window(Display* display, Atom net_active_window);

// The server's time now, for requests that must carry one: a zero-length append to a property
// of a window that selects PropertyChangeMask, and the time of the PropertyNotify it causes.
// Waits for that event alone; every other event stays queued as it came.
Time server_time(Display* display, Window window, Atom property);

// The dots per inch that the desktop asks fonts to be drawn at: Xft.dpi in the resource
// database that xrdb loads (the RESOURCE_MANAGER property); nothing when it is not set or
// is no number.
std::optional<double> xft_dpi(Display* display);

// Whether the server is XWayland: it announces the XWAYLAND extension, or (before it had
// one) names its RandR outputs XWAYLAND0, XWAYLAND1, ... The environment cannot tell:
// terminals and scripts pass WAYLAND_DISPLAY on to programs that reach another server.
bool is_xwayland(Display* display);

// Whether the server has SHAPE 1.1, the first with input shapes.
bool has_input_shapes(Display* display);

// The type of Xkb's events, when the server has Xkb.
std::optional<int> xkb_event_base(Display* display);

// The XInput major opcode when the server speaks XInput 2.2 or later.
std::optional<int> xinput22_opcode(Display* display);

}  // namespace xlib
