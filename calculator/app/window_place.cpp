// What the engine does about the window's place once it is open: with --remember-position
// each move is kept for the next start as soon as it ends, not at exit, which a logout may
// cut short.
#include <cmath>

#include "app/all_vitrino.h"
#include "placement/position_file.h"

namespace vitrino {
namespace {

ScreenPoint outer_corner(const WindowFrame& frame) {
    return {static_cast<std::int32_t>(std::lround(frame.left_twips / twips_per_pixel)),
            static_cast<std::int32_t>(std::lround(frame.top_twips / twips_per_pixel))};
}

}  // namespace

void All_vitrino::remember_position() {
    if (place_.position_file.empty()) return;
    // A window being dragged, minimised or maximised is not where it will stay.
    if (pressed_ || platform_.window_state() != WindowState::normal) {
        place_seen_.reset();
        return;
    }
    const ScreenPoint corner = outer_corner(platform_.window_frame());
    const bool still = place_seen_ == corner;
    place_seen_ = corner;
    if (!still || place_kept_ == corner) return;
    // A write that fails is tried again only after the next move, not in every pass; the
    // calculator goes on either way.
    write_position_file(place_.position_file, corner);
    place_kept_ = corner;
}

void All_vitrino::note_opening_place() {
    if (!place_.position_file.empty()) place_kept_ = outer_corner(platform_.window_frame());
}

}  // namespace vitrino
