// The texts of --help and --version. The help is written from the option table, so it names
// every option with its value, range, default and meaning, in lines under 80 columns.
#pragma once

#include <string>
#include <string_view>

#include "settings/settings_file.h"

namespace vitrino {

// The usage of the program, ending with where its settings file lies and how it reads.
// `input`, when given, says what the program reads besides its options, as the usage line's
// end and in the lines below it: vitrino-replay's script on standard input.
struct UsageInput {
    std::string_view operand;      // "< SCRIPT"
    std::string_view description;  // lines ending with a line end
};
std::string usage_text(std::string_view program, DefaultFile default_file, const UsageInput& input = {});

// "vitrino 1.0.0", with a line end.
std::string version_text(std::string_view program);

}  // namespace vitrino
