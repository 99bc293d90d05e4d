// The settings file: lines "name = value" with the options' names, blanks around either side,
// whole-line "#" comments and blank lines; CRLF line ends and a leading UTF-8 byte order mark
// are tolerated. A "#" after a value is part of the value, not a comment.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "settings/settings.h"

namespace vitrino {

// Where a program looks for its settings file when no --config names one.
enum class DefaultFile {
    none,     // nowhere: vitrino-replay reads only a file given with --config
    xdg,      // $XDG_CONFIG_HOME/vitrino/vitrino.conf, else ~/.config/vitrino/vitrino.conf
    appdata,  // %APPDATA%\Vitrino\vitrino.ini
};

#ifdef _WIN32
constexpr DefaultFile native_default_file = DefaultFile::appdata;
#else
constexpr DefaultFile native_default_file = DefaultFile::xdg;
#endif

// The value of an environment variable, if it is set. Passed in, so that tests can give any.
using EnvironmentLookup = std::function<std::optional<std::string>(std::string_view name)>;

// This process's own environment.
std::optional<std::string> process_environment(std::string_view name);

// The default file's path, or "" when the environment gives none (no HOME, no APPDATA).
std::string default_settings_path(DefaultFile rule, const EnvironmentLookup& environment);

// Applies the text of a settings file over settings. The first bad line stops it with one
// line naming the file and the line: "vitrino: /home/u/.config/vitrino/vitrino.conf:3: ...".
std::optional<std::string> apply_settings_text(std::string_view program, std::string_view file_name,
                                               std::string_view text, Settings& settings);

// Reads the file at path and applies it. A file that does not exist is an error only when
// must_exist; one that exists but cannot be read always is.
std::optional<std::string> apply_settings_file(std::string_view program, const std::string& path, bool must_exist,
                                               Settings& settings);

}  // namespace vitrino
