// The settings: command lines and settings files to the settings they give or the one-line
// error they stop on, the order of the two, the default file's place, and --help.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <random>
#include <regex>
#include <sstream>
#include <vector>

#include "numbers/number_text.h"
#include "settings/file_names.h"
#include "settings/load_settings.h"
#include "settings/options.h"

namespace vitrino {

// gtest looks this overload up by argument-dependent lookup in Settings' namespace, so it must sit
// in vitrino and not in the anonymous namespace below. Failed EXPECT_EQ on Settings then prints
// fields instead of raw bytes. Geometry prints as "x,y" with R after x when counted from the right
// and B after y when counted from the bottom, e.g. "0R,20". Scale adds " (auto)" when taken from
// the desktop.
void PrintTo(const Settings& s, std::ostream* out) {
    *out << "{dwell_ticks=" << s.dwell_ticks << " tolerance_pixels=" << s.tolerance_pixels << " repeat=" << s.repeat
         << " title_dwell=" << s.title_dwell << " progress=" << s.progress << " typing=" << s.typing
         << " keys=" << (s.keys == KeyReading::typed ? "typed" : "classic") << " slip_ticks=" << s.slip_ticks
         << " clear_dwell_ticks=" << s.clear_dwell_ticks << " geometry="
         << (s.geometry ? std::to_string(s.geometry->x) + (s.geometry->from_right ? "R," : ",") +
                              std::to_string(s.geometry->y) + (s.geometry->from_bottom ? "B" : "")
                        : "none")
         << " remember_position=" << s.remember_position << " scale=" << s.scale.factor
         << (s.scale.from_desktop ? " (auto)" : "") << " outline=" << static_cast<int>(s.outline)
         << " sound=" << s.sound << " accessibility=" << s.accessibility << " config_file=" << s.config_file << "}";
}

namespace {

using Args = std::vector<std::string>;
using Change = void (*)(Settings&);

// The map is captured by value, so the lookup outlives the caller's map. A name missing from the
// map gives nullopt while a name mapped to "" gives an empty string; the default-path cases rely
// on telling these two apart.
EnvironmentLookup environment(std::map<std::string, std::string> variables) {
    return [variables](std::string_view name) -> std::optional<std::string> {
        const auto found = variables.find(std::string(name));
        if (found == variables.end()) return std::nullopt;
        return found->second;
    };
}

// Defaults keep each test away from the real user's files and environment: no default file and an
// empty environment unless a test passes them. The program name "vitrino" is what every expected
// message begins with and what "see vitrino --help" names.
SettingsOutcome load(const Args& args, DefaultFile default_file = DefaultFile::none,
                     const EnvironmentLookup& env = environment({})) {
    return load_settings("vitrino", args, default_file, env);
}

// The expected outcome of a case: default Settings with the case's change applied; a null change
// means the defaults themselves are expected.
Settings changed(Change change) {
    Settings s;
    if (change) change(s);
    return s;
}

TEST(CommandLine, GivesSettings) {
    const struct {
        Args args;
        Change change;
    } cases[] = {
        {{}, nullptr},
        {{"--dwell", "0.8"}, nullptr},
        {{"--dwell=0.1"}, [](Settings& s) { s.dwell_ticks = 2; }},
        {{"--dwell", "10"}, [](Settings& s) { s.dwell_ticks = 200; }},
        {{"--dwell", ".5"}, [](Settings& s) { s.dwell_ticks = 10; }},
        {{"--dwell", "1."}, [](Settings& s) { s.dwell_ticks = 20; }},
        {{"--dwell", "+2"}, [](Settings& s) { s.dwell_ticks = 40; }},
        {{"--dwell", "0.12"}, [](Settings& s) { s.dwell_ticks = 2; }},
        {{"--dwell", "0.125"}, [](Settings& s) { s.dwell_ticks = 3; }},  // halves round up
        {{"--dwell", "0.175"}, [](Settings& s) { s.dwell_ticks = 4; }},
        {{"--dwell", "0.825"}, [](Settings& s) { s.dwell_ticks = 17; }},
        {{"--dwell", "1,2"}, [](Settings& s) { s.dwell_ticks = 24; }},  // a decimal comma
        {{"--dwell=,5"}, [](Settings& s) { s.dwell_ticks = 10; }},
        {{"--tolerance", "50"}, [](Settings& s) { s.tolerance_pixels = 50; }},
        {{"--tolerance=3.0"}, [](Settings& s) { s.tolerance_pixels = 3; }},
        {{"--tolerance", "-0"}, nullptr},
        {{"--repeat", "off"}, [](Settings& s) { s.repeat = false; }},
        {{"--title-dwell=on"}, [](Settings& s) { s.title_dwell = true; }},
        {{"--progress", "on"}, [](Settings& s) { s.progress = true; }},
        {{"--typing", "off"}, [](Settings& s) { s.typing = false; }},
        {{"--typing", "off", "--typing", "on"}, nullptr},  // the last one wins
        {{"--keys", "typed"}, [](Settings& s) { s.keys = KeyReading::typed; }},
        {{"--keys=classic"}, nullptr},
        {{"--slip", "0.75"}, [](Settings& s) { s.slip_ticks = 15; }},
        {{"--slip", "2"}, [](Settings& s) { s.slip_ticks = 40; }},
        {{"--slip", "0.02"}, nullptr},  // less than half a tick is none
        {{"--clear-dwell", "2"}, [](Settings& s) { s.clear_dwell_ticks = 40; }},
        {{"--clear-dwell=0,1"}, [](Settings& s) { s.clear_dwell_ticks = 2; }},
        {{"--geometry", "-0+20"},
         [](Settings& s) {
             // The fields run x, y, from_right, from_bottom: "-0+20" is x 0 counted from the right
             // edge and y 20 from the top.
             s.geometry = GeometryOption{0, 20, true, false};
         }},
        {{"--geometry=+-5-5"},
         [](Settings& s) {
             // "+-5" keeps the plus, so x is -5 counted from the left, while "-5" for y means 5
             // counted from the bottom.
             s.geometry = GeometryOption{-5, 5, false, true};
         }},
        {{"--remember-position", "on"}, [](Settings& s) { s.remember_position = true; }},
        {{"--scale", "2"}, [](Settings& s) { s.scale.factor = 2; }},
        {{"--scale=0.5"}, [](Settings& s) { s.scale.factor = 0.5; }},
        {{"--scale", "1.25"}, [](Settings& s) { s.scale.factor = 1.25; }},
        {{"--scale", "1,5"}, [](Settings& s) { s.scale.factor = 1.5; }},
        {{"--scale", "auto"}, [](Settings& s) { s.scale.from_desktop = true; }},
        {{"--scale", "auto", "--scale", "3"}, [](Settings& s) { s.scale.factor = 3; }},
        {{"--outline", "light"}, [](Settings& s) { s.outline = Outline::light; }},
        {{"--outline=halo"}, [](Settings& s) { s.outline = Outline::halo; }},
        {{"--sound", "on"}, [](Settings& s) { s.sound = true; }},
        {{"--sound=on", "--sound=off"}, [](Settings&) {}},
        {{"--accessibility", "off"}, [](Settings& s) { s.accessibility = false; }},
        {{"--dwell", "1", "--repeat=off", "--tolerance", "5", "--dwell=2"},
         [](Settings& s) { s.dwell_ticks = 40, s.repeat = false, s.tolerance_pixels = 5; }},
    };
    // ASSERT stops the loop at the first case that fails to run, and streams outcome.text so the
    // failure shows the error that stopped it.
    for (const auto& c : cases) {
        const SettingsOutcome outcome = load(c.args);
        ASSERT_EQ(outcome.next, SettingsOutcome::Next::run) << testing::PrintToString(c.args) << outcome.text;
        EXPECT_EQ(outcome.settings, changed(c.change)) << testing::PrintToString(c.args);
    }
}

// Each expected error is a fragment, so a case can check a message's start, its middle or its
// whole.
TEST(CommandLine, StopsOnTheFirstBadArgumentWithOneLineAndStatus2) {
    const struct {
        Args args;
        const char* error;
    } cases[] = {
        {{"--dwell", "0"}, "--dwell: '0' is out of range; give seconds from 0.1 to 10"},
        {{"--dwell", "10.01"}, "--dwell: '10.01' is out of range; give seconds from 0.1 to 10"},
        {{"--dwell", "1" + std::string(400, '0')}, "is out of range; give seconds from 0.1 to 10"},
        {{"--dwell", "abc"}, "--dwell: 'abc' is not a number; give seconds from 0.1 to 10"},
        {{"--dwell"}, "--dwell: no value; give seconds from 0.1 to 10"},
        {{"--dwell="}, "--dwell: no value; give seconds from 0.1 to 10"},
        {{"--dwell", "--repeat", "off"}, "--dwell: '--repeat' is not a number"},
        {{"--tolerance", "-1"}, "--tolerance: '-1' is out of range; give pixels from 0 to 50"},
        {{"--tolerance", "2.5"}, "--tolerance: '2.5' is not a whole number; give pixels from 0 to 50"},
        {{"--repeat", "maybe"}, "--repeat: 'maybe' is not allowed; give on or off"},
        {{"--repeat", "ON"}, "--repeat: 'ON' is not allowed; give on or off"},
        {{"--keys", "azerty"}, "--keys: 'azerty' is not allowed; give classic or typed"},
        {{"--slip", "2.01"}, "--slip: '2.01' is out of range; give seconds from 0 to 2"},
        {{"--slip", "-0.5"}, "--slip: '-0.5' is out of range; give seconds from 0 to 2"},
        {{"--clear-dwell", "0.05"}, "--clear-dwell: '0.05' is out of range; give seconds from 0.1 to 10"},
        {{"--clear-dwell", "11"}, "--clear-dwell: '11' is out of range; give seconds from 0.1 to 10"},
        {{"--scale", "0.4"}, "--scale: '0.4' is out of range; give a factor from 0.5 to 4 or auto"},
        {{"--scale", "4.01"}, "--scale: '4.01' is out of range; give a factor from 0.5 to 4 or auto"},
        {{"--scale", "Auto"}, "--scale: 'Auto' is not a number; give a factor from 0.5 to 4 or auto"},
        {{"--scale", "2x"}, "--scale: '2x' is not a number; give a factor from 0.5 to 4 or auto"},
        {{"--scale"}, "--scale: no value; give a factor from 0.5 to 4 or auto"},
        {{"--outline", "white"}, "--outline: 'white' is not allowed; give dark, light or halo"},
        {{"--config"}, "--config: no value; give a file name"},
        {{"--geometry", "372x435+0+0"},
         "--geometry: '372x435+0+0' is not a position; give +X+Y in pixels, with -X or -Y to count from the right or "
         "bottom edge"},
        {{"--geometry", "10,20"}, "--geometry: '10,20' is not a position"},
        {{"--geometry"}, "--geometry: no value; give +X+Y"},
        {{"--remember-position", "yes"}, "--remember-position: 'yes' is not allowed; give on or off"},
        {{"--help=yes"}, "--help: 'yes' given, but it takes no value; give --help alone"},
        {{"--dwel", "1"}, "unknown option '--dwel'; see vitrino --help"},
        {{"--dwel=1"}, "unknown option '--dwel'; see vitrino --help"},
        {{"-x"}, "unknown option '-x'; see vitrino --help"},
        {{"-hv"}, "unknown option '-hv'; see vitrino --help"},
        {{"--"}, "unknown option '--'; see vitrino --help"},
        {{"dwell"}, "unexpected argument 'dwell'; see vitrino --help"},
        {{"-"}, "unexpected argument '-'; see vitrino --help"},
        {{"--repeat", "off", "--dwell", "2", "0.5"}, "unexpected argument '0.5'"},
        {{"--help", "--dwell", "0"}, "--dwell: '0' is out of range"},  // errors come before help
    };
    // The first newline being the last character means there is exactly one newline and it ends
    // the text, so each error is a single line.
    for (const auto& c : cases) {
        const SettingsOutcome outcome = load(c.args);
        EXPECT_EQ(outcome.next, SettingsOutcome::Next::fail) << testing::PrintToString(c.args);
        EXPECT_EQ(outcome.exit_status(), 2);
        EXPECT_TRUE(outcome.text.starts_with("vitrino: ")) << outcome.text;
        EXPECT_NE(outcome.text.find(c.error), std::string::npos) << outcome.text;
        EXPECT_EQ(outcome.text.find('\n'), outcome.text.size() - 1) << outcome.text;
    }
}

// Each text must fail with the exact whole message. Spaces, units, exponents, hex, nan, inf,
// doubled signs or separators and a digit from another script are all refused.
TEST(CommandLine, ReadsNumbersStrictly) {
    for (const char* text : {" 1", "1 ",  "1s",  "0.8s", "1,5,0", "1.2,3", "1.2.3", ".",   ",",    "-",
                             "+",  "--1", "+-1", "0x1",  "1e1",   "1E-1",  "nan",   "inf", "-inf", "٣"}) {
        const SettingsOutcome outcome = load({"--dwell", text});
        // quoted comes from number_text.h, so the test builds the message with the same quoting
        // the reader uses.
        EXPECT_EQ(outcome.text,
                  "vitrino: --dwell: " + quoted(text) + " is not a number; give seconds from 0.1 to 10\n");
    }
}

// A 5000-character value must still give a short message.
TEST(CommandLine, QuotesRunawayValuesShortAndWithoutControlCharacters) {
    const std::string text = load({"--repeat", "\x1b[31m" + std::string(5000, 'x')}).text;
    EXPECT_LT(text.size(), 150u);
    // The escape character shows as '?', so no control character reaches the terminal.
    EXPECT_NE(text.find("'?[31mxxx"), std::string::npos) << text;
    // A cut value ends with "..." just before its closing quote.
    EXPECT_NE(text.find("x...'"), std::string::npos) << text;
    // A cut never splits a UTF-8 sequence.
    EXPECT_NE(load({"--repeat", std::string(63, 'x') + "é"}).text.find(std::string(63, 'x') + "...'"),
              std::string::npos);
}

// --help wins over --version in either order. It also wins before a missing --config file is
// opened, so arguments are checked before any file is read.
TEST(HelpAndVersion, PrintAndExit0BeforeAnyFileIsRead) {
    const std::string help = load({"--help"}).text;
    const struct {
        Args args;
        std::string text;
    } cases[] = {
        {{"-h"}, help},
        {{"--version", "--help"}, help},
        {{"--config", "/no/such/file", "--help"}, help},
        {{"--version"}, load({"--version"}).text},
    };
    for (const auto& c : cases) {
        const SettingsOutcome outcome = load(c.args);
        // Printing help or the version is a successful run: exit status 0 and no settings to run
        // with.
        EXPECT_EQ(outcome.next, SettingsOutcome::Next::print_and_exit);
        EXPECT_EQ(outcome.exit_status(), 0);
        EXPECT_EQ(outcome.text, c.text);
    }
    // The version text takes the program name passed to load_settings, followed by a three-part
    // number and a single newline.
    EXPECT_TRUE(
        std::regex_match(load_settings("vitrino-replay", Args{"--version"}, DefaultFile::none, environment({})).text,
                         std::regex("vitrino-replay [0-9]+\\.[0-9]+\\.[0-9]+\n")));
}

// Checked once per default-file rule, because the help text changes with where the default file
// lives.
TEST(HelpAndVersion, HelpNamesEveryOptionWithItsRangeAndDefaultInLinesUnder80Columns) {
    for (DefaultFile file : {DefaultFile::none, DefaultFile::xdg, DefaultFile::appdata}) {
        const std::string help = load({"--help"}, file).text;
        for (const Option& option : options()) {
            const std::string synopsis = "--" + std::string(option.name) +
                                         (option.placeholder.empty() ? "" : " " + std::string(option.placeholder));
            // The trailing space keeps a synopsis from matching the start of a longer one.
            const std::size_t at = help.find(synopsis + " ");
            ASSERT_NE(at, std::string::npos) << synopsis;
            // The meaning on the option's line, then its range and default on the next.
            const std::size_t line_end = help.find('\n', at);
            // If the synopsis is on the last line, line_end is npos and substr takes the whole
            // text, so the check still works.
            EXPECT_TRUE(help.substr(0, line_end).ends_with(option.meaning)) << synopsis;
            if (option.default_text.empty()) continue;
            // Takes the text between the option's line end and the following newline; the length
            // is the difference of the two positions minus the newline itself.
            const std::string next_line = help.substr(line_end + 1, help.find('\n', line_end + 1) - line_end - 1);
            EXPECT_NE(next_line.find(std::string(option.range)), std::string::npos) << next_line;
            EXPECT_TRUE(next_line.ends_with("default " + std::string(option.default_text) + ")")) << next_line;
        }
        std::istringstream lines(help);
        // Under 80 means at most 79 characters per line.
        for (std::string line; std::getline(lines, line);) EXPECT_LT(line.size(), 80u) << line;
    }
    // Each rule's help names its own default file, written in that platform's form.
    EXPECT_NE(load({"--help"}, DefaultFile::xdg).text.find("$XDG_CONFIG_HOME/vitrino/vitrino.conf"), std::string::npos);
    EXPECT_NE(load({"--help"}, DefaultFile::appdata).text.find("%APPDATA%\\Vitrino\\vitrino.ini"), std::string::npos);
}

// The table's texts must say what its readers do: the defaults read back as Settings' own,
// the ranges are the readers' bounds, and the placeholders list the readers' words.
TEST(OptionTable, TextsAgreeWithTheReaders) {
    // read_value returns nullopt on success. Reading the default text back must succeed and leave
    // Settings unchanged, which proves the shown default equals Settings' own.
    for (const Option& option : options()) {
        Settings s;
        if (!option.default_text.empty()) {
            EXPECT_EQ(read_value(option, option.default_text, s), std::nullopt) << option.name;
            EXPECT_EQ(s, Settings{}) << option.name;
        }
        // A number option's range text is exactly its min and max as number_to_text writes them.
        if (const auto* number = std::get_if<NumberValue>(&option.reader)) {
            EXPECT_EQ(option.range, number_to_text(number->min) + " to " + number_to_text(number->max));
        }
        // A word option's placeholder is its words joined by "|", e.g. "on|off".
        if (const auto* word = std::get_if<WordValue>(&option.reader)) {
            std::string words;
            for (std::string_view w : word->words) words += (words.empty() ? "" : "|") + std::string(w);
            EXPECT_EQ(option.placeholder, words);
        }
        // "F|auto": the number's range, and its words after the number's placeholder.
        if (const auto* either = std::get_if<NumberOrWordValue>(&option.reader)) {
            EXPECT_EQ(option.range, number_to_text(either->number.min) + " to " + number_to_text(either->number.max));
            std::string words;
            // Each word gets a leading "|" here, so ends_with checks the text that follows the
            // number's placeholder.
            for (std::string_view w : either->word.words) words += "|" + std::string(w);
            EXPECT_TRUE(option.placeholder.ends_with(words)) << option.placeholder;
        }
    }
}

// The README's Settings table, row by row: its cells, with "\|" read as "|".
std::vector<std::vector<std::string>> readme_settings_rows() {
    // VITRINO_README is not defined in this file. If the file cannot be opened, no rows come back
    // and the size assertion in the next test fails.
    std::ifstream readme(VITRINO_README);
    std::vector<std::vector<std::string>> rows;
    bool in_section = false;
    for (std::string line; std::getline(readme, line);) {
        // Every "## " heading updates in_section, so only rows under "## Settings" count. "| `-"
        // skips the header and separator rows and takes option rows only.
        if (line.starts_with("## ")) in_section = line == "## Settings";
        if (!in_section || !line.starts_with("| `-")) continue;
        std::vector<std::string> cells{""};
        // Starting at 1 skips the leading pipe, and stopping before the last character drops the
        // closing one. The bound also keeps line[i + 1] in range. "| `-h` | a \| b |" gives the
        // cells "`-h`", "a | b" before trimming.
        for (std::size_t i = 1; i + 1 < line.size(); ++i) {
            if (line[i] == '\\' && line[i + 1] == '|') {
                cells.back() += '|';
                ++i;
            } else if (line[i] == '|') {
                cells.emplace_back();
            } else {
                cells.back() += line[i];
            }
        }
        for (std::string& cell : cells) {
            // Trims spaces only; a cell of spaces alone becomes "".
            const auto first = cell.find_first_not_of(' '), last = cell.find_last_not_of(' ');
            cell = first == std::string::npos ? "" : cell.substr(first, last - first + 1);
        }
        rows.push_back(cells);
    }
    return rows;
}

// The README shows the option table to its readers; it must say what the program does.
TEST(OptionTable, TheReadmesSettingsTableAgreesWithIt) {
    // README rows must come in the same order as options(), since the rows are matched to options
    // by index.
    const auto rows = readme_settings_rows();
    ASSERT_EQ(rows.size(), options().size()) << "one README row per option";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Option& option = options()[i];
        const auto& row = rows[i];
        // Four cells: synopsis, values, default and meaning.
        ASSERT_EQ(row.size(), 4u) << row.front();
        // An option with a short name shows it first, as "-h, --help".
        std::string synopsis = option.short_name ? std::string("-") + option.short_name + ", " : "";
        synopsis += "--" + std::string(option.name);
        if (!option.placeholder.empty()) synopsis += " " + std::string(option.placeholder);
        EXPECT_EQ(row[0], "`" + synopsis + "`");
        // The values cell is the range followed by the words joined with ", ", or the words alone
        // when the range is empty. A path option shows "a file's path" in its place.
        std::string values = std::string(option.range);
        if (const auto* word = std::get_if<WordValue>(&option.reader)) {
            for (std::string_view w : word->words) values += (values.empty() ? "" : ", ") + std::string(w);
        }
        if (std::holds_alternative<PathValue>(option.reader)) values = "a file's path";
        EXPECT_EQ(row[1], values) << synopsis;
        EXPECT_EQ(row[2], option.default_text) << synopsis;
        EXPECT_EQ(row[3], option.meaning) << synopsis;
    }
}

// Used only to name the file in messages; apply_settings_text is given the text directly, so
// nothing is read from this path.
constexpr const char* user_file = "/home/u/.config/vitrino/vitrino.conf";

// The cases cover blank and comment lines, tabs, CRLF line ends, a leading BOM with no final
// newline, the last of a duplicate name winning, and decimal commas, as on the command line.
TEST(SettingsFile, GivesSettings) {
    const struct {
        const char* text;
        Change change;
    } cases[] = {
        {"", nullptr},
        {"dwell = 1\nrepeat=off\n", [](Settings& s) { s.dwell_ticks = 20, s.repeat = false; }},
        {"# mine\n\n  \t\n  # indented too\n\tdwell\t=\t2  \r\ntyping = off\r\n",
         [](Settings& s) { s.dwell_ticks = 40, s.typing = false; }},
        {"\xEF\xBB\xBFprogress = on", [](Settings& s) { s.progress = true; }},  // Notepad's BOM, no last line end
        {"dwell = 1\ndwell = 2\n", [](Settings& s) { s.dwell_ticks = 40; }},
        {"title-dwell = on\ntolerance = 7", [](Settings& s) { s.title_dwell = true, s.tolerance_pixels = 7; }},
        {"slip = 0,75\nclear-dwell = 3\n", [](Settings& s) { s.slip_ticks = 15, s.clear_dwell_ticks = 60; }},
        {"geometry = +5-0\nremember-position = on\n",
         [](Settings& s) {
             s.geometry = GeometryOption{5, 0, false, true}, s.remember_position = true;
         }},
        {"scale = auto\noutline = halo\n", [](Settings& s) { s.scale.from_desktop = true, s.outline = Outline::halo; }},
        {"dwell = 1,2\ntolerance = 8,0\n", [](Settings& s) { s.dwell_ticks = 24, s.tolerance_pixels = 8; }},
    };
    // On success apply_settings_text returns nullopt and has written into s.
    for (const auto& c : cases) {
        Settings s;
        EXPECT_EQ(apply_settings_text("vitrino", user_file, c.text, s), std::nullopt) << c.text;
        EXPECT_EQ(s, changed(c.change)) << c.text;
    }
}

TEST(SettingsFile, StopsOnTheFirstBadLineNamingFileAndLine) {
    const struct {
        const char* text;
        std::string error;
    } cases[] = {
        {"dwell 1", ":1: expected 'name = value', not 'dwell 1'; see vitrino --help"},
        {"\n# c\r\n\r\ndwel = 1\n", ":4: unknown setting 'dwel'; see vitrino --help"},
        {"repeat = off\r\ndwell = abc", ":2: dwell: 'abc' is not a number; give seconds from 0.1 to 10"},
        {"dwell = 1 # slow", ":1: dwell: '1 # slow' is not a number"},
        {"dwell =", ":1: dwell: no value; give seconds from 0.1 to 10"},
        {"repeat = yes", ":1: repeat: 'yes' is not allowed; give on or off"},
        {"config = /x", ":1: 'config' can only be given on the command line"},
        {"help = on", ":1: 'help' can only be given on the command line"},
        {"--dwell = 1", ":1: unknown setting '--dwell'"},
        {"Dwell = 1", ":1: unknown setting 'Dwell'"},
        {"= 1", ":1: unknown setting ''"},
        {"[vitrino]\ndwell = 1", ":1: expected 'name = value', not '[vitrino]'"},
    };
    for (const auto& c : cases) {
        Settings s;
        const auto error = apply_settings_text("vitrino", user_file, c.text, s);
        ASSERT_TRUE(error.has_value()) << c.text;
        EXPECT_TRUE(error->starts_with("vitrino: " + std::string(user_file) + c.error)) << *error;
    }
}

// XDG_CONFIG_HOME counts only when set, non-empty and absolute; otherwise HOME/.config is used. A
// trailing slash is not doubled. A HOME that is relative or empty gives "", meaning no default
// file, as does the none rule.
TEST(SettingsFile, DefaultPathComesFromTheEnvironment) {
    const struct {
        DefaultFile rule;
        std::map<std::string, std::string> variables;
        const char* path;
    } cases[] = {
        {DefaultFile::xdg, {{"XDG_CONFIG_HOME", "/x/cfg"}, {"HOME", "/h"}}, "/x/cfg/vitrino/vitrino.conf"},
        {DefaultFile::xdg, {{"XDG_CONFIG_HOME", "/x/cfg/"}}, "/x/cfg/vitrino/vitrino.conf"},
        {DefaultFile::xdg, {{"XDG_CONFIG_HOME", "cfg"}, {"HOME", "/h"}}, "/h/.config/vitrino/vitrino.conf"},
        {DefaultFile::xdg, {{"XDG_CONFIG_HOME", ""}, {"HOME", "/h/"}}, "/h/.config/vitrino/vitrino.conf"},
        {DefaultFile::xdg, {{"HOME", "/"}}, "/.config/vitrino/vitrino.conf"},
        {DefaultFile::xdg, {{"HOME", "h"}}, ""},
        {DefaultFile::xdg, {{"HOME", ""}}, ""},
        {DefaultFile::xdg, {{"APPDATA", "C:\\a"}}, ""},
        {DefaultFile::appdata,
         {{"APPDATA", "C:\\Users\\u\\AppData\\Roaming"}},
         "C:\\Users\\u\\AppData\\Roaming\\Vitrino\\vitrino.ini"},
        {DefaultFile::appdata, {{"APPDATA", "D:\\"}}, "D:\\Vitrino\\vitrino.ini"},
        {DefaultFile::appdata, {{"APPDATA", ""}, {"HOME", "/h"}}, ""},
        {DefaultFile::none, {{"XDG_CONFIG_HOME", "/x"}, {"HOME", "/h"}, {"APPDATA", "C:\\a"}}, ""},
    };
    for (const auto& c : cases) {
        // An empty path means no default file is looked for.
        EXPECT_EQ(default_settings_path(c.rule, environment(c.variables)), c.path)
            << testing::PrintToString(c.variables);
    }
}

// Real files in a folder of their own, removed afterwards.
class SettingsFiles : public testing::Test {
protected:
    // A random suffix keeps concurrent runs from sharing a folder. The vitrino subfolder is where
    // the default file lands when XDG_CONFIG_HOME is this folder.
    SettingsFiles()
        : folder_(std::filesystem::temp_directory_path() /
                  ("vitrino-settings-test-" + std::to_string(std::random_device{}()))) {
        std::filesystem::create_directories(folder_ / "vitrino");
    }
    // Removes everything the test wrote, whether it passed or not.
    ~SettingsFiles() override { std::filesystem::remove_all(folder_); }

