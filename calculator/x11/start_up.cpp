// The display's failures are told on standard error alone, with exit status 1: without a
// display no message window could show them anyway.
#include "x11/start_up.h"

#include <unistd.h>

#include <cstdio>

#include "face/look.h"
#include "settings/settings_file.h"
#include "x11/message_window.h"
#include "x11/screen_layout.h"
#include "xlib/x_errors.h"
#include "xlib/x_queries.h"

namespace vitrino::x11 {

std::optional<std::string> X11StartUp::environment(std::string_view name) { return process_environment(name); }

void X11StartUp::tell_user(const std::string& text, bool is_error) {
    if (!is_error) {
        std::fputs(text.c_str(), stdout);
        return;
    }
    std::fputs(text.c_str(), stderr);
    // Started from a desktop menu, no terminal shows standard error: a calculator that
    // silently does not appear would leave its user guessing.
    if (!isatty(STDERR_FILENO)) show_message(text);
}

std::optional<int> X11StartUp::connect(const Settings& settings) {
    const char* name = XDisplayName(nullptr);
    display_.reset(XOpenDisplay(nullptr));
    if (!display_) {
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
    if (!xlib::has_input_shapes(display_.get())) {
        std::fprintf(stderr,
                     "vitrino: the X server at \"%s\" lacks the SHAPE extension 1.1 (input shapes), which "
                     "the see-through window needs\n",
                     DisplayString(display_.get()));
        return 1;
    }
    xinput_ = xlib::xinput22_opcode(display_.get());
    if (!xinput_ && settings.typing) {
        std::fprintf(stderr,
                     "vitrino: the X server at \"%s\" lacks XInput 2.2, which typing into the calculator "
                     "while another window has the focus needs\n",
                     DisplayString(display_.get()));
        return 1;
    }
    return std::nullopt;
}

bool X11StartUp::claim_instance() {
    claim_ = InstanceClaim::claim(display_.get(), Atoms::intern(display_.get()));
    if (!claim_) {
        std::printf(
            "vitrino: a calculator is running on this screen already and was brought to the front "
            "(--new-instance starts another)\n");
    }
    return claim_.has_value();
}

Session X11StartUp::session() {
    xlib::report_x_errors(display_.get());
    end_on_signals();
    return {.xwayland = xlib::is_xwayland(display_.get())};
}

double X11StartUp::desktop_scale() { return scale_of_dpi(xlib::xft_dpi(display_.get())); }

ScreenLayout X11StartUp::screen_layout() { return x11::screen_layout(display_.get()); }

ScreenPoint X11StartUp::pointer() {
    return screen_point(xlib::root_pointer(display_.get(), DefaultRootWindow(display_.get())));
}

LoopBody* X11StartUp::open(const Settings& settings, const Session& session, const Opening& opening,
                           WindowPlace place) {
    shell_ = std::make_unique<Shell>(display_.get(), xinput_, settings, session, opening.corner.value_or(ScreenPoint{}),
                                     std::move(place));
    shell_->load();
    waiting_ = std::make_unique<ConnectionWaiting>(display_.get(), *shell_);
    sources_.assign(1, shell_.get());
    if (ExtraSource* accessibility = shell_->accessibility_source()) sources_.push_back(accessibility);
    return shell_.get();
}

}  // namespace vitrino::x11
