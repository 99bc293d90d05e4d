// The option table.
#include "settings/options.h"

#include <cmath>

namespace vitrino {
namespace {

// Multiplying seconds by this gives ticks, so the dwell's accepted 0.1 to 10 s become 2 to 200
// ticks and the slip's 0 to 2 s become 0 to 40, the ranges Settings notes for those fields.
constexpr double ticks_per_second = 20;  // the polling loop ticks every 50 ms

// To the nearest whole tick, halves up: 0.125 s is 3 ticks. Every half from 0 to 10 s (0.125,
// 0.175, ...) comes out of the multiplication as an exact half, so none rounds down.
int whole_ticks(double seconds) { return static_cast<int>(std::floor(seconds * ticks_per_second + 0.5)); }

// Each of these stores goes through whole_ticks, so the default "0.8" gives 0.8 * 20 + 0.5 = 16.5,
// floored to 16, which is Settings' own dwell_ticks default.
void store_dwell(Settings& s, double seconds) { s.dwell_ticks = whole_ticks(seconds); }
void store_slip(Settings& s, double seconds) { s.slip_ticks = whole_ticks(seconds); }
// The clear-dwell row has no default_text, so unless it is given, clear_dwell_ticks keeps
// Settings' initial 0.
void store_clear_dwell(Settings& s, double seconds) { s.clear_dwell_ticks = whole_ticks(seconds); }

// The cast truncates toward zero; the row marks the number whole, so for the 0 to 50 it accepts
// there is nothing to drop.
void store_tolerance(Settings& s, double pixels) { s.tolerance_pixels = static_cast<int>(pixels); }

// Index 0 is "on", which is why store_on_off treats only word 0 as true.
constexpr std::string_view on_off[] = {"on", "off"};

// For a plain flag and for one whose default the session chooses alike.
template <auto field>
void store_on_off(Settings& s, std::size_t word) {
    // For a SessionToggle field this assignment goes through its operator=(bool), which marks the
    // value as given, so a later for_session() keeps it rather than the session's default; a plain
    // bool just takes the value.
    s.*field = word == 0;
}

// In the order of KeyReading.
constexpr std::string_view key_readings[] = {"classic", "typed"};

// The cast is only correct while key_readings lists its words in KeyReading's order: index 0 is
// classic, 1 is typed.
void store_key_reading(Settings& s, std::size_t word) { s.keys = static_cast<KeyReading>(word); }

// A factor that is given clears from_desktop, so for_desktop() later returns the setting
// unchanged.
void store_scale(Settings& s, double factor) { s.scale = {factor, false}; }

// There is a single word, so the index passed to store_desktop_scale is always 0 and goes unused.
constexpr std::string_view desktop_scale[] = {"auto"};

// The factor 1 holds only until for_desktop() replaces it with the desktop's own factor.
void store_desktop_scale(Settings& s, std::size_t) { s.scale = {1, true}; }

// In the order of Outline.
constexpr std::string_view outlines[] = {"dark", "light", "halo"};

// As with keys, the cast depends on outlines keeping Outline's order.
void store_outline(Settings& s, std::size_t word) { s.outline = static_cast<Outline>(word); }

// Rows are printed by --help in this order. Only --help uses default_text; the values a run starts
// with are Settings' initializers, so a changed default must be changed in both places. The
// settings file refuses any row marked command_line_only.
constexpr Option option_table[] = {
    {.name = "dwell",
     .placeholder = "SECONDS",
     .range = "0.1 to 10",
     .default_text = "0.8",
     .meaning = "rest time before a key fires, in whole 50 ms ticks",
     .reader = NumberValue{.min = 0.1, .max = 10, .unit = "seconds", .store = store_dwell}},
    {.name = "tolerance",
     .placeholder = "PIXELS",
     .range = "0 to 50",
     .default_text = "0",
     .meaning = "pointer movement that does not restart the dwell",
     .reader = NumberValue{.min = 0, .max = 50, .whole = true, .unit = "pixels", .store = store_tolerance}},
    {.name = "repeat",
     .placeholder = "on|off",
     .default_text = "on",
     .meaning = "fire again while resting on a key (XWayland: off)",
     .reader = WordValue{on_off, store_on_off<&Settings::repeat>}},
    {.name = "title-dwell",
     .placeholder = "on|off",
     .default_text = "off",
     .meaning = "\"?\", \"X\" and the help's \"close\" also fire by resting",
     .reader = WordValue{on_off, store_on_off<&Settings::title_dwell>}},
    {.name = "progress",
     .placeholder = "on|off",
     .default_text = "off",
     .meaning = "show on the lit key how far its dwell has run",
     .reader = WordValue{on_off, store_on_off<&Settings::progress>}},
    {.name = "pause",
     .placeholder = "on|off",
     .default_text = "off",
     .meaning = "resting on the caption or Pause pauses all firing",
     .reader = WordValue{on_off, store_on_off<&Settings::pause>}},
    {.name = "typing",
     .placeholder = "on|off",
     .default_text = "on",
     .meaning = "read keys typed anywhere on the desktop",
     .reader = WordValue{on_off, store_on_off<&Settings::typing>}},
    {.name = "keys",
     .placeholder = "classic|typed",
     .default_text = "classic",
     .meaning = "keys as on a US keyboard, or as your layout types them",
     .reader = WordValue{key_readings, store_key_reading}},
    {.name = "slip",
     .placeholder = "SECONDS",
     .range = "0 to 2",
     .default_text = "0",
     .meaning = "time off a key that keeps its dwell when coming back",
     .reader = NumberValue{.min = 0, .max = 2, .unit = "seconds", .store = store_slip}},
    {.name = "clear-dwell",
     .placeholder = "SECONDS",
     .range = "0.1 to 10",
     .meaning = "the dwell of \"c\", \"<\" and \"X\" (default: the dwell)",
     .reader = NumberValue{.min = 0.1, .max = 10, .unit = "seconds", .store = store_clear_dwell}},
    {.name = "scale",
     .placeholder = "F|auto",
     .range = "0.5 to 4",
     .default_text = "1",
     .meaning = "draw it F times as large; auto follows the desktop",
     .reader =
         NumberOrWordValue{
             .number = {.min = smallest_scale, .max = largest_scale, .unit = "a factor", .store = store_scale},
             .word = {desktop_scale, store_desktop_scale}}},
    {.name = "outline",
     .placeholder = "dark|light|halo",
     .default_text = "dark",
     .meaning = "black lines, white ones, or black edged in white",
     .reader = WordValue{outlines, store_outline}},
    {.name = "click-through",
     .placeholder = "on|off",
     .default_text = "on",
     .meaning = "clicks pass the keys' insides (XWayland: off)",
     .reader = WordValue{on_off, store_on_off<&Settings::click_through>}},
    {.name = "geometry",
     .placeholder = "+X+Y",
     .range = "screen pixels",
     .meaning = "open at X, Y; -X, -Y count from the right, bottom edge",
     .reader = GeometryValue{&Settings::geometry}},
    {.name = "remember-position",
     .placeholder = "on|off",
     .default_text = "off",
     .meaning = "reopen where the window was last moved to",
     .reader = WordValue{on_off, store_on_off<&Settings::remember_position>}},
    {.name = "sound",
     .placeholder = "on|off",
     .default_text = "off",
     .meaning = "a click when resting fires, a softer one for a repeat",
     .reader = WordValue{on_off, store_on_off<&Settings::sound>}},
    {.name = "accessibility",
     .placeholder = "on|off",
     .default_text = "on",
     .meaning = "screen readers and voice control see keys and results",
     .reader = WordValue{on_off, store_on_off<&Settings::accessibility>}},
    {.name = "config",
     .placeholder = "FILE",
     .meaning = "read settings from FILE instead of the default file",
     .reader = PathValue{&Settings::config_file},
     .command_line_only = true},
    {.name = "new-instance",
     .meaning = "start another calculator even if one is running",
     .reader = NoValue{&Settings::new_instance},
     .command_line_only = true},
    {.name = "help",
     .short_name = 'h',
     .meaning = "print this help and exit",
     .reader = NoValue{&Settings::help},
     .command_line_only = true},
    {.name = "version",
     .meaning = "print the version and exit",
     .reader = NoValue{&Settings::version},
     .command_line_only = true},
};

}  // namespace

// The span views the static table, so it stays valid for the whole run.
std::span<const Option> options() { return option_table; }

// Linear search with an exact, case-sensitive comparison; it returns the first row with that name.
// No row has an empty name, so "" gives nullptr.
const Option* find_option(std::string_view name) {
    for (const Option& option : option_table) {
        if (option.name == name) return &option;
    }
    return nullptr;
}

const Option* find_short_option(char short_name) {
    // 0 marks a row without a short name. Without this check a 0 would match the first such row,
    // "dwell".
    if (short_name == 0) return nullptr;
    for (const Option& option : option_table) {
        if (option.short_name == short_name) return &option;
    }
    return nullptr;
}

// Only the NoValue rows (new-instance, help, version) take no value; every other reader, word
// readers included, needs text.
bool takes_value(const Option& option) { return !std::holds_alternative<NoValue>(option.reader); }

}  // namespace vitrino
