// Colours carry red in the low byte.
#include "xlib/palette.h"

namespace xlib {

const XftColor& Palette::operator[](Colour colour) {
    // The search is linear, and a colour whose allocation failed stays listed, so it gets the
    // black fallback without another try.
    for (const auto& [value, owned] : colours_) {
        if (value == colour) return owned->get() ? *owned->get() : fallback_;
    }
    // Each byte is scaled to 16 bits: 0x99 times 0x101 is 0x9999, and 0xFF gives 0xFFFF.
    const auto channel = [&](int shift) { return static_cast<unsigned short>(((colour >> shift) & 0xFF) * 0x101); };
    const XRenderColor render{channel(0), channel(8), channel(16), 0xFFFF};
    colours_.emplace_back(colour, std::make_unique<OwnedXftColour>(display_, visual_, colormap_, render));
    const XftColor* made = colours_.back().second->get();
    return made ? *made : fallback_;
}

}  // namespace xlib
