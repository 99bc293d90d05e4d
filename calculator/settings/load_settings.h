// The one entry point a program calls with its command line before it opens any window:
// it reads the command line, then the settings file, then lays the command line over it,
// and says whether to run, to print help or version, or to stop on an error.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "settings/settings.h"
#include "settings/settings_file.h"
#include "settings/usage.h"

namespace vitrino {

struct SettingsOutcome {
    enum class Next {
        run,             // run with `settings`
        print_and_exit,  // write `text` (--help, --version) to standard output, exit 0
        fail,            // write `text`, one line, to standard error, exit 2
    };
    Next next = Next::run;
    Settings settings;
    std::string text;  // ends with a line end
    // For a run: the settings file read, or the default one where it would be ("" when the
    // environment gives none), beside which the calculator keeps what it remembers; and what
    // the command line asked by itself, which wins over what the calculator remembers.
    std::string settings_file = {};
    Settings command_line = {};

    int exit_status() const { return next == Next::fail ? 2 : 0; }
};

// `program` names the program in messages and --version ("vitrino", "vitrino-replay"); `args`
// are the arguments after its name. Errors on the command line come first, then --help and
// --version (help wins over version), then the file: the one given with --config, which must
// exist, or else the default file, which may be missing.
// `input` is handed to --help (usage.h).
SettingsOutcome load_settings(std::string_view program, std::span<const std::string> args, DefaultFile default_file,
                              const EnvironmentLookup& environment, const UsageInput& input = {});

}  // namespace vitrino
