// The table of options. The command line, the settings file and --help all walk the same
// rows, so they cannot disagree; adding an option is one row in options.cpp and its field in
// Settings. A row says how its value is read through one of a few reader kinds below.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "settings/settings.h"

namespace vitrino {

// A decimal number from min to max (whole numbers only when `whole`), which `store` converts
// into its field. `unit` names what the number counts in error messages: "seconds".
struct NumberValue {
    double min, max;
    bool whole = false;
    std::string_view unit;
    void (*store)(Settings&, double);
};

// One of a few words, compared exactly; `store` receives the word's index in `words`.
struct WordValue {
    std::span<const std::string_view> words;
    void (*store)(Settings&, std::size_t);
};

// A number as NumberValue reads it, or one of a few words in its place: "2" or "auto".
struct NumberOrWordValue {
    NumberValue number;
    WordValue word;
};

// A file's path, taken as it is.
struct PathValue {
    std::string Settings::*field;
};

// A window position, "+X+Y" with X11's edges (settings/geometry_option.h).
struct GeometryValue {
    std::optional<GeometryOption> Settings::*field;
};

// No value at all: giving the option sets its flag, as --help does.
struct NoValue {
    bool Settings::*field;
};

using ValueReader = std::variant<NumberValue, WordValue, NumberOrWordValue, PathValue, GeometryValue, NoValue>;

struct Option {
    std::string_view name;               // "dwell": --dwell on the command line, "dwell = ..." in a file
    char short_name = 0;                 // 'h' for -h; 0 for none
    std::string_view placeholder = {};   // the value as --help shows it: "SECONDS", "on|off"; "" for none
    std::string_view range = {};         // the numbers allowed, "0.1 to 10"; "" where the placeholder says it
    std::string_view default_text = {};  // as a user would write it, "0.8"; "" for none
    std::string_view meaning;            // one line for --help
    ValueReader reader;
    bool command_line_only = false;  // not a setting of the file: config, help, version
};

std::span<const Option> options();

// The row of --NAME or -C, or nullptr.
const Option* find_option(std::string_view name);
const Option* find_short_option(char short_name);

bool takes_value(const Option& option);

// Reads one value of the option into settings; no text means the option came without one.
// A bad value leaves settings as they were and gives what is wrong and what is allowed:
// "'abc' is not a number; give seconds from 0.1 to 10".
std::optional<std::string> read_value(const Option& option, std::optional<std::string_view> text, Settings& settings);

// The text in single quotes for a message: control characters shown as '?', and cut after
// `limit` bytes with "..." so that a runaway line cannot flood the terminal.
std::string quoted(std::string_view text, std::size_t limit = 64);

}  // namespace vitrino
