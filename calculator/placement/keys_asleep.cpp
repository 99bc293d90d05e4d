// The rest is the dwell's own, so that what counts as the pointer moving is the same here.
#include "placement/keys_asleep.h"

namespace vitrino {

void KeysAsleep::appeared_under(ScreenPoint pointer) {
    rest_.emplace(tolerance_pixels_);
    rest_->goes_on(pointer, 0);
}

bool KeysAsleep::keys_awake(ScreenPoint pointer) {
    if (!rest_) return true;
    if (rest_->goes_on(pointer, 0)) return false;
    rest_.reset();
    return true;
}

}  // namespace vitrino
