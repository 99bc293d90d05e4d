// The native `vitrino`: the start-up that every back end shares, over X. It reads the
// settings (so that --help and a bad option need no display), opens the display and checks
// that the server can do what the calculator needs, claims the screen unless another
// calculator holds it already, and runs the shell (x11/platform.h) in the run loop.
#include "start_up/start_up.h"
#include "x11/start_up.h"

int main(int argc, char** argv) {
    vitrino::x11::X11StartUp system(argc, argv);
    return vitrino::run_program("vitrino", system);
}
