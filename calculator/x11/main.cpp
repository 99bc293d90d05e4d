// The native `vitrino`: reads its settings (so that --help and a bad option need no display),
// opens the X display, checks that the server can do what the calculator needs (input shapes,
// and XInput 2.2 raw key events unless typing is off), claims the screen unless another
// calculator holds it already, and hands over to the shell.
#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "loop/run_loop.h"
#include "placement/place_request.h"
#include "settings/load_settings.h"
#include "x11/message_window.h"
#include "x11/platform.h"
#include "x11/single_instance.h"
#include "x11/waiting.h"
#include "x11/x_errors.h"
#include "x11/x_owners.h"
#include "x11/x_queries.h"

namespace {

// Where the window opens: where the settings ask, else on the pointer's monitor, clear of
// the pointer. X leaves the choice to the program.
vitrino::Opening opening(Display* display, const vitrino::SettingsOutcome& outcome, double scale) {
    using namespace vitrino::x11;
    return vitrino::choose_opening(vitrino::place_request(outcome), screen_layout(display),
                                   root_pointer(display, DefaultRootWindow(display)),
                                   vitrino::classic_window_shape(scale), vitrino::DefaultPlace::clear_of_pointer);
}

// --scale auto: as large as the desktop asks its fonts to be, by Xft.dpi; the classic size
// where the desktop says nothing.
vitrino::Settings with_desktop_scale(vitrino::Settings settings, Display* display) {
    settings.scale = settings.scale.for_desktop(vitrino::scale_of_dpi(vitrino::x11::xft_dpi(display)));
    return settings;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace vitrino::x11;
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const vitrino::SettingsOutcome outcome =
        vitrino::load_settings("vitrino", args, vitrino::native_default_file, vitrino::process_environment);
    if (outcome.next == vitrino::SettingsOutcome::Next::print_and_exit) {
        std::fputs(outcome.text.c_str(), stdout);
        return outcome.exit_status();
    }
    if (outcome.next == vitrino::SettingsOutcome::Next::fail) {
        std::fputs(outcome.text.c_str(), stderr);
        // Started from a desktop menu, no terminal shows standard error: a calculator that
        // silently does not appear would leave its user guessing.
        if (!isatty(STDERR_FILENO)) show_message(outcome.text);
        return outcome.exit_status();
    }

    const char* name = XDisplayName(nullptr);
    DisplayConnection display(XOpenDisplay(nullptr));
    if (!display) {
        if (name && *name) {
            std::fprintf(stderr, "vitrino: cannot open the X display \"%s\"\n", name);
        } else {
            std::fprintf(stderr, "vitrino: no X display: DISPLAY is not set\n");
        }
        std::fprintf(stderr,
                     "vitrino needs an X11 session (under Wayland, a global pointer and key state are "
                     "not available to its clients)\n");
        return 1;
    }
    if (!has_input_shapes(display.get())) {
        std::fprintf(stderr,
                     "vitrino: the X server at \"%s\" lacks the SHAPE extension 1.1 (input shapes), which "
                     "the see-through window needs\n",
                     DisplayString(display.get()));
        return 1;
    }
    const auto xinput = xinput22_opcode(display.get());
    if (!xinput && outcome.settings.typing) {
        std::fprintf(stderr,
                     "vitrino: the X server at \"%s\" lacks XInput 2.2, which typing into the calculator "
                     "while another window has the focus needs\n",
                     DisplayString(display.get()));
        return 1;
    }
    std::optional<InstanceClaim> claim;
    if (!outcome.settings.new_instance) {
        claim = InstanceClaim::claim(display.get(), Atoms::intern(display.get()));
        if (!claim) {
            std::printf(
                "vitrino: a calculator is running on this screen already and was brought to the front "
                "(--new-instance starts another)\n");
            return 0;
        }
    }
    report_x_errors(display.get());
    end_on_signals();
    {
        const vitrino::Session session{.xwayland = is_xwayland(display.get())};
        const vitrino::Settings settings = with_desktop_scale(outcome.settings, display.get()).for_session(session);
        const vitrino::Opening place = opening(display.get(), outcome, settings.scale.factor);
        Shell shell(display.get(), xinput, settings, session, place.corner.value_or(vitrino::ScreenPoint{}),
                    {vitrino::position_file_of(outcome)});
        shell.load();
        ConnectionWaiting waiting(display.get(), shell);
        vitrino::ExtraSource* const sources[] = {&shell};
        vitrino::run_loop(shell, waiting, sources);
    }
    return 0;
}
