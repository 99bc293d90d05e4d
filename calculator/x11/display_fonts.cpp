/*
 * Opens each display font size on demand and measures text with it, for the shared rule that fits
 * the display's text.
 */
#include "x11/display_fonts.h"

#include "x11/face_fonts.h"

namespace vitrino::x11 {

XftFont* DisplayFonts::at(std::size_t step) {
    xlib::OwnedFont& font = fonts_[step];
    // The step must be below display_font_steps; a font that fails to open leaves its slot empty
    // and is tried again on the next call.
    if (!font) font = open_font(display_, FontRole::display, display_font_height(step, scale_));
    return font.get();
}

DisplayFit DisplayFonts::fit(std::string_view text, int inner_width) {
    return fit_display_text(text, inner_width, [&](std::string_view part, std::size_t step) {
        return xlib::text_width(display_, at(step), part);
    });
}

}  // namespace vitrino::x11
