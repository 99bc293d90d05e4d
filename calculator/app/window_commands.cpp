// The commands of the title bar, of the help window's "close" button and of a second start.
// Each runs inside a yield, to its end, and touches none of the hover tick's fields.
#include "app/all_vitrino.h"

namespace vitrino {

void All_vitrino::minimise() { platform_.set_window_state(WindowState::minimised); }

void All_vitrino::close_program() {
    platform_.set_topmost(false);
    // Nothing more runs: the yield that dispatched this reports the end, the interrupted tick
    // and the polling loop unwind, and the windows go with their owners.
    platform_.end_program();
    ending_ = true;
}

void All_vitrino::show_help() {
    minimise();
    platform_.show_help();
}

void All_vitrino::come_forward() {
    // One that was not minimised may have lain on another desktop or under another window.
    if (!ask_face_back()) face_appeared(pointer_place());
}

void All_vitrino::close_help() {
    // A minimised calculator comes back where it was; one already back just stays.
    ask_face_back();
    platform_.close_help();
}

bool All_vitrino::ask_face_back() {
    const bool minimised = platform_.window_state() == WindowState::minimised;
    // It appears at the tick that finds it back, whenever the window system carries the
    // request out, under the pointer as it rests now.
    if (minimised) appearance_hold_.asked_back(pointer_place());
    platform_.set_window_state(WindowState::normal);
    return minimised;
}

}  // namespace vitrino
