// The colours the back end paints with, allocated once per engine colour (0x00BBGGRR) and
// kept until the program ends: the face uses half a dozen, so a small list is enough.
#pragma once

#include <X11/Xft/Xft.h>

#include <memory>
#include <utility>
#include <vector>

#include "face/face.h"
#include "x11/x_owners.h"

namespace vitrino::x11 {

class Palette {
public:
    Palette(Display* display, Visual* visual, Colormap colormap)
        : display_(display), visual_(visual), colormap_(colormap) {}

    // The colour for Xft text; its pixel also serves as a GC foreground.
    const XftColor& operator[](Colour colour);
    unsigned long pixel(Colour colour) { return (*this)[colour].pixel; }

private:
    Display* display_;
    Visual* visual_;
    Colormap colormap_;
    std::vector<std::pair<Colour, std::unique_ptr<OwnedXftColour>>> colours_;
    XftColor fallback_{};  // black, when the colormap is full
};

}  // namespace vitrino::x11
