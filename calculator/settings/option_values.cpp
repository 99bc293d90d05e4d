// Reading one option's value, whatever its reader kind, and quoting it in messages.
#include "settings/options.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "settings/geometry_option.h"

namespace vitrino {
namespace {

// Digits with at most one decimal point after an optional sign: "0.8", ".5", "-1", and "0,8"
// as users of a decimal comma write it. No blanks, units, exponents, hex, "inf" or "nan". A
// magnitude beyond the double range reads as infinite, so that the range check turns it away.
std::optional<double> parse_decimal(std::string_view text) {
    bool negative = false;
    // The sign is taken here because from_chars takes no '+'. Only one sign is taken, so "--5"
    // fails in the loop below.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    std::string digits(text);
    bool point = false, digit = false;
    for (char& c : digits) {
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if ((c == '.' || c == ',') && !point) {
            point = true;
            c = '.';
        } else {
            return std::nullopt;
        }
    }
    // Text with no digit, such as "." or "-", is refused.
    if (!digit) return std::nullopt;
    double value = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed);
    // Overflow reads as infinity, so the caller's range check refuses it.
    if (error == std::errc::result_out_of_range) value = std::numeric_limits<double>::infinity();
    return negative ? -value : value;
}

std::string give(const NumberValue& reader, const Option& option) {
    return "give " + std::string(reader.unit) + " from " + std::string(option.range);
}

std::string give(const WordValue& reader, const Option&) {
    std::string text = "give ";
    for (std::size_t i = 0; i < reader.words.size(); ++i) {
        // Joins the words as "a, b or c". With one word it gives just "give a".
        if (i > 0) text += i + 1 == reader.words.size() ? " or " : ", ";
        text += reader.words[i];
    }
    return text;
}

std::string give(const NumberOrWordValue& reader, const Option& option) {
    std::string text = give(reader.number, option);
    // The number hint is followed by each allowed word in turn, each joined by " or ".
    for (const std::string_view word : reader.word.words) text += " or " + std::string(word);
    return text;
}

std::string give(const PathValue&, const Option&) { return "give a file name"; }

std::string give(const GeometryValue&, const Option&) {
    return "give +X+Y in pixels, with -X or -Y to count from the right or bottom edge";
}

std::string give(const NoValue&, const Option& option) { return "give --" + std::string(option.name) + " alone"; }

std::optional<std::string> read(const NumberValue& reader, std::string_view text, Settings& settings) {
    const auto value = parse_decimal(text);
    if (!value) return quoted(text) + " is not a number";
    // min and max are inclusive. When whole is set, 2.5 is refused but 2.0 is taken.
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

std::optional<std::string> read(const NumberOrWordValue& reader, std::string_view text, Settings& settings) {
    // A matching word wins. Otherwise the text is read as a number, and the number's error is
    // reported, not the word's.
    if (!read(reader.word, text, settings)) return std::nullopt;
    return read(reader.number, text, settings);
}

std::optional<std::string> read(const PathValue& reader, std::string_view text, Settings& settings) {
    // The text is stored as given, with no check that the file exists.
    settings.*reader.field = text;
    return std::nullopt;
}

std::optional<std::string> read(const GeometryValue& reader, std::string_view text, Settings& settings) {
    const auto geometry = parse_geometry(text);
    if (!geometry) return quoted(text) + " is not a position";
    settings.*reader.field = geometry;
    return std::nullopt;
}

// A value reader turns away a missing or empty value before it reads; a flag wants none.
template <class Reader>
std::optional<std::string> read_given(const Reader& reader, std::optional<std::string_view> text, Settings& settings) {
    // A missing or empty value is the same error for every reader that takes a value.
    if (!text || text->empty()) return "no value";
    return read(reader, *text, settings);
}

std::optional<std::string> read_given(const NoValue& reader, std::optional<std::string_view> text, Settings& settings) {
    // A flag given a value, as in --help=x, is refused; otherwise it is set to true.
    if (text) return quoted(*text) + " given, but it takes no value";
    settings.*reader.field = true;
    return std::nullopt;
}

}  // namespace

std::optional<std::string> read_value(const Option& option, std::optional<std::string_view> text, Settings& settings) {
    return std::visit(
        [&](const auto& reader) -> std::optional<std::string> {
            // Every error gets the reader's hint appended, for example "'0' is out of range; give
            // seconds from 0.1 to 10".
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
        // Control bytes and DEL print as '?', so a message stays on one line.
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