    std::string write(const std::string& name, const std::string& text) {
        const auto path = folder_ / name;
        // Binary mode writes the bytes as given, CRLF included. The temporary stream is closed,
        // and its data flushed, at the end of the statement, before the path is returned.
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
    std::string default_file() const { return (folder_ / "vitrino" / "vitrino.conf").string(); }
    EnvironmentLookup xdg_here() const { return environment({{"XDG_CONFIG_HOME", folder_.string()}}); }

    std::filesystem::path folder_;
};

// The file's dwell 1 (20 ticks) is overridden by the command line's 2 (40 ticks), while the file's
// repeat off stays. So the file is applied first and the command line after it.
TEST_F(SettingsFiles, TheCommandLineWinsOverTheDefaultFile) {
    write("vitrino/vitrino.conf", "dwell = 1\nrepeat = off\n");
    const SettingsOutcome outcome = load({"--dwell", "2"}, DefaultFile::xdg, xdg_here());
    EXPECT_EQ(outcome.settings, changed([](Settings& s) { s.dwell_ticks = 40, s.repeat = false; })) << outcome.text;
}

// What the window's place needs besides the settings: the file beside which to keep it, and
// whether the command line itself gave a geometry, which then wins over a kept place.
TEST_F(SettingsFiles, ARunKnowsItsSettingsFileAndWhatTheCommandLineAskedAlone) {
    write("vitrino/vitrino.conf", "geometry = +1+1\n");
    const SettingsOutcome from_file = load({}, DefaultFile::xdg, xdg_here());
    // When no --config is given, settings_file is the default file's path.
    EXPECT_EQ(from_file.settings_file, default_file());
    EXPECT_TRUE(from_file.settings.geometry.has_value());
    // command_line holds only what the arguments gave, so a geometry from the file is absent
    // there.
    EXPECT_FALSE(from_file.command_line.geometry.has_value());

    const std::string other = write("other.conf", "");
    // --config makes the named file the settings file in place of the default.
    const SettingsOutcome given = load({"--config", other, "--geometry", "+2+2"}, DefaultFile::xdg, xdg_here());
    EXPECT_EQ(given.settings_file, other);
    EXPECT_EQ(given.command_line.geometry, (GeometryOption{2, 2, false, false}));

    // With no default-file rule and no --config there is no settings file.
    EXPECT_EQ(load({}, DefaultFile::none, xdg_here()).settings_file, "");
}

// The file is moved to HOME/.config. typing off can then only come from reading it through HOME.
TEST_F(SettingsFiles, HomeGivesTheDefaultFileWhenXdgConfigHomeIsUnset) {
    write("vitrino/vitrino.conf", "typing = off\n");
    std::filesystem::create_directories(folder_ / "home" / ".config");
    std::filesystem::rename(folder_ / "vitrino", folder_ / "home" / ".config" / "vitrino");
    const SettingsOutcome outcome = load({}, DefaultFile::xdg, environment({{"HOME", (folder_ / "home").string()}}));
    EXPECT_FALSE(outcome.settings.typing) << outcome.text;
}

// The default file's dwell is not applied, and the named file is recorded in config_file as well.
TEST_F(SettingsFiles, ConfigIsReadInsteadOfTheDefaultFile) {
    write("vitrino/vitrino.conf", "dwell = 1\n");
    const std::string other = write("other.conf", "tolerance = 4\n");
    const SettingsOutcome outcome = load({"--config", other, "--progress=on"}, DefaultFile::xdg, xdg_here());
    Settings expected = changed([](Settings& s) { s.tolerance_pixels = 4, s.progress = true; });
    expected.config_file = other;
    EXPECT_EQ(outcome.settings, expected) << outcome.text;
}

// The none rule ignores the default file even when it exists, yet --config is still read; 16 ticks
// is the default dwell of 0.8 s.
TEST_F(SettingsFiles, WithoutADefaultFileOnlyConfigIsRead) {
    write("vitrino/vitrino.conf", "dwell = 1\n");
    const std::string other = write("replay.conf", "repeat = off\n");
    EXPECT_EQ(load({}, DefaultFile::none, xdg_here()).settings, Settings{});
    const Settings given = load({"--config", other}, DefaultFile::none, xdg_here()).settings;
    EXPECT_EQ(given.dwell_ticks, 16);
    EXPECT_FALSE(given.repeat);
}

// An absent default file is simply skipped, and the command line still applies.
TEST_F(SettingsFiles, AMissingDefaultFileIsNoError) {
    EXPECT_EQ(load({"--repeat", "off"}, DefaultFile::xdg, xdg_here()).settings,
              changed([](Settings& s) { s.repeat = false; }));
}

// 70000 bytes is over the 64 KiB (65536) limit. A bad default file stops the run even when the
// command line gives the same setting, so the file is checked before the command line overrides
// it.
TEST_F(SettingsFiles, FilesThatCannotBeReadStopWithStatus2) {
    write("vitrino/vitrino.conf", "\ndwell = 0\n");
    const std::string missing = (folder_ / "missing.conf").string();
    const std::string huge = write("huge.conf", std::string(70000, '#'));
    const struct {
        Args args;
        DefaultFile default_file;
        std::string error;
    } cases[] = {
        {{"--config", missing}, DefaultFile::none, "vitrino: cannot read settings file '" + missing + "': "},
        {{"--config", folder_.string()},
         DefaultFile::none,
         "vitrino: cannot read settings file '" + folder_.string() + "': "},
        {{"--config", huge},
         DefaultFile::none,
         "vitrino: cannot read settings file '" + huge + "': larger than 64 KiB"},
        {{}, DefaultFile::xdg, "vitrino: " + default_file() + ":2: dwell: '0' is out of range"},
        {{"--dwell", "1"}, DefaultFile::xdg, "vitrino: " + default_file() + ":2: dwell: '0' is out of range"},
    };
    for (const auto& c : cases) {
        const SettingsOutcome outcome = load(c.args, c.default_file, xdg_here());
        EXPECT_EQ(outcome.exit_status(), 2);
        EXPECT_TRUE(outcome.text.starts_with(c.error)) << outcome.text;
    }
    // A default file that is there but cannot be read is no missing file either.
    std::filesystem::remove(default_file());
    std::filesystem::create_directory(default_file());
    EXPECT_EQ(load({}, DefaultFile::xdg, xdg_here()).exit_status(), 2);
    std::filesystem::remove(default_file());
    std::filesystem::create_symlink(default_file(), default_file());
    EXPECT_EQ(load({}, DefaultFile::xdg, xdg_here()).exit_status(), 2);
}

}  // namespace
}  // namespace vitrino

