// An operator never evaluates, equals evaluates once, and a computation that cannot be
// carried out (a division by zero, a result beyond the double range, an operand that is no
// number) is skipped, leaving the first operand to be shown.
#include "arithmetic/arithmetic.h"

#include <cmath>
#include <optional>
#include <string_view>

#include "numbers/number_text.h"

namespace vitrino {
namespace {

struct Operator {
    KeyCode key;
    std::string_view name;  // typemath while it is pending
    // Add and multiply keep lastwasequal: right after equals, their next digit starts over.
    bool clears_lastwasequal;
    // Nothing where the operation has no result.
    std::optional<double> (*apply)(double a, double b);
};

constexpr Operator operators[] = {
    {key_add, "add", false, [](double a, double b) -> std::optional<double> { return a - -b; }},
    {key_subtract, "subtract", true, [](double a, double b) -> std::optional<double> { return a - b; }},
    {key_divide, "divide", true,
     [](double a, double b) -> std::optional<double> {
         if (b == 0) return std::nullopt;
         return a / b;
     }},
    {key_multiply, "multiply", false, [](double a, double b) -> std::optional<double> { return a * b; }},
};

const Operator* operator_of(KeyCode key) {
    for (const Operator& op : operators) {
        if (op.key == key) return &op;
    }
    return nullptr;
}

const Operator* operator_named(const Value& typemath) {
    for (const Operator& op : operators) {
        if (typemath == op.name) return &op;
    }
    return nullptr;
}

// The result of equals, when both operands convert and the operation has a finite result.
std::optional<double> compute(const Operator& op, const Value& first, const std::string& display) {
    const auto a = first.number();
    const auto b = text_to_number(display);
    if (!a || !b) return std::nullopt;
    const auto result = op.apply(*a, *b);
    if (!result || !std::isfinite(*result)) return std::nullopt;
    return result;
}

}  // namespace

void Arithmetic::set_initial_state() {
    buffer_ = std::int16_t{0};
    decimalset_ = std::int16_t{0};
    lastwasequal_ = std::int16_t{0};
}

void Arithmetic::operator_key(std::string_view operation, bool clears_lastwasequal, const std::string& display) {
    buffer_ = display;
    typemath_ = operation;
    if (clears_lastwasequal) lastwasequal_ = std::int16_t{0};
}

void Arithmetic::equals(std::string& display) {
    if (const Operator* op = operator_named(typemath_)) {
        if (auto result = compute(*op, buffer_, display)) buffer_ = *result;
    }
    if (!(typemath_ == "")) display = buffer_.text();
    buffer_ = std::int16_t{0};
    decimalset_ = std::int16_t{0};
    lastwasequal_ = std::int16_t{1};
    typemath_ = "";
}

void Arithmetic::enter_digit_or_reset(KeyCode key, std::string& display) {
    if (lastwasequal_.number_or_zero() == 1) {
        lastwasequal_ = std::int16_t{0};
        display = "0";
    }
    if (display.empty() || key < 0 || key >= 10) return;
    const char digit = static_cast<char>('0' + key);
    // A digit replaces a lone "0", and a text that is no number at all ("1E-" left by
    // backspace). A number too long for a double is still a number: the digit joins it.
    const bool lone_zero = display.size() < 2 && text_to_number(display) == 0.0;
    if (lone_zero || !is_number_text(display)) {
        display = std::string(1, digit);
    } else {
        display += digit;
    }
}

void Arithmetic::fire(KeyCode key, std::string& display) {
    if (const Operator* op = operator_of(key)) {
        operator_key(op->name, op->clears_lastwasequal, display);
        display = "0";
        return;
    }
    switch (key) {
        case key_backspace:
            if (!display.empty()) display.pop_back();
            if (display.empty()) display = "0";
            // Like a digit, backspace right after equals starts over.
            enter_digit_or_reset(key, display);
            break;
        case key_equals: equals(display); break;
        case key_clear:
            display = "0";
            buffer_ = std::int16_t{0};
            decimalset_ = std::int16_t{0};
            break;
        case key_decimal:
            decimalset_ = std::int16_t{0};
            if (!display.empty()) {
                if (display.find('.') != std::string::npos) decimalset_ = std::int16_t{1};
                if (decimalset_.number_or_zero() == 0) display += '.';
            }
            decimalset_ = std::int16_t{1};
            break;
        case key_percent:
            if (const auto value = text_to_number(display); value && *value != 0)
                display = number_to_text(*value / 100);
            buffer_ = std::int16_t{0};
            decimalset_ = std::int16_t{0};
            break;
        default: enter_digit_or_reset(key, display); break;
    }
}

}  // namespace vitrino
