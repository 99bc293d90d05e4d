// A rest on the title's caption for twice the dwell, counted once per rest: the pointer must
// leave the caption before it counts again. Shown, the caption pauses or resumes the dwells;
// minimised (or hidden by "?"), the place where it was brings the calculator back. A change
// of the window's state ends the rest under the pointer, so that a pointer already resting
// there when the window went or came does not count; nothing counts while the left button
// is down, which drags by the caption.
#pragma once

#include <optional>

#include "base/geometry.h"
#include "face/face.h"
#include "hover/rest.h"

namespace vitrino {

// CaptionRest says when a rest on the caption, or where it was, is complete; it knows nothing
// of what that does, nor asks the window system anything: the front tells it where the
// window's client area lies while it is shown.
class CaptionRest {
public:
    CaptionRest(int dwell_ticks, int tolerance_pixels) : ticks_needed_(2 * dwell_ticks), rest_(tolerance_pixels) {}

    // The client area's top-left corner on the screen while the window is shown: the caption
    // is found there, and while the window is gone, where it last was.
    void shown_at(ScreenPoint client_origin) { client_origin_ = client_origin; }
    // Whether a point of the screen lies on the caption's visible part (not under "?" or the
    // minimise picture), or where that was; false before the window was ever shown.
    bool over_caption(const Face& face, ScreenPoint at) const;

    // One tick with the pointer at `at`, on the caption or not, the window shown or gone;
    // `held` while nothing may count (the left button down on the window, or the dwells held
    // under a face that appeared under the pointer), which starts the count again. True when
    // the rest completes in it.
    bool tick(ScreenPoint at, bool on_caption, bool shown, bool held);
    // Whether a count is under way: the caption is lit meanwhile.
    bool counting() const { return ticks_ > 0; }

private:
    int ticks_needed_;
    Rest rest_;
    std::optional<ScreenPoint> client_origin_;
    int ticks_ = 0;
    bool spent_ = false;  // the rest completed, or the window's state changed under it
    bool shown_ = true;   // as the previous tick saw it
};

}  // namespace vitrino