namespace vitrino {
namespace {

// UTF-8 names become UTF-16 code units in wchar_t: four-byte sequences become surrogate pairs, and
// invalid or truncated bytes become U+FFFD.
TEST(FileNames, WideNamesForWindows) {
    const struct {
        std::string_view utf8;
        std::wstring wide;
    } cases[] = {
        {"C:\\Users\\ann\\vitrino.ini", L"C:\\Users\\ann\\vitrino.ini"},
        {"\xCE\xA1\xCF\x8D\xCE\xB8", L"\x03A1\x03CD\x03B8"},                   // Greek: two bytes each
        {"\xE8\xA8\xAD\xE5\xAE\x9A", L"\x8A2D\x5B9A"},                         // CJK: three bytes each
        {"\xF0\x9F\x93\x81", std::wstring{wchar_t(0xD83D), wchar_t(0xDCC1)}},  // a surrogate pair
        {"a\xFF"
         "b",
         L"a\xFFFD"
         L"b"},               // no UTF-8: names no file
        {"\xCE", L"\xFFFD"},  // cut short
    };
    for (const auto& c : cases) EXPECT_EQ(wide_file_name(c.utf8), c.wide) << c.utf8;
}

}  // namespace
}  // namespace vitrino

namespace vitrino {
namespace {

// Under XWayland repeat and click-through default to off; given ones stay as given anywhere.
TEST(SessionDefaults, XWaylandTurnsOffRepeatAndClickThroughUnlessGiven) {
    // Each case gives the arguments, whether the session is XWayland, and the repeat and
    // click-through values expected after for_session.
    const struct {
        Args args;
        bool xwayland, repeat, click_through;
    } cases[] = {
        {{}, false, true, true},
        {{}, true, false, false},
        {{"--repeat", "on"}, true, true, false},
        {{"--click-through=on", "--repeat=off"}, true, false, true},
        {{"--click-through", "off"}, false, true, false},
    };
    for (const auto& c : cases) {
        // The settings are loaded first and then adjusted for the session, so only values the
        // arguments did not give take the session's defaults.
        const Settings s = load(c.args).settings.for_session({.xwayland = c.xwayland});
        EXPECT_EQ(static_cast<bool>(s.repeat), c.repeat) << testing::PrintToString(c.args) << c.xwayland;
        EXPECT_EQ(static_cast<bool>(s.click_through), c.click_through) << testing::PrintToString(c.args) << c.xwayland;
    }
}

}  // namespace
}  // namespace vitrino
