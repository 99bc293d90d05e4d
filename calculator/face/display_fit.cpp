// Fitting the display's text. A text is measured once per size and, when it has to be cut,
// a few more times in a binary search for the start: a display of thousands of typed digits
// costs some twenty measurements, and only when it changes.
#include "face/display_fit.h"

#include <vector>

namespace vitrino {

DisplayFit fit_display_text(std::string_view text, int inner_width, const DisplayTextWidth& width_of) {
    for (std::size_t step = 0; step < display_font_steps; ++step) {
        if (width_of(text, step) <= inner_width) return {step, 0};
    }
    const std::size_t smallest = display_font_steps - 1;
    std::vector<std::size_t> starts;  // where each character begins, then the end
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
    }
    starts.push_back(text.size());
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
