// The colours the back end paints with, allocated once per engine colour (0x00BBGGRR) and
// kept until the program ends: the face uses half a dozen, so a small list is enough.
#pragma once

#include <X11/Xft/Xft.h>

#include <memory>
#include <utility>
#include <vector>

#include "face/face.h"
#include "xlib/x_owners.h"

namespace vitrino::x11 {

class Palette {
public:
    // `opaque`: the alpha bits that a pixel of the visual needs to cover what lies behind.
    Palette(Display* display, Visual* visual, Colormap colormap, unsigned long opaque = 0)
        : display_(display), visual_(visual), colormap_(colormap), opaque_(opaque) {}

    // The colour for Xft text.
    const XftColor& operator[](Colour colour);
    // The colour as a GC foreground.
    unsigned long pixel(Colour colour) { return (*this)[colour].pixel | opaque_; }

private:
    Display* display_;
    Visual* visual_;
    Colormap colormap_;
    unsigned long opaque_;
    std::vector<std::pair<Colour, std::unique_ptr<OwnedXftColour>>> colours_;
    XftColor fallback_{};  // black, when the colormap is full
};

}  // namespace vitrino::x11
