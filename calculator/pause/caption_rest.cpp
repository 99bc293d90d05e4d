// The rest is the dwell's own, tolerance included, so that what counts as the pointer moving
// is the same everywhere.
#include "pause/caption_rest.h"

#include <cstdint>
#include <limits>
#include <utility>

namespace vitrino {

bool CaptionRest::over_caption(const Face& face, ScreenPoint at) const {
    if (!client_origin_) return false;
    const std::int64_t x = std::int64_t{at.x} - client_origin_->x, y = std::int64_t{at.y} - client_origin_->y;
    constexpr std::int64_t far = std::numeric_limits<int>::max();
    if (x < -far || x > far || y < -far || y > far) return false;
    const auto index = face.control_at({static_cast<int>(x), static_cast<int>(y)});
    return index && face.control(*index).role == ControlRole::title;
}

bool CaptionRest::tick(ScreenPoint at, bool on_caption, bool shown, bool held) {
    const bool rests = rest_.goes_on(at, on_caption ? 1 : 0);
    // A pointer that only arrives as the window goes or comes is no rest already there.
    if (std::exchange(shown_, shown) != shown) spent_ = on_caption && rests;
    if (!on_caption) spent_ = false;
    if (!rests || !on_caption || spent_ || held) ticks_ = 0;
    if (!on_caption || spent_ || held) return false;
    if (++ticks_ < ticks_needed_) return false;
    ticks_ = 0;
    spent_ = true;
    return true;
}

}  // namespace vitrino
