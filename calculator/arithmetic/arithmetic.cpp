// What each key does when it fires. The display text is the only register for the number
// being entered; `buffer` holds the first operand and `typemath` the pending operation. An
// operator never evaluates, equals evaluates once, and a computation that cannot be carried
// out (a division by zero, a result beyond the double range, an operand that is no number)
// is skipped, leaving the first operand to be shown.
#include <cmath>

#include "app/all_vitrino.h"
#include "numbers/number_text.h"

namespace vitrino {
namespace {

// The operand pair of equals, when both convert.
std::optional<double> compute(std::string_view operation, const Value& first, const std::string& display) {
    const auto a = first.number();
    const auto b = text_to_number(display);
    if (!a || !b) return std::nullopt;
    double result;
    if (operation == "add") {
        result = *a - -*b;
    } else if (operation == "subtract") {
        result = *a - *b;
    } else if (operation == "divide") {
        if (*b == 0) return std::nullopt;
        result = *a / *b;
    } else if (operation == "multiply") {
        result = *a * *b;
    } else {
        return std::nullopt;
    }
    if (!std::isfinite(result)) return std::nullopt;
    return result;
}

}  // namespace

void All_vitrino::operator_key(const char* operation, bool clears_lastwasequal) {
    buffer = face_.display();
    face_.set_display("0");
    timebutton = std::int16_t{0};
    typemath = operation;
    // Add and multiply keep lastwasequal: right after equals, their next digit starts over.
    if (clears_lastwasequal) lastwasequal = std::int16_t{0};
}

void All_vitrino::equals() {
    const std::string operation = typemath.text();
    if (auto result = compute(operation, buffer, face_.display())) buffer = *result;
    if (!(typemath == "")) face_.set_display(buffer.text());
    buffer = std::int16_t{0};
    decimalset = std::int16_t{0};
    lastwasequal = std::int16_t{1};
    timebutton = std::int16_t{0};
    typemath = "";
}

void All_vitrino::enter_digit_or_reset() {
    if (lastwasequal.number_or_zero() == 1) {
        lastwasequal = std::int16_t{0};
        face_.set_display("0");
    }
    const auto code = static_cast<int>(buttonpush.number_or_zero());
    const std::string& display = face_.display();
    if (!display.empty() && code >= 0 && code < 10) {
        const std::string digit(1, static_cast<char>('0' + code));
        // A digit replaces a lone "0", and a text that is no number at all ("1E-" left by
        // backspace). A number too long for a double is still a number: the digit joins it.
        const bool lone_zero = display.size() < 2 && text_to_number(display) == 0.0;
        if (lone_zero || !is_number_text(display)) {
            face_.set_display(digit);
        } else {
            face_.set_display(display + digit);
        }
    }
    timebutton = std::int16_t{0};
    buttonpush = std::int16_t{-1};
}

void All_vitrino::run_action() {
    if (!dwell_complete()) return;
    const auto code = static_cast<KeyCode>(buttonpush.number_or_zero());
    switch (code) {
        case key_add: operator_key("add", false); break;
        case key_subtract: operator_key("subtract", true); break;
        case key_divide: operator_key("divide", true); break;
        case key_multiply: operator_key("multiply", false); break;
        case key_backspace: {
            std::string display = face_.display();
            if (!display.empty()) display.pop_back();
            face_.set_display(display.empty() ? "0" : display);
            // The counter stays past the threshold, so the after-equals reset below runs.
            break;
        }
        case key_equals: equals(); break;
        case key_clear:
            face_.set_display("0");
            buffer = std::int16_t{0};
            decimalset = std::int16_t{0};
            timebutton = std::int16_t{0};
            break;
        case key_decimal:
            decimalset = std::int16_t{0};
            if (!face_.display().empty()) {
                if (face_.display().find('.') != std::string::npos) decimalset = std::int16_t{1};
                if (decimalset.number_or_zero() == 0) face_.set_display(face_.display() + ".");
            }
            decimalset = std::int16_t{1};
            timebutton = std::int16_t{0};
            break;
        case key_percent:
            if (const auto value = text_to_number(face_.display()); value && *value != 0) {
                face_.set_display(number_to_text(*value / 100));
            }
            buffer = std::int16_t{0};
            decimalset = std::int16_t{0};
            timebutton = std::int16_t{0};
            break;
        default: break;
    }
    // Digits and backspace: the only keys whose action leaves the counter past the threshold.
    if (dwell_complete()) enter_digit_or_reset();
}

}  // namespace vitrino
