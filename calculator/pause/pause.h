// The pause: while it holds, no key and no title item fires by resting, no typed key reaches
// the display, and nothing is lit but the caption's own count; the face shows it. Dragging by
// the caption and clicks on the title items work as always. It starts unpaused.
#pragma once

#include "face/face.h"

namespace vitrino {

// Pause keeps the state and the face's look in step; the front decides what it suppresses.
class Pause {
public:
    void toggle(Face& face) {
        paused_ = !paused_;
        face.show_paused(paused_);
    }
    bool paused() const { return paused_; }

private:
    bool paused_ = false;
};

}  // namespace vitrino
