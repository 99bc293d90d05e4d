// Reading geometry strings strictly: a slip such as "10+20" or "+10+20 " is refused, not
// guessed at, so that the window never opens somewhere the user did not ask for.
#include "settings/geometry_option.h"

namespace vitrino {
namespace {

struct Part {
    int value = 0;
    bool from_far_edge = false;
};

// One "+N", "-N" or "+-N" from the front of text, which it consumes.
std::optional<Part> take_part(std::string_view& text) {
    if (text.empty() || (text.front() != '+' && text.front() != '-')) return std::nullopt;
    Part part;
    part.from_far_edge = text.front() == '-';
    text.remove_prefix(1);
    bool negative = false;
    if (!part.from_far_edge && !text.empty() && text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    std::size_t digits = 0;
    long value = 0;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') {
        value = value * 10 + (text[digits] - '0');
        if (value > largest_geometry_pixels) return std::nullopt;
        ++digits;
    }
    if (digits == 0) return std::nullopt;
    text.remove_prefix(digits);
    part.value = static_cast<int>(negative ? -value : value);
    return part;
}

}  // namespace

std::optional<GeometryOption> parse_geometry(std::string_view text) {
    const auto x = take_part(text);
    if (!x) return std::nullopt;
    const auto y = take_part(text);
    if (!y || !text.empty()) return std::nullopt;
    return GeometryOption{x->value, y->value, x->from_far_edge, y->from_far_edge};
}

}  // namespace vitrino
