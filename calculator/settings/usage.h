// The texts of --help and --version. The help is written from the option table, so it names
// every option with its value, range, default and meaning, in lines under 80 columns.
#pragma once

#include <string>
#include <string_view>

#include "settings/settings_file.h"

namespace vitrino {

// The usage of the program, ending with where its settings file lies and how it reads.
std::string usage_text(std::string_view program, DefaultFile default_file);

// "vitrino 1.0.0", with a line end.
std::string version_text(std::string_view program);

}  // namespace vitrino
