// vitrino.exe: the see-through calculator that is operated by hovering. Start reading here:
// Main creates the main window, lets the engine load it, and runs the polling loop below,
// whose passes (All_vitrino::polling_pass) dispatch the window messages and run the ticks
// until the program ends.
#include <windows.h>

#include <optional>

#include "placement/place_request.h"
#include "settings/load_settings.h"
#include "win32/main_window.h"
#include "win32/screen_layout.h"
#include "win32/single_instance.h"
#include "win32/start_up.h"
#include "win32/waiting.h"

namespace vitrino::win32 {
namespace {

// The program's only message loop: a pass at each tick of the schedule, messages as they
// come in between. The first paint comes with the window's first WM_PAINT; after that only
// what changed is repainted. It ends when "X" or a close request ends the program.
void polling_loop(MainWindow& window, const Settings& settings) {
    // Classic mode polls the keys' state, which no wait would see change: their raw input
    // wakes it. Typed mode reads the keyboard's raw input, registered for it already.
    const RawInputSelection raw_input(window.handle(), settings.typing && settings.keys == KeyReading::classic, true);
    Waiting waiting([&window] {
        if (!window.dispatch_messages()) return false;
        window.show_changes();
        return true;
    });
    TickSchedule schedule(TickSchedule::Clock::now());
    for (;;) {
        if (!waiting.sleep_until(schedule.next_due())) return;
        schedule.ticked(TickSchedule::Clock::now());
        if (!window.engine().polling_pass()) return;
        window.show_changes();
        // Without the mouse's raw input nothing would wake the calculator when the pointer
        // comes: it polls on. After a wait the grid starts again, and the tick that sees the
        // pointer arrive is the first of its dwell. A message that came since the last wait
        // may have come after the keyboard scan (a key pressed as the tick ran) or moved the
        // window under a still pointer: the next tick must see it before anything waits.
        const bool events_came = window.take_events_came();
        if (raw_input.motion() && !events_came && window.engine().idle() && waiting.wait_for_message(idle_poll)) {
            schedule.restart(TickSchedule::Clock::now());
        }
    }
}

// Where the settings ask, else where the system places new windows.
Opening opening(const SettingsOutcome& outcome, double scale) {
    POINT pointer{};
    GetCursorPos(&pointer);
    return choose_opening(place_request(outcome), screen_layout(), {pointer.x, pointer.y}, main_window_shape(scale),
                          DefaultPlace::window_system);
}

// --scale auto is the classic size at the screen's density: the face is drawn at --scale x
// the monitor's dots per inch / 96 whatever the option, which is what the desktop asks for.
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
    polling_loop(window, settings);
    return 0;
}

}  // namespace
}  // namespace vitrino::win32

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) { return vitrino::win32::Main(instance); }
