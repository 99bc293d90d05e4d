// The scale rule.
#include "face/look.h"

#include <algorithm>
#include <cmath>

namespace vitrino {

// std::lround rounds halves away from zero: 3 at scale 1.5 is 4.5, which gives 5, and -3 gives -5.
int scaled(int pixels, double scale) { return static_cast<int>(std::lround(pixels * scale)); }

PixelSize scaled(PixelSize size, double scale) { return {scaled(size.width, scale), scaled(size.height, scale)}; }

PixelRect scaled_box(const PixelRect& r, double scale) {
    return {scaled(r.left, scale), scaled(r.top, scale), scaled(r.right, scale), scaled(r.bottom, scale)};
}

int stroke_thickness(double scale) { return std::max(1, scaled(1, scale)); }

// At F = 2 (so t = 2), a horizontal run {8, 0, 17, 1} becomes {16, 0, 34, 2}: its last pixel, 16,
// maps to 32 and then gains t.
PixelRect scaled_stroke(const PixelRect& r, double scale) {
    const int t = stroke_thickness(scale);
    // r.right - 1 and r.bottom - 1 are the run's last pixels; across, the run is one pixel.
    return {scaled(r.left, scale), scaled(r.top, scale), scaled(r.right - 1, scale) + t,
            scaled(r.bottom - 1, scale) + t};
}

double scale_of_dpi(std::optional<double> dots_per_inch) {
    constexpr double classic_dpi = 96;
    // NaN fails the > 0 test and infinity fails the finiteness test, so both count as scale 1. A
    // reading of 144 gives 1.5, and 480 is clamped to 4.
    if (!dots_per_inch || !(*dots_per_inch > 0) || !std::isfinite(*dots_per_inch)) return 1;
    return std::clamp(*dots_per_inch / classic_dpi, smallest_scale, largest_scale);
}

double effective_scale(double scale, int dots_per_inch) {
    if (dots_per_inch <= 0) return scale;
    return scale * dots_per_inch / classic_dots_per_inch;
}

}  // namespace vitrino
