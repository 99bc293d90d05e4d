// The display's fonts at each size that the text fitting may choose, each opened the first
// time it is needed and kept for the program's life, so that no font is opened per tick.
#pragma once

#include <X11/Xft/Xft.h>

#include <array>
#include <string_view>

#include "face/display_fit.h"
#include "xlib/x_owners.h"

namespace vitrino::x11 {

class DisplayFonts {
public:
    DisplayFonts(Display* display, double scale) : display_(display), scale_(scale) {}

    // How a text fits the room inside the display, measured with these fonts.
    DisplayFit fit(std::string_view text, int inner_width);
    XftFont* at(std::size_t step);

private:
    Display* display_;
    double scale_;
    std::array<xlib::OwnedFont, display_font_steps> fonts_;
};

}  // namespace vitrino::x11
