// What the native calculator's start-up asks of X: its arguments, standard error (or a
// message window where no terminal shows it), the display and its extensions, the claim on
// the screen, the session's facts, and the shell with its windows.
#pragma once

#include <X11/Xlib.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "start_up/start_up.h"
#include "x11/platform.h"
#include "x11/single_instance.h"
#include "x11/waiting.h"
#include "xlib/x_owners.h"

namespace vitrino::x11 {

class X11StartUp final : public StartUp {
public:
    X11StartUp(int argc, char** argv) : args_(argv + (argc > 0 ? 1 : 0), argv + argc) {}

    std::vector<std::string> arguments() override { return args_; }
    std::optional<std::string> environment(std::string_view name) override;
    // Standard output, or standard error and, where it reaches no terminal, a message window.
    void tell_user(const std::string& text, bool is_error) override;
    // Opens the display; the SHAPE extension 1.1 and, unless typing is off, XInput 2.2.
    std::optional<int> connect(const Settings& settings) override;
    // Says so on standard output where another calculator holds the screen.
    bool claim_instance() override;
    // From here on X errors are reported rather than fatal, and SIGINT, SIGTERM and SIGHUP
    // end the program as "X" does.
    Session session() override;
    // By Xft.dpi; the classic size where the desktop says nothing.
    double desktop_scale() override;
    ScreenLayout screen_layout() override;
    ScreenPoint pointer() override;
    WindowShape window_shape(double scale) override { return classic_window_shape(scale); }
    // X leaves the place to the program: on the pointer's monitor, clear of the pointer.
    DefaultPlace default_place() const override { return DefaultPlace::clear_of_pointer; }
    LoopBody* open(const Settings& settings, const Session& session, const Opening& opening,
                   WindowPlace place) override;
    Waiting& waiting() override { return *waiting_; }
    std::span<ExtraSource* const> sources() override { return sources_; }

private:
    std::vector<std::string> args_;
    xlib::DisplayConnection display_;
    std::optional<int> xinput_;
    std::optional<InstanceClaim> claim_;
    std::unique_ptr<Shell> shell_;
    std::unique_ptr<ConnectionWaiting> waiting_;
    std::vector<ExtraSource*> sources_;  // the shell's, then the accessibility's where it started
};

}  // namespace vitrino::x11
