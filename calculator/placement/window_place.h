// The window's place once it is open: with --remember-position, each move kept for the next
// start as soon as it ends, not at exit, which a logout may cut short.
#pragma once

#include <optional>
#include <string>

#include "base/geometry.h"
#include "base/platform.h"

namespace vitrino {

// Where the window's later places are kept.
struct WindowPlace {
    std::string position_file = {};  // where each move is remembered; "" for nowhere
};

// PositionKeeper writes the window's corner to the position file once a move has come to
// rest; it moves nothing.
class PositionKeeper {
public:
    explicit PositionKeeper(std::string file) : file_(std::move(file)) {}

    // The window has opened where it stands: that place needs no writing.
    void opened(Platform& platform);
    // After a polling pass: keeps the corner if the window has stood still since the previous
    // pass, where it was not being dragged.
    void after_pass(Platform& platform, bool dragging);
    // Whether no move waits to be kept.
    bool settled() const { return !seen_ || seen_ == kept_; }

private:
    std::string file_;
    std::optional<ScreenPoint> seen_;  // the window's corner at the previous pass
    std::optional<ScreenPoint> kept_;  // the corner last written to the position file
};

}  // namespace vitrino
