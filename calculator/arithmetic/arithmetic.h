// The calculator's arithmetic. The display's text is the one register of the number being
// entered; this part keeps the first operand (buffer), the pending operation (typemath) and
// the flags lastwasequal and decimalset, and the four operators as a table.
#pragma once

#include <string>
#include <string_view>

#include "face/keys.h"
#include "numbers/value.h"

namespace vitrino {

// Arithmetic does what a firing key does to the display's text and to the pending operation;
// it does not decide when a key fires, and it draws nothing.
class Arithmetic {
public:
    // The values that loading gives: buffer, decimalset and lastwasequal 0; typemath stays empty.
    void set_initial_state();
    // The action of `key`, which fires now, on the display's text.
    void fire(KeyCode key, std::string& display);

    const Value& buffer() const { return buffer_; }              // the first operand
    const Value& typemath() const { return typemath_; }          // "add", "subtract", "multiply", "divide" or ""
    const Value& lastwasequal() const { return lastwasequal_; }  // 1 after equals
    const Value& decimalset() const { return decimalset_; }      // the decimal point key's working flag

private:
    void operator_key(std::string_view operation, bool clears_lastwasequal, const std::string& display);
    void equals(std::string& display);
    void enter_digit_or_reset(KeyCode key, std::string& display);

    Value buffer_;
    Value typemath_;
    Value lastwasequal_;
    Value decimalset_;
};

}  // namespace vitrino
