// Exit statuses: those of the settings (0 after --help and --version, 2 for a bad option or
// settings line), the window system's own where it cannot serve, 0 after a second start has
// brought the running calculator forward, 1 where no window could be made.
#include "start_up/start_up.h"

#include "loop/run_loop.h"
#include "placement/place_request.h"
#include "settings/load_settings.h"

namespace vitrino {

int run_program(std::string_view program, StartUp& system) {
    const std::vector<std::string> args = system.arguments();
    const SettingsOutcome outcome = load_settings(
        program, args, native_default_file, [&system](std::string_view name) { return system.environment(name); });
    if (outcome.next != SettingsOutcome::Next::run) {
        system.tell_user(outcome.text, outcome.next == SettingsOutcome::Next::fail);
        return outcome.exit_status();
    }
    if (const std::optional<int> failed = system.connect(outcome.settings)) return *failed;
    if (!outcome.settings.new_instance && !system.claim_instance()) return 0;

    const Session session = system.session();
    Settings settings = outcome.settings;
    settings.scale = settings.scale.for_desktop(system.desktop_scale());
    settings = settings.for_session(session);
    const Opening opening = choose_opening(place_request(outcome), system.screen_layout(), system.pointer(),
                                           system.window_shape(settings.scale.factor), system.default_place());
    LoopBody* const body = system.open(settings, session, opening, {position_file_of(outcome)});
    if (!body) return 1;
    run_loop(*body, system.waiting(), system.sources());
    return 0;
}

}  // namespace vitrino
