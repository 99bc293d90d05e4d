// vitrino.exe: the see-through calculator that is operated by hovering. Start reading here:
// Main creates the main window, lets the engine load it, and runs the polling loop below,
// whose passes (All_vitrino::polling_pass) dispatch the window messages and run the ticks
// until the program ends.
#include <windows.h>

#include <chrono>
#include <optional>

#include "placement/place_request.h"
#include "settings/load_settings.h"
#include "win32/main_window.h"
#include "win32/screen_layout.h"
#include "win32/single_instance.h"
#include "win32/start_up.h"
#include "winapi/waitable_timer.h"

namespace vitrino::win32 {
namespace {

// Until the tick is due: window messages and raw input are handled the moment they come, and
// what they changed is shown. False once the program is ending.
bool wait_for_tick(MainWindow& window, winapi::WaitableTimer& timer, TickSchedule::TimePoint due) {
    const auto delay = due - TickSchedule::Clock::now();
    if (delay <= delay.zero()) return true;  // the pass handles the messages waiting now
    if (!timer.signal_after(delay)) {
        Sleep(static_cast<DWORD>(std::chrono::ceil<std::chrono::milliseconds>(delay).count()));
        return true;
    }
    const HANDLE handle = timer.get();
    for (;;) {
        const DWORD woke = MsgWaitForMultipleObjectsEx(1, &handle, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        // The timer, or a wait that failed: a tick rather than a spin.
        if (woke != WAIT_OBJECT_0 + 1) return true;
        if (!window.dispatch_messages()) return false;
        window.show_changes();
    }
}

// The program's only message loop: a pass at each tick of the schedule, messages as they
// come in between. The first paint comes with the window's first WM_PAINT; after that only
// what changed is repainted. It ends when "X" or a close request ends the program.
void polling_loop(MainWindow& window) {
    winapi::WaitableTimer timer;
    TickSchedule schedule(TickSchedule::Clock::now());
    for (;;) {
        if (!wait_for_tick(window, timer, schedule.next_due())) return;
        schedule.ticked(TickSchedule::Clock::now());
        if (!window.engine().polling_pass()) return;
        window.show_changes();
    }
}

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
    polling_loop(window);
    return 0;
}

}  // namespace
}  // namespace vitrino::win32

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) { return vitrino::win32::Main(instance); }
