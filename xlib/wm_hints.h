// What the window manager reads from the calculator's three windows before it first manages
// them: title, class, process, type, decorations, initial state and size hints, written in
// one place, so that the main window, the help window and the error message follow the same
// conventions and differ only in what their roles ask for.
#pragma once

#include <X11/Xlib.h>

#include <optional>
#include <string_view>

#include "base/geometry.h"
#include "xlib/atoms.h"

namespace vitrino::x11 {

enum class WindowRole {
    // The see-through calculator: undecorated, above other windows, and never given the
    // keyboard focus by being mapped, since the keys reach it wherever the focus is.
    calculator,
    // The help window: an ordinary framed window that opens with the focus. A dialog, so
    // that tiling managers float it at its size; the others frame it as any window.
    help,
    // The message of a calculator that did not start: the help window's kind, kept above
    // the other windows, where the calculator would have stood.
    message,
};

struct WindowHints {
    WindowRole role;
    std::string_view title;
    std::optional<ScreenPoint> position = {};  // where the program puts it; else the manager's choice
    std::optional<PixelSize> fixed_size = {};  // a size that neither grows nor shrinks
    // For a window that opens with the focus: the server time of the user's action that opened
    // it. Managers that prevent focus stealing (KWin) otherwise judge it by the calculator's
    // time, 0, and open it without the focus.
    std::optional<Time> opened_at = {};
};

// Writes (or rewrites, before the window is mapped again) every hint of the window.
void set_window_hints(Display* display, const Atoms& atoms, Window window, const WindowHints& hints);

}  // namespace vitrino::x11
