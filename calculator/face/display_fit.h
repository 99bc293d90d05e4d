// How the display's text fits its box: at the display font's size when it can, else at the
// largest of a few smaller sizes down to half of it, so that the whole number shows; only a
// text too wide even then loses its start, so that the end, where digits are typed and the
// exponent stands, is always seen. A cut end would turn "9.9999998E+15" into a number a
// thousand times smaller.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

#include "face/face.h"

namespace vitrino {

// The display's font heights, step by step: 32 px at step 0, 2 px less at each step, 16 px
// at the last; at a scale, each of them scaled.
inline constexpr std::size_t display_font_steps = font_spec(FontRole::display).pixel_height / 4 + 1;
inline int display_font_height(std::size_t step, double scale = 1) {
    return scaled(font_spec(FontRole::display).pixel_height - 2 * static_cast<int>(step), scale);
}

struct DisplayFit {
    std::size_t step = 0;   // the font size to draw with, a step as above
    std::size_t first = 0;  // the byte the shown text starts at: 0 unless the start is cut
    bool operator==(const DisplayFit&) const = default;
};

// How wide a text is drawn, in pixels, at a step's font height.
using DisplayTextWidth = std::function<int(std::string_view text, std::size_t step)>;

// `inner_width` is the room for the text inside the display's frame and margins. A cut falls
// between UTF-8 characters, never inside one.
DisplayFit fit_display_text(std::string_view text, int inner_width, const DisplayTextWidth& width_of);

}  // namespace vitrino
