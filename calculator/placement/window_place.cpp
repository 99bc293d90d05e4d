// A place is kept once the window has stood still for a pass, so that a drag writes the file
// once, where it ends, not at every step.
#include "placement/window_place.h"

#include "placement/position_file.h"

namespace vitrino {

void PositionKeeper::after_pass(Platform& platform, bool dragging) {
    if (file_.empty()) return;
    // A window being dragged, minimised or maximised is not where it will stay.
    if (dragging || platform.window_state() != WindowState::normal) {
        seen_.reset();
        return;
    }
    const ScreenPoint corner = platform.window_frame().corner;
    const bool still = seen_ == corner;
    seen_ = corner;
    if (!still || kept_ == corner) return;
    // A write that fails is tried again only after the next move, not in every pass; the
    // calculator goes on either way.
    write_position_file(file_, corner);
    kept_ = corner;
}

void PositionKeeper::opened(Platform& platform) {
    if (!file_.empty()) kept_ = platform.window_frame().corner;
}

}  // namespace vitrino
