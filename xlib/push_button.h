// The push button of the back end's dialog-like windows (the help window's "close", the
// message window's "OK"), drawn as a classic one: a raised frame on the dialog face, its
// caption, and the dotted mark of the keyboard focus; green inside while a dwell counts on it.
#pragma once

#include <X11/Xlib.h>
#include <X11/Xft/Xft.h>

#include <string_view>

#include "face/face.h"
#include "xlib/palette.h"

namespace vitrino::x11 {

// The window system's dialog colours, as the classic toolkit has them.
inline constexpr Colour dialog_face = 0xF0F0F0;

void draw_push_button(Display* display, Drawable target, GC gc, XftDraw* text, XftFont* font, Palette& palette,
                      const XRectangle& box, std::string_view caption, bool lit);

}  // namespace vitrino::x11
