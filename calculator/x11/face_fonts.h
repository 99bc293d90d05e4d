// The face's fonts on X: which font a role's text is drawn in is the face's rule (its weight
// and pixel height, at the face's scale); the fonts are opened by those pixel sizes so that
// they come out as large as on Windows whatever resolution the X server claims.
#pragma once

#include <array>

#include "face/face.h"
#include "xlib/fonts.h"
#include "xlib/x_owners.h"

namespace vitrino::x11 {

// A sans-serif font of a role's weight, at its pixel height or at another.
xlib::OwnedFont open_font(Display* display, FontRole role);
xlib::OwnedFont open_font(Display* display, FontRole role, int pixel_height);

class Fonts {
public:
    // The roles' fonts for a face drawn at a scale.
    Fonts(Display* display, double scale);

    // The font of a role that the face's controls use.
    XftFont* face_font(FontRole role) const { return fonts_[face_font_index(role)].get(); }

private:
    std::array<xlib::OwnedFont, face_font_count> fonts_;
};

constexpr xlib::TextAlign text_align(TextAlign align) {
    return align == TextAlign::centre ? xlib::TextAlign::centre : xlib::TextAlign::left;
}

}  // namespace vitrino::x11
