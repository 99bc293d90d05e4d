// The fonts of the face, opened by the pixel sizes of their roles so that they come out as
// large as on Windows whatever resolution the X server claims, and the one way text is
// measured and drawn with them.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "face/face.h"
#include "xlib/x_owners.h"

namespace vitrino::x11 {

// A sans-serif font of a role's weight, at its pixel height or at another.
OwnedFont open_font(Display* display, FontRole role);
OwnedFont open_font(Display* display, FontRole role, int pixel_height);

class Fonts {
public:
    // The roles' fonts for a face drawn at a scale.
    Fonts(Display* display, double scale);

    // The font of a role that the face's controls use.
    XftFont* face_font(FontRole role) const { return fonts_[face_font_index(role)].get(); }

private:
    std::array<OwnedFont, face_font_count> fonts_;
};

// How wide a UTF-8 text is drawn in a font, in pixels.
int text_width(Display* display, XftFont* font, std::string_view text);

// Draws one line of text in a box, vertically centred and clipped to the box.
void draw_text(Display* display, XftDraw* draw, XftFont* font, const XftColor& colour, const XRectangle& box,
               std::string_view text, TextAlign align, int inset = 0);

}  // namespace vitrino::x11
