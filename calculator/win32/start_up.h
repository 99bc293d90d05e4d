// What vitrino.exe's start-up asks of Windows: its arguments and environment as UTF-8 for the
// settings, a way to answer --help, --version or a bad option although a GUI program has no
// console of its own, the claim on the desktop, and the main window with its waiting.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "start_up/start_up.h"
#include "win32/main_window.h"
#include "win32/single_instance.h"
#include "win32/waiting.h"

namespace vitrino::win32 {

// The command line's arguments after the program's name, in UTF-8.
std::vector<std::string> command_line_arguments();

// An environment variable in UTF-8, if it is set.
std::optional<std::string> environment_variable(std::string_view name);

// Shows the text where the user who started the program sees it: on the standard output or
// error it was given (a pipe, a file, a console), else on the console of the program that
// started it, else in a window of its own that a dwell on its "OK" dismisses.
void tell_user(const std::string& text, bool is_error);

// What the run loop drives: a pass of the engine, and the repaint of what it changed. The
// first paint comes with the window's first WM_PAINT.
class CalculatorBody final : public LoopBody {
public:
    explicit CalculatorBody(MainWindow& window) : window_(window) {}
    bool pass() override;
    bool idle() const override { return window_.engine().idle(); }
    std::optional<ScreenPoint> pointer_seen() const override { return window_.engine().pointer_seen(); }

private:
    MainWindow& window_;
};

class Win32StartUp final : public StartUp {
public:
    explicit Win32StartUp(HINSTANCE instance) : instance_(instance) {}

    std::vector<std::string> arguments() override { return command_line_arguments(); }
    std::optional<std::string> environment(std::string_view name) override { return environment_variable(name); }
    void tell_user(const std::string& text, bool is_error) override { win32::tell_user(text, is_error); }
    // Nothing to reach: the window system is the program's own.
    std::optional<int> connect(const Settings&) override { return std::nullopt; }
    // Asks the running calculator to come forward, silently, where there is one.
    bool claim_instance() override;
    Session session() override { return {}; }
    // The classic size at the screen's density: the face is drawn at --scale x the monitor's
    // dots per inch / 96 whatever the option, which is what the desktop asks for.
    double desktop_scale() override { return 1; }
    // Where the system places new windows, unless the settings ask for a place.
    DefaultPlace default_place() const override { return DefaultPlace::window_system; }
    ScreenLayout screen_layout() override;
    WindowShape window_shape(double scale) override { return main_window_shape(scale); }
    ScreenPoint pointer() override;
    Waiting& waiting() override { return *waiting_; }
    LoopBody* open(const Settings& settings, const Session& session, const Opening& opening,
                   WindowPlace place) override;

private:
    HINSTANCE instance_;
    std::optional<InstanceClaim> claim_;
    // Declared in the order they are made, so that each goes before what it uses.
    std::unique_ptr<MainWindow> window_;
    std::unique_ptr<MessageWaiting> waiting_;
    std::unique_ptr<CalculatorBody> body_;
};

}  // namespace vitrino::win32
