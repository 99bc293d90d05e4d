// The program's start-up, the same for every back end: the settings (with --help, --version
// and a bad option answered before any window), the window system's checks, the single
// instance, the session, where the window opens, the windows, and the run loop.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/loop_body.h"
#include "base/session.h"
#include "loop/waiting.h"
#include "placement/opening.h"
#include "placement/window_place.h"
#include "settings/settings.h"

namespace vitrino {

// What each step of the start-up asks of the window system, in the order it asks.
class StartUp {
public:
    // The command line's arguments after the program's name, in UTF-8, and an environment
    // variable's value, if it is set.
    virtual std::vector<std::string> arguments() = 0;
    virtual std::optional<std::string> environment(std::string_view name) = 0;
    // Shows the text where the user who started the program sees it: what --help or
    // --version print, or why the program cannot run.
    virtual void tell_user(const std::string& text, bool is_error) = 0;
    // Reaches the window system and checks that it can do what the settings need; where it
    // cannot, says why and gives the exit status.
    virtual std::optional<int> connect(const Settings& settings) = 0;
    // Claims the screen for this calculator. False where one runs there already: it has been
    // asked to come forward, and this one ends.
    virtual bool claim_instance() = 0;
    // What the program found out about the session, and the scale the desktop asks of its
    // fonts (1 for the classic size), for --scale auto.
    virtual Session session() = 0;
    virtual double desktop_scale() = 0;
    // What the choice of the opening place takes: the monitors, the pointer, the main
    // window's outer size and title bar at a scale, and where it goes when nothing asks.
    virtual ScreenLayout screen_layout() = 0;
    virtual ScreenPoint pointer() = 0;
    virtual WindowShape window_shape(double scale) = 0;
    virtual DefaultPlace default_place() const = 0;
    // Opens the windows with the engine in them, loads it and paints the face: what the loop
    // drives. Nothing where the windows could not be made.
    virtual LoopBody* open(const Settings& settings, const Session& session, const Opening& opening,
                           WindowPlace place) = 0;
    // How the loop waits, and the sources it waits on besides, once the windows are open.
    virtual Waiting& waiting() = 0;
    virtual std::span<ExtraSource* const> sources() { return {}; }

protected:
    ~StartUp() = default;
};

// Runs the program named `program` from its start to its end; gives the exit status.
int run_program(std::string_view program, StartUp& system);

}  // namespace vitrino
