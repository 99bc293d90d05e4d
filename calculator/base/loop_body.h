// What the program's one run loop drives at each tick: the calculator, or the message that
// says why it could not start. The loop decides when a pass runs and when it may wait; the
// body does one tick's work and says whether anything could change without an event.
#pragma once

namespace vitrino {

class LoopBody {
public:
    // One tick: the window system's events, the engine's pass, and the repaint of what it
    // changed. False once the program is ending.
    virtual bool pass() = 0;
    // Nothing can change until the pointer moves or an event comes: the loop may wait.
    virtual bool idle() const = 0;

protected:
    ~LoopBody() = default;
};

}  // namespace vitrino
