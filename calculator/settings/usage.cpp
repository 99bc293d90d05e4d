// --help, written from the option table, and --version.
#include "settings/usage.h"

#include <algorithm>

#include "settings/options.h"

namespace vitrino {
namespace {

// The option as a user types it: "--dwell SECONDS", "-h, --help".
std::string synopsis(const Option& option) {
    // With a short name this gives "-h, --help"; a row without a placeholder, such as
    // new-instance, gives just "--new-instance".
    std::string text;
    if (option.short_name != 0) text = std::string("-") + option.short_name + ", ";
    text += "--" + std::string(option.name);
    if (!option.placeholder.empty()) text += " " + std::string(option.placeholder);
    return text;
}

std::string_view file_location(DefaultFile default_file) {
    switch (default_file) {
        case DefaultFile::none: return "Settings are read only from a file given with --config,";
        case DefaultFile::xdg: return "Settings file: $XDG_CONFIG_HOME/vitrino/vitrino.conf (~/.config if unset),";
        case DefaultFile::appdata: return "Settings file: %APPDATA%\\Vitrino\\vitrino.ini,";
    }
    return {};
}

}  // namespace

std::string usage_text(std::string_view program, DefaultFile default_file, const UsageInput& input) {
    // The meanings start in one column, except after a synopsis too long for it, which would
    // push every line past 80 columns.
    constexpr std::size_t widest_aligned = 20;
    // Synopses of up to 20 characters set the column. In this table the widest of those is 20
    // ("--title-dwell on|off"), so meanings start at column 24. Longer ones, such as
    // "--clear-dwell SECONDS" at 21, are left out of the width.
    std::size_t width = 0;
    for (const Option& option : options()) {
        const std::size_t size = synopsis(option).size();
        if (size <= widest_aligned) width = std::max(width, size);
    }
    const std::string indent(2 + width + 2, ' ');

    std::string text = "Usage: " + std::string(program) + " [OPTION]...";
    if (!input.operand.empty()) text += " " + std::string(input.operand);
    text += "\n";
    text += input.description;
    text += "\n";
    for (const Option& option : options()) {
        const std::string left = synopsis(option);
        // A synopsis shorter than the width is padded out to the column: "--dwell SECONDS" (15)
        // gets 7 spaces. One at or past the width gets just two spaces.
        const std::size_t gap = left.size() < width ? width + 2 - left.size() : 2;
        text += "  " + left + std::string(gap, ' ') + std::string(option.meaning) + "\n";
        // The note joins the range and the default, as in "(0.1 to 10; default 0.8)". Clear-dwell
        // shows only its range, and a row with neither, such as help, gets no note line.
        std::string note = std::string(option.range);
        if (!option.default_text.empty())
            note += (note.empty() ? "" : "; ") + ("default " + std::string(option.default_text));
        if (!note.empty()) text += indent + "(" + note + ")\n";
    }
    text += "\n";
    text += file_location(default_file);
    text += "\nwith lines \"name = value\" (names as above, without \"--\") and \"#\" comment lines.\n";
    text += "Options given on the command line win over the file.\n";
    return text;
}

// VITRINO_VERSION has to expand to a string literal, since it is joined to " " and "\n" by
// adjacent-literal concatenation.
std::string version_text(std::string_view program) { return std::string(program) + " " VITRINO_VERSION "\n"; }

}  // namespace vitrino
