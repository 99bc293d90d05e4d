// The option table and the readers of its values.
#include "settings/options.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace vitrino {
namespace {

constexpr double ticks_per_second = 20;  // the polling loop ticks every 50 ms

// To the nearest whole tick, halves up: 0.125 s is 3 ticks. Every half from 0.1 to 10 s
// (0.125, 0.175, ...) comes out of the multiplication as an exact half, so none rounds down.
void store_dwell(Settings& s, double seconds) {
    s.dwell_ticks = static_cast<int>(std::floor(seconds * ticks_per_second + 0.5));
}

void store_tolerance(Settings& s, double pixels) { s.tolerance_pixels = static_cast<int>(pixels); }

constexpr std::string_view on_off[] = {"on", "off"};

template <bool Settings::*field>
void store_on_off(Settings& s, std::size_t word) {
    s.*field = word == 0;
}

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
     .meaning = "fire again while the pointer stays on the key",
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
    {.name = "typing",
     .placeholder = "on|off",
     .default_text = "on",
     .meaning = "read keys typed anywhere on the desktop",
     .reader = WordValue{on_off, store_on_off<&Settings::typing>}},
    {.name = "config",
     .placeholder = "FILE",
     .meaning = "read settings from FILE instead of the default file",
     .reader = PathValue{&Settings::config_file},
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

// Digits with at most one decimal point after an optional sign: "0.8", ".5", "-1". No blanks,
// units, exponents, hex, "inf" or "nan". A magnitude beyond the double range reads as
// infinite, so that the range check turns it away.
std::optional<double> parse_decimal(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    bool point = false, digit = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    if (!digit) return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (error == std::errc::result_out_of_range) value = std::numeric_limits<double>::infinity();
    return negative ? -value : value;
}

std::string give(const NumberValue& reader, const Option& option) {
    return "give " + std::string(reader.unit) + " from " + std::string(option.range);
}

std::string give(const WordValue& reader, const Option&) {
    std::string text = "give ";
    for (std::size_t i = 0; i < reader.words.size(); ++i) {
        if (i > 0) text += i + 1 == reader.words.size() ? " or " : ", ";
        text += reader.words[i];
    }
    return text;
}

std::string give(const PathValue&, const Option&) { return "give a file name"; }

std::string give(const NoValue&, const Option& option) { return "give --" + std::string(option.name) + " alone"; }

std::optional<std::string> read(const NumberValue& reader, std::string_view text, Settings& settings) {
    const auto value = parse_decimal(text);
    if (!value) return quoted(text) + " is not a number";
    if (*value < reader.min || *value > reader.max) return quoted(text) + " is out of range";
    if (reader.whole && *value != std::floor(*value)) return quoted(text) + " is not a whole number";
    reader.store(settings, *value);
    return std::nullopt;
}

std::optional<std::string> read(const WordValue& reader, std::string_view text, Settings& settings) {
    for (std::size_t i = 0; i < reader.words.size(); ++i) {
        if (text == reader.words[i]) {
            reader.store(settings, i);
            return std::nullopt;
        }
    }
    return quoted(text) + " is not allowed";
}

std::optional<std::string> read(const PathValue& reader, std::string_view text, Settings& settings) {
    settings.*reader.field = text;
    return std::nullopt;
}

// A value reader turns away a missing or empty value before it reads; a flag wants none.
template <class Reader>
std::optional<std::string> read_given(const Reader& reader, std::optional<std::string_view> text, Settings& settings) {
    if (!text || text->empty()) return "no value";
    return read(reader, *text, settings);
}

std::optional<std::string> read_given(const NoValue& reader, std::optional<std::string_view> text, Settings& settings) {
    if (text) return quoted(*text) + " given, but it takes no value";
    settings.*reader.field = true;
    return std::nullopt;
}

}  // namespace

std::span<const Option> options() { return option_table; }

const Option* find_option(std::string_view name) {
    for (const Option& option : option_table) {
        if (option.name == name) return &option;
    }
    return nullptr;
}

const Option* find_short_option(char short_name) {
    if (short_name == 0) return nullptr;
    for (const Option& option : option_table) {
        if (option.short_name == short_name) return &option;
    }
    return nullptr;
}

bool takes_value(const Option& option) { return !std::holds_alternative<NoValue>(option.reader); }

std::optional<std::string> read_value(const Option& option, std::optional<std::string_view> text, Settings& settings) {
    return std::visit(
        [&](const auto& reader) -> std::optional<std::string> {
            if (auto problem = read_given(reader, text, settings)) return *problem + "; " + give(reader, option);
            return std::nullopt;
        },
        option.reader);
}

std::string quoted(std::string_view text, std::size_t limit) {
    std::string out = "'";
    std::size_t i = 0;
    for (; i < text.size() && i < limit; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        out += c < 0x20 || c == 0x7f ? '?' : text[i];
    }
    if (i < text.size()) {
        // Cut before a UTF-8 sequence that the limit split, not inside it.
        while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xc0) == 0x80) {
            --i;
            out.pop_back();
        }
        out += "...";
    }
    return out + "'";
}

}  // namespace vitrino
