// The rest is the dwell's own, so that what counts as the pointer moving is the same here.
#include "hover/appearance_hold.h"

#include <cmath>
#include <utility>

namespace vitrino {
namespace {

// The window's outer rectangle in pixels, frame included: a pointer on the frame rests on
// the window too.
PixelRect outer_rect(const TwipsFrame& frame) {
    const auto pixels = [](float twips) { return static_cast<std::int32_t>(std::lround(twips / twips_per_pixel)); };
    const std::int32_t left = pixels(frame.left_twips), top = pixels(frame.top_twips);
    return {left, top, left + pixels(frame.outer_width_twips), top + pixels(frame.outer_height_twips)};
}

}  // namespace

std::optional<ScreenPoint> AppearanceHold::came_back(bool shown, ScreenPoint pointer) {
    const bool was_shown = std::exchange(shown_, shown);
    if (!shown) return std::nullopt;
    // A request for a face that was shown anyway is done with.
    const auto asked_at = std::exchange(asked_at_, std::nullopt);
    if (was_shown) return std::nullopt;
    return asked_at.value_or(pointer);
}

void AppearanceHold::appeared(ScreenPoint pointer, const TwipsFrame& window) {
    shown_ = true;
    asked_at_.reset();
    // A pointer beside the window reaches a key only by moving; holding it would only make a
    // pointer that slides onto a key within the tolerance wait for a second move.
    if (!outer_rect(window).contains(pointer.x, pointer.y)) {
        rest_.reset();
        return;
    }
    rest_.emplace(tolerance_);
    rest_->goes_on(pointer, 0);
}

bool AppearanceHold::holds(ScreenPoint pointer) {
    if (!rest_) return false;
    if (rest_->goes_on(pointer, 0)) return true;
    rest_.reset();
    return false;
}

}  // namespace vitrino
