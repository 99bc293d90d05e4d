// Strict text-to-number parsing and 15-digit number formatting for the display.
#include "shell/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace vitrino {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_blank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

// Accepts surrounding blanks, one sign, digits with at most one point, and an optional exponent: "
// -1.5e3 " gives -1500. Anything left over, a lone ".", or "1e" gives nullopt.
std::optional<double> text_to_number(std::string_view text) {
    std::size_t i = 0, end = text.size();
    while (i < end && is_blank(text[i])) ++i;
    while (end > i && is_blank(text[end - 1])) --end;

    bool negative = false;
    // The sign is taken off here and applied at the end, because from_chars does not accept a
    // leading '+'.
    if (i < end && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    const std::size_t number_start = i;

    // Validate the grammar ourselves: from_chars alone would accept "inf", "nan" and hex.
    std::size_t digits = 0;
    long first_significant = -1;  // position of the first non-zero digit, in digits counted
    long point_at = -1;           // digits seen before the decimal point
    for (; i < end; ++i) {
        if (is_digit(text[i])) {
            if (first_significant < 0 && text[i] != '0') first_significant = static_cast<long>(digits);
            ++digits;
        } else if (text[i] == '.' && point_at < 0) {
            point_at = static_cast<long>(digits);
        } else {
            break;
        }
    }
    if (digits == 0) return std::nullopt;
    // Without a point, the point lies after the last digit.
    if (point_at < 0) point_at = static_cast<long>(digits);

    long exponent = 0;
    if (i < end && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool exponent_negative = false;
        if (i < end && (text[i] == '+' || text[i] == '-')) exponent_negative = text[i++] == '-';
        std::size_t exponent_digits = 0;
        for (; i < end && is_digit(text[i]); ++i, ++exponent_digits) {
            // Accumulation stops once the exponent reaches 100000, so a long run of exponent
            // digits cannot overflow long while still counting as huge.
            if (exponent < 100000) exponent = exponent * 10 + (text[i] - '0');
        }
        if (exponent_digits == 0) return std::nullopt;
        if (exponent_negative) exponent = -exponent;
    }
    if (i != end) return std::nullopt;
    // An all-zero mantissa is 0 whatever the exponent ("0e999999"). The sign is dropped here, so
    // "-0" gives +0.0.
    if (first_significant < 0) return 0.0;

    double value = 0;
    auto [ptr, ec] = std::from_chars(text.data() + number_start, text.data() + end, value,
                                     std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        // Out of range either way; the decimal magnitude says which way.
        const long magnitude = point_at - first_significant + exponent;
        if (magnitude > 0) return std::nullopt;
        value = 0;
    } else if (ec != std::errc() || ptr != text.data() + end) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

std::string number_to_text(double value) {
    // -0.0 compares equal to 0, so it shows as "0", never "-0".
    if (value == 0) return "0";
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";

    // d.dddddddddddddde[+-]x: rounding to 15 digits first also settles the exponent
    // (999999999999999.9 becomes 1E+15).
    char buffer[40];
    // Precision 14 after the point gives 15 significant digits: 1234.5 becomes
    // "1.23450000000000e+03".
    auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                std::chars_format::scientific, 14);
    std::string_view scientific(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e = scientific.find('e');
    std::string digits;
    // This yields the digits "123450000000000" and exponent 3; trimming the trailing zeros then
    // leaves "12345".
    digits += scientific[0];
    digits += scientific.substr(2, e - 2);
    const int exponent = std::atoi(std::string(scientific.substr(e + 1)).c_str());
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string text = value < 0 ? "-" : "";
    // Exponents -4 through 14 are written plainly. 0.00012 (exponent -4) gives "0.00012", 1234.5
    // gives "1234.5", and 1e14 gives "1" followed by 14 zeros.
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
    // Otherwise E notation with at least two exponent digits: 1.5e-5 gives "1.5E-05" and 1e15
    // gives "1E+15".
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
