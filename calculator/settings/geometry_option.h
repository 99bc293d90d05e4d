// The value of --geometry: where the window's outer corner opens, as an X11 geometry string
// without a size. "+X" counts from the screen's left edge and "-X" from its right edge to the
// window's right edge; likewise "+Y" and "-Y" with the top and bottom. "+-20" is the
// coordinate -20 itself, left of the screen's origin, where a monitor may stand.
#pragma once

#include <optional>
#include <string_view>

namespace vitrino {

struct GeometryOption {
    int x = 0, y = 0;
    bool from_right = false, from_bottom = false;

    bool operator==(const GeometryOption&) const = default;
};

// The largest distance a geometry may give: X11 keeps window coordinates in 16 bits.
inline constexpr int largest_geometry_pixels = 32767;

// "+X+Y", "-X+Y", "+X-Y" or "-X-Y" with decimal pixels, nothing around it; nullopt for
// anything else.
std::optional<GeometryOption> parse_geometry(std::string_view text);

}  // namespace vitrino
