// Holding the dwells for a pointer that the face appeared under.
#include "hover/appearance_hold.h"

#include <utility>

namespace vitrino {

std::optional<ScreenPoint> AppearanceHold::came_back(bool shown, ScreenPoint pointer) {
    const bool was_shown = std::exchange(shown_, shown);
    if (!shown) return std::nullopt;
    // A request for a face that was shown anyway is done with.
    const auto asked_at = std::exchange(asked_at_, std::nullopt);
    if (was_shown) return std::nullopt;
    return asked_at.value_or(pointer);
}

void AppearanceHold::appeared(ScreenPoint pointer, bool on_window) {
    shown_ = true;
    asked_at_.reset();
    // A pointer beside the window reaches a key only by moving; holding it would only make a
    // pointer that slides onto a key within the tolerance wait for a second move.
    if (!on_window) {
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
