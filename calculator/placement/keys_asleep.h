// A face that appears under a resting pointer must not start typing by itself: its keys, and
// its title items, sleep until the pointer moves, movement within the dwell's tolerance
// counting as rest.
#pragma once

#include <optional>

#include "base/geometry.h"
#include "hover/rest.h"

namespace vitrino {

// KeysAsleep says whether the keys may react to the pointer yet; it knows nothing of what they
// do when they do.
class KeysAsleep {
public:
    explicit KeysAsleep(int tolerance_pixels) : tolerance_pixels_(tolerance_pixels) {}

    // The face has appeared under the pointer, which is here.
    void appeared_under(ScreenPoint pointer);
    // Whether the keys wake to the pointer, now here: once it has moved they stay awake.
    bool keys_awake(ScreenPoint pointer);

private:
    int tolerance_pixels_;
    std::optional<Rest> rest_;  // the pointer's rest while the keys sleep
};

}  // namespace vitrino
