// Loading and the polling pass of the main window.
#include "app/all_vitrino.h"

#include "shaping/region.h"

namespace vitrino {

void All_vitrino::load() {
    set_initial_state();
    // The face is laid out in twips, but the engine and its back ends work in pixels
    // throughout: switching the scale unit to pixels has nothing left to do.
    platform_.show_main_window();
    inEffect = 2;
    changeFormEffect(inEffect);
    keep_on_top();
    position_.opened(platform_);
    // A window that opens minimised appears when it first comes back.
    if (platform_.window_state() != WindowState::minimised) face_appeared(pointer_place());
}

void All_vitrino::changeFormEffect(std::int16_t mode) {
    // 2, every visible control, is the only mode there is.
    if (mode != 2) return;
    const WindowRegion region = window_region(face_, frame_in_twips(), settings_.click_through, session_);
    platform_.apply_region(region.bounding, region.input);
}

void All_vitrino::set_initial_state() {
    buttonpush = std::int16_t{-1};
    dwell_.restart();
    arithmetic_.set_initial_state();
}

void All_vitrino::keep_on_top() {
    on_top_enabled = true;
    platform_.set_topmost(true);
}

bool All_vitrino::polling_pass() {
    if (ending_) return false;
    // The face has one size: a maximised window is set back at once.
    if (platform_.window_state() == WindowState::maximised) platform_.set_window_state(WindowState::normal);
    if (!platform_.yield()) {
        ending_ = true;
        return false;
    }
    mousemotion();
    if (ending_) return false;
    position_.after_pass(platform_, title_bar_.pressed());
    return true;
}

bool All_vitrino::idle() const {
    // A pointer that moved in the latest tick may move on: the next tick looks again, so that
    // a pointer moving elsewhere is polled rather than followed motion event by motion event.
    const bool pointer_rests_on_nothing = !seen_.pointer_moved && !seen_.on_key;
    // Nothing counts or stays lit: a key's dwell, a title item's, the help window's "close",
    // the caption's (or, minimised, where it was).
    const bool no_dwell = !dwell_.counting() && !title_bar_.dwell_shown() && !caption_.counting();
    // A key found in the latest scan may have another just pressed behind it.
    const bool no_key_waiting = keyboard_.quiet();
    // A click or drag under way, or a move still to be remembered once it has come to rest.
    const bool window_settled = !title_bar_.pressed() && position_.settled();
    return !ending_ && pointer_rests_on_nothing && no_dwell && no_key_waiting && window_settled;
}

}  // namespace vitrino
