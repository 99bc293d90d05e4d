// One rest of the pointer on a target (a key, a title-bar item), for the movement tolerance:
// the rest goes on while the pointer stays on the same target and within the tolerance of the
// point where it came to rest. A slow drift therefore ends the rest once it has gone further
// than the tolerance in all, and leaving the target ends it at once, however small the move.
#pragma once

#include <cstdint>

#include "base/geometry.h"

namespace vitrino {

class Rest {
public:
    // tolerance_pixels: how far, Euclidean, the pointer may move from where the rest began;
    // 0 ends the rest on any movement.
    explicit Rest(int tolerance_pixels);

    // Whether the pointer, now at `at` over `target`, still rests as it did. When it does not,
    // a new rest begins here and now, and the next call measures from this point.
    bool goes_on(ScreenPoint at, int target);

private:
    std::int64_t tolerance_;
    ScreenPoint anchor_;
    int target_ = 0;
    bool begun_ = false;
};

}  // namespace vitrino
