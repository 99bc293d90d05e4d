// Reading the settings in their order: command line, file, command line over the file.
#include "settings/load_settings.h"

#include "settings/command_line.h"
#include "settings/usage.h"

namespace vitrino {

SettingsOutcome load_settings(std::string_view program, std::span<const std::string> args, DefaultFile default_file,
                              const EnvironmentLookup& environment, const UsageInput& input) {
    using Next = SettingsOutcome::Next;
    // Every error ends with a line end, as SettingsOutcome::text requires.
    const auto fail = [](const std::string& error) { return SettingsOutcome{Next::fail, {}, error + "\n"}; };

    // A first pass into fresh settings finds help, version and --config before any file is read. A
    // bad argument stops everything here.
    Settings asked;
    if (auto error = apply_command_line(program, args, asked)) return fail(*error);
    if (asked.help) return {Next::print_and_exit, {}, usage_text(program, default_file, input)};
    if (asked.version) return {Next::print_and_exit, {}, version_text(program)};

    Settings settings;
    const bool given = !asked.config_file.empty();
    const std::string path = given ? asked.config_file : default_settings_path(default_file, environment);
    if (!path.empty()) {
        // given makes a missing --config file an error, while a missing default file is passed
        // over.
        if (auto error = apply_settings_file(program, path, given, settings)) return fail(*error);
    }
    // Read once already, so it cannot fail now.
    apply_command_line(program, args, settings);
    SettingsOutcome outcome{Next::run, settings, {}};
    outcome.settings_file = path;
    outcome.command_line = asked;
    return outcome;
}

}  // namespace vitrino
