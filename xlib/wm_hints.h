// What the window manager reads from a window before it first manages it: title, class,
// process, type, decorations, initial state and size hints, written in one place, so that
// every window follows the same conventions and differs only in what its kind asks for.
#pragma once

#include <X11/Xlib.h>

#include <optional>
#include <span>
#include <string_view>

#include "xlib/atoms.h"
#include "xlib/geometry.h"

namespace xlib {

// The kinds of window, their differences in one table in wm_hints.cpp.
enum class WindowKind {
    // An undecorated window above the others that is never given the keyboard focus by being
    // mapped: a tool that works wherever the focus is.
    tool,
    // An ordinary framed window that opens with the focus. A dialog, so that tiling managers
    // float it at its size; the others frame it as any window.
    dialog,
    // A dialog kept above the other windows.
    alert,
};

struct WindowHints {
    WindowKind kind;
    std::string_view title;
    // WM_CLASS: the program's name and class, as the desktop's rules and resources know it.
    std::string_view instance, class_name;
    std::optional<Point> position = {};   // where the program puts it; else the manager's choice
    std::optional<Size> fixed_size = {};  // a size that neither grows nor shrinks
    // For a window that opens with the focus: the server time of the user's action that opened
    // it. Managers that prevent focus stealing (KWin) otherwise judge it by the program's
    // time, 0, and open it without the focus.
    std::optional<Time> opened_at = {};
    // The _NET_WM_ICON value (width, height, then 0xAARRGGBB pixels); without one the window
    // keeps the window manager's default icon.
    std::span<const unsigned long> icon = {};
};

// Writes (or rewrites, before the window is mapped again) every hint of the window.
void set_window_hints(Display* display, const Atoms& atoms, Window window, const WindowHints& hints);

}  // namespace xlib
