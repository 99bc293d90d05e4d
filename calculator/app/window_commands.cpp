// The commands of the title bar and of the help window's "close" button. Each runs inside a
// yield, to its end, and touches none of the hover tick's fields.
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

void All_vitrino::close_help() {
    // A minimised calculator comes back where it was; one already back just stays.
    platform_.set_window_state(WindowState::normal);
    platform_.close_help();
}

}  // namespace vitrino
