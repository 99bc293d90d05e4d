// The face that appears under a resting pointer fires nothing by resting until the pointer
// moves: the user rested there on something else (the help window's "close", a window now
// covered, the desktop), not on the key or title item that has just come under it. The face
// appears when the window opens, when it comes back from minimised, however that happened,
// and when a second start brings it forward. Movement within the dwell's tolerance counts as
// rest, as it does for the dwell. Typed keys are never held.
#pragma once

#include <optional>

#include "base/geometry.h"
#include "base/window_frame.h"
#include "hover/rest.h"

namespace vitrino {

// AppearanceHold says whether the dwells, the keys' and the title items', are held at a tick;
// it knows nothing of what they do when they are not, and asks the window system nothing:
// the front tells it what the window does.
class AppearanceHold {
public:
    explicit AppearanceHold(int tolerance_pixels) : tolerance_(tolerance_pixels) {}

    // The calculator itself asked for the minimised face back, with the pointer here: it
    // appears once the window system reports it back, which may take a few ticks, under the
    // pointer as it rested at the asking. A pointer that has moved on by then is not held.
    void asked_back(ScreenPoint pointer) {
        asked_at_ = pointer;
        shown_ = false;  // minimised, whether or not a tick has seen it so
    }
    // Whether the face shows at a tick, as the window's state says, with the pointer now here.
    // When it has just come back, which is an appearance like any other: where the pointer
    // rested as it appeared.
    std::optional<ScreenPoint> came_back(bool shown, ScreenPoint pointer);
    // The face has appeared, its window where `window` says, with the pointer resting at
    // `pointer`: a pointer on the window, frame included, is held.
    void appeared(ScreenPoint pointer, const WindowFrame& window);
    // Whether resting fires nothing at this tick: the hold ends once the pointer has gone
    // further than the tolerance from where it rested, as a dwell's rest ends, and does not
    // come back until the face appears again.
    bool holds(ScreenPoint pointer);

private:
    int tolerance_;
    bool shown_ = false;
    std::optional<ScreenPoint> asked_at_;  // asked back, and not yet seen back
    std::optional<Rest> rest_;             // where the pointer rested as the face appeared, until it moves
};

}  // namespace vitrino
