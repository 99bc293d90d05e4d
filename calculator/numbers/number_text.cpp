// Strict text-to-number parsing and 15-digit number formatting for the display.
#include "numbers/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace vitrino {
namespace {

// Above this, 15-digit rounding gives 1.79769313486232E+308, which is beyond the range.
constexpr double largest_rounding_down = 1.797693134862315e308;

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_blank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

namespace {

// Where the parts of a number text lie, once its grammar has been checked.
struct NumberText {
    std::size_t start, end;  // the unsigned number, for from_chars
    bool negative;
    long first_significant;  // digits before the first non-zero one; -1 when all are zero
    long point_at;           // digits before the decimal point
    long exponent;
};

// Checks the grammar ourselves: from_chars alone would accept "inf", "nan" and hex.
std::optional<NumberText> scan(std::string_view text) {
    std::size_t i = 0, end = text.size();
    while (i < end && is_blank(text[i])) ++i;
    while (end > i && is_blank(text[end - 1])) --end;

    NumberText n{0, end, false, -1, -1, 0};
    if (i < end && (text[i] == '+' || text[i] == '-')) n.negative = text[i++] == '-';
    n.start = i;

    std::size_t digits = 0;
    for (; i < end; ++i) {
        if (is_digit(text[i])) {
            if (n.first_significant < 0 && text[i] != '0') n.first_significant = static_cast<long>(digits);
            ++digits;
        } else if (text[i] == '.' && n.point_at < 0) {
            n.point_at = static_cast<long>(digits);
        } else {
            break;
        }
    }
    if (digits == 0) return std::nullopt;
    if (n.point_at < 0) n.point_at = static_cast<long>(digits);

    if (i < end && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool exponent_negative = false;
        if (i < end && (text[i] == '+' || text[i] == '-')) exponent_negative = text[i++] == '-';
        std::size_t exponent_digits = 0;
        for (; i < end && is_digit(text[i]); ++i, ++exponent_digits) {
            if (n.exponent < 100000) n.exponent = n.exponent * 10 + (text[i] - '0');
        }
        if (exponent_digits == 0) return std::nullopt;
        if (exponent_negative) n.exponent = -n.exponent;
    }
    if (i != end) return std::nullopt;
    return n;
}

}  // namespace

bool is_number_text(std::string_view text) { return scan(text).has_value(); }

std::optional<double> text_to_number(std::string_view text) {
    const auto n = scan(text);
    if (!n) return std::nullopt;
    if (n->first_significant < 0) return 0.0;

    double value = 0;
    auto [ptr, ec] = std::from_chars(text.data() + n->start, text.data() + n->end, value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        // Out of range either way; the decimal magnitude says which way.
        if (n->point_at - n->first_significant + n->exponent > 0) return std::nullopt;
        value = 0;
    } else if (ec != std::errc() || ptr != text.data() + n->end) {
        return std::nullopt;
    }
    return n->negative ? -value : value;
}

std::string number_to_text(double value) {
    if (value == 0) return "0";
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";

    // d.dddddddddddddde[+-]x: rounding to 15 digits first also settles the exponent
    // (999999999999999.9 becomes 1E+15).
    char buffer[40];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, 14);
    std::string_view scientific(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e = scientific.find('e');
    std::string digits;
    digits += scientific[0];
    digits += scientific.substr(2, e - 2);
    // The very largest doubles would round up past the double range and no longer read
    // back as a number; cut them down to 15 digits instead.
    if (std::fabs(value) > largest_rounding_down) digits = "179769313486231";
    const int exponent = std::atoi(std::string(scientific.substr(e + 1)).c_str());
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string text = value < 0 ? "-" : "";
    if (exponent >= -4 && exponent < 15) {
        if (exponent < 0) {
            text += "0.";
            text.append(static_cast<std::size_t>(-exponent - 1), '0');
            text += digits;
        } else {
            const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
            if (digits.size() <= whole) {
                text += digits;
                text.append(whole - digits.size(), '0');
            } else {
                text += digits.substr(0, whole);
                text += '.';
                text += digits.substr(whole);
            }
        }
        return text;
    }
    text += digits[0];
    if (digits.size() > 1) {
        text += '.';
        text += digits.substr(1);
    }
    text += exponent < 0 ? "E-" : "E+";
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10) text += '0';
    text += std::to_string(magnitude);
    return text;
}

}  // namespace vitrino
