// vitrino.exe: the see-through calculator that is operated by hovering. Start reading here:
// Main creates the main window, lets the engine load it, and runs the polling loop below,
// whose passes (All_vitrino::polling_pass) dispatch the window messages and run the ticks
// until the program ends.
#include <windows.h>

#include <optional>

#include "loop/run_loop.h"
#include "placement/place_request.h"
#include "settings/load_settings.h"
#include "win32/main_window.h"
#include "win32/screen_layout.h"
#include "win32/single_instance.h"
#include "win32/start_up.h"
#include "win32/waiting.h"

namespace vitrino::win32 {
namespace {

// What the run loop drives: a pass of the engine, and the repaint of what it changed. The
// first paint comes with the window's first WM_PAINT.
class CalculatorBody final : public LoopBody {
public:
    explicit CalculatorBody(MainWindow& window) : window_(window) {}
    bool pass() override {
        if (!window_.engine().polling_pass()) return false;
        window_.show_changes();
        return true;
    }
    bool idle() const override { return window_.engine().idle(); }

private:
    MainWindow& window_;
};

// Where the settings ask, else where the system places new windows.
Opening opening(const SettingsOutcome& outcome, double scale) {
    POINT pointer{};
    GetCursorPos(&pointer);
    return choose_opening(place_request(outcome), screen_layout(), {pointer.x, pointer.y}, main_window_shape(scale),
                          DefaultPlace::window_system);
}

// --scale auto is the classic size: the program is not DPI-aware, so Windows already shows
// it enlarged on a screen set to a higher density.
Settings with_desktop_scale(Settings settings) {
    settings.scale = settings.scale.for_desktop(1);
    return settings;
}

int Main(HINSTANCE instance) {
    const SettingsOutcome outcome =
        load_settings("vitrino", command_line_arguments(), native_default_file, environment_variable);
    if (outcome.next != SettingsOutcome::Next::run) {
        tell_user(outcome.text, outcome.next == SettingsOutcome::Next::fail);
        return outcome.exit_status();
    }
    std::optional<InstanceClaim> claim;
    if (!outcome.settings.new_instance) {
        claim = InstanceClaim::claim();
        if (!claim) return 0;
    }
    const Settings settings = with_desktop_scale(outcome.settings);
    const Opening place = opening(outcome, settings.scale.factor);
    MainWindow window(instance, settings, place.corner, {position_file_of(outcome)});
    if (!window.handle()) return 1;
    window.engine().load();
    // Classic mode polls the keys' state, which no wait would see change: their raw input
    // wakes it. Typed mode reads the keyboard's raw input, registered for it already.
    MessageWaiting waiting(window, settings.typing && settings.keys == KeyReading::classic);
    CalculatorBody body(window);
    run_loop(body, waiting);
    return 0;
}

}  // namespace
}  // namespace vitrino::win32

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) { return vitrino::win32::Main(instance); }
