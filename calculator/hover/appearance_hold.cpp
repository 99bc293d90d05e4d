// The rest is the dwell's own, so that what counts as the pointer moving is the same here.
#include "hover/appearance_hold.h"

#include <utility>

namespace vitrino {
namespace {

// The window's outer rectangle in pixels, frame included: a pointer on the frame rests on
// the window too.
PixelRect outer_rect(const WindowFrame& frame) {
    const ScreenPoint at = frame.corner;
    return {at.x, at.y, at.x + frame.outer.width, at.y + frame.outer.height};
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

void AppearanceHold::appeared(ScreenPoint pointer, const WindowFrame& window) {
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
