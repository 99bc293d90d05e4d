// Reads the command line GNU style: --name VALUE, --name=VALUE, and -h for --help. Every
// argument must be an option or an option's value; an option given twice keeps its last value.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "settings/settings.h"

namespace vitrino {

// Applies the arguments (those after the program's name) over settings. The first bad one
// stops it with one line naming it: "vitrino: --dwell: '0' is out of range; give seconds from
// 0.1 to 10".
std::optional<std::string> apply_command_line(std::string_view program, std::span<const std::string> args,
                                              Settings& settings);

}  // namespace vitrino
