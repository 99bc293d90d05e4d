/*
 * Opens the face's fonts by role: a role's spec gives the weight and default pixel height, and
 * Fonts opens one font per role at its scaled height.
 */
#include "x11/face_fonts.h"

#include <cstddef>

namespace vitrino::x11 {

xlib::OwnedFont open_font(Display* display, FontRole role) {
    return open_font(display, role, font_spec(role).pixel_height);
}

xlib::OwnedFont open_font(Display* display, FontRole role, int pixel_height) {
    return xlib::open_font(display, font_spec(role).bold, pixel_height);
}

Fonts::Fonts(Display* display, double scale) {
    // Slot i holds the font of the role whose value is i, so the array follows the enum's order.
    for (std::size_t i = 0; i < fonts_.size(); ++i) {
        const auto role = static_cast<FontRole>(i);
        fonts_[i] = open_font(display, role, font_height(role, scale));
    }
}

}  // namespace vitrino::x11
