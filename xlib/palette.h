// The colours a program paints with, allocated once per colour and kept until the program
// ends: a face of half a dozen colours needs no more than a small list.
#pragma once

#include <X11/Xft/Xft.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "xlib/x_owners.h"

namespace xlib {

// A colour as Windows writes it (COLORREF): 0x00BBGGRR, red in the low byte.
using Colour = std::uint32_t;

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

}  // namespace xlib
