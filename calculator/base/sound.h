// The sounds the calculator can make: which one a pass makes due is the engine's decision, and
// a back end only plays it.
#pragma once

namespace vitrino {

// A key or title item fired by resting (first), the same resting key firing again (repeat, a
// softer click), or nothing: typed keys, and every pass with the sound off.
enum class Sound { none, first, repeat };

}  // namespace vitrino
