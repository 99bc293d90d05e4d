// vitrino-replay: reproduces any hover and typing sequence without a window. It takes the
// calculator's options, so that every setting can be tried out here too; a settings file is
// read only when --config names one, so that what it prints does not depend on who runs it.
#include <iostream>
#include <string>
#include <vector>

#include "replay/script.h"
#include "settings/load_settings.h"

namespace {

constexpr vitrino::UsageInput script_input{
    "< SCRIPT",
    "Runs the replay SCRIPT from standard input on the calculator, without a window,\n"
    "and prints \"display=TEXT lit=CODE\" after each command: type TEXT, hover CODE\n"
    "TICKS, point H V TICKS, pointer unknown TICKS, caps on|off, title ITEM TICKS,\n"
    "help-close TICKS, help-over CODE, minimise, restore or second-start.\n"};

}  // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const vitrino::SettingsOutcome outcome = vitrino::load_settings("vitrino-replay", args, vitrino::DefaultFile::none,
                                                                    vitrino::process_environment, script_input);
    switch (outcome.next) {
        case vitrino::SettingsOutcome::Next::run: break;
        case vitrino::SettingsOutcome::Next::print_and_exit: std::cout << outcome.text; return outcome.exit_status();
        case vitrino::SettingsOutcome::Next::fail: std::cerr << outcome.text; return outcome.exit_status();
    }
    return vitrino::run_replay(std::cin, std::cout, std::cerr, outcome.settings);
}
