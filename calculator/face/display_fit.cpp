// Fitting the display's text. No character is narrower than a pixel, so a text of more
// characters than the room has pixels fits at no size, and at most that many of its last
// characters can show: however long the display grows, only its tail is ever measured, once
// per size and then some ten times in a binary search for the start, and only when it changes.
#include "face/display_fit.h"

#include <algorithm>
#include <vector>

namespace vitrino {
namespace {

bool starts_a_character(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

}  // namespace

DisplayFit fit_display_text(std::string_view text, int inner_width, const DisplayTextWidth& width_of) {
    const std::size_t most = inner_width > 0 ? static_cast<std::size_t>(inner_width) : 0;
    // Where the last most + 1 characters start, then the end.
    std::vector<std::size_t> starts{text.size()};
    for (std::size_t i = text.size(); i > 0 && starts.size() <= most + 1;) {
        if (starts_a_character(text[--i])) starts.push_back(i);
    }
    std::ranges::reverse(starts);

    if (starts.front() == 0 && starts.size() - 1 <= most) {
        for (std::size_t step = 0; step < display_font_steps; ++step) {
            if (width_of(text, step) <= inner_width) return {step, 0};
        }
    }
    const std::size_t smallest = display_font_steps - 1;
    // From starts[too_wide] the rest is too wide, from starts[fits] it fits (the empty rest
    // always does); a later start leaves less to show.
    std::size_t too_wide = 0, fits = starts.size() - 1;
    while (fits - too_wide > 1) {
        const std::size_t middle = too_wide + (fits - too_wide) / 2;
        if (width_of(text.substr(starts[middle]), smallest) <= inner_width) {
            fits = middle;
        } else {
            too_wide = middle;
        }
    }
    return {smallest, starts[fits]};
}

}  // namespace vitrino
