// Coordinates are 32-bit, so their differences are taken in 64 bits, and squared only once
// both are known to be within the tolerance.
#include "hover/rest.h"

#include <algorithm>
#include <cstdlib>

namespace vitrino {

Rest::Rest(int tolerance_pixels) : tolerance_(std::max(tolerance_pixels, 0)) {}

bool Rest::goes_on(ScreenPoint at, int target) {
    const std::int64_t dx = std::int64_t{at.x} - anchor_.x, dy = std::int64_t{at.y} - anchor_.y;
    const bool near =
        std::llabs(dx) <= tolerance_ && std::llabs(dy) <= tolerance_ && dx * dx + dy * dy <= tolerance_ * tolerance_;
    if (begun_ && target == target_ && near) return true;
    begun_ = true;
    anchor_ = at;
    target_ = target;
    return false;
}

}  // namespace vitrino
