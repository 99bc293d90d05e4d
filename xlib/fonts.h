// Fonts opened by pixel size, so that text comes out as large as asked whatever resolution
// the X server claims, and the one way text is measured and drawn with them.
#pragma once

#include <string_view>

#include "xlib/x_owners.h"

namespace xlib {

enum class TextAlign { left, centre };

// A sans-serif font, bold or regular, at a pixel height.
OwnedFont open_font(Display* display, bool bold, int pixel_height);

// How wide a UTF-8 text is drawn in a font, in pixels.
int text_width(Display* display, XftFont* font, std::string_view text);

// Draws one line of text in a box, vertically centred and clipped to the box.
void draw_text(Display* display, XftDraw* draw, XftFont* font, const XftColor& colour, const XRectangle& box,
               std::string_view text, TextAlign align, int inset = 0);

}  // namespace xlib
