// The screen as X has it, for choosing where the main window opens.
#pragma once

#include <X11/Xlib.h>

#include "placement/opening.h"
#include "xlib/geometry.h"

namespace vitrino::x11 {

// The default screen and its monitors, as RandR 1.5 reports the active ones.
ScreenLayout screen_layout(Display* display);

// A point of the screen, as the engine takes it.
constexpr ScreenPoint screen_point(xlib::Point point) { return {point.x, point.y}; }

}  // namespace vitrino::x11
