// What the program's one run loop drives at each tick: the calculator, or the message that
// says why it could not start. The loop decides when a pass runs and when it may wait; the
// body does one tick's work and says whether anything could change without an event.
#pragma once

#include <optional>

#include "base/geometry.h"

namespace vitrino {

class LoopBody {
public:
    // One tick: the window system's events, the engine's pass, and the repaint of what it
    // changed. False once the program is ending.
    virtual bool pass() = 0;
    // Nothing can change until the pointer moves or an event comes: the loop may wait.
    virtual bool idle() const = 0;
    // Where the latest pass saw the pointer: an idle wait lasts while it stays there. A body
    // that is never idle has nothing to say.
    virtual std::optional<ScreenPoint> pointer_seen() const { return std::nullopt; }

protected:
    ~LoopBody() = default;
};

}  // namespace vitrino
