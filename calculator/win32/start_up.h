// What vitrino.exe needs from its surroundings before any window opens: its arguments and
// environment as UTF-8 for the settings, and a way to answer --help, --version or a bad
// option, although a GUI program has no console of its own.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vitrino::win32 {

// The command line's arguments after the program's name, in UTF-8.
std::vector<std::string> command_line_arguments();

// An environment variable in UTF-8, if it is set.
std::optional<std::string> environment_variable(std::string_view name);

// Shows the text where the user who started the program sees it: on the standard output or
// error it was given (a pipe, a file, a console), else on the console of the program that
// started it, else in a window of its own that a dwell on its "OK" dismisses.
void tell_user(const std::string& text, bool is_error);

}  // namespace vitrino::win32
