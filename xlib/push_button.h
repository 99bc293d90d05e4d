// The push button of dialog windows, drawn as a classic one: a raised frame, its caption,
// and the dotted mark of the keyboard focus, on the dialog face or on another colour that the
// caller gives (a button lit while something counts on it).
#pragma once

#include <X11/Xlib.h>
#include <X11/Xft/Xft.h>

#include <string_view>

#include "xlib/palette.h"

namespace xlib {

// The window system's dialog colours, as the classic toolkit has them.
inline constexpr Colour dialog_face = 0xF0F0F0;

void draw_push_button(Display* display, Drawable target, GC gc, XftDraw* text, XftFont* font, Palette& palette,
                      const XRectangle& box, std::string_view caption, Colour face = dialog_face);

}  // namespace xlib
