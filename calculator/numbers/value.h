// A loosely typed field value: empty, a number of one of the classic widths, true/false, or a
// text, taking the kind of whatever is assigned. Empty reads as 0 and as "".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace vitrino {

class Value {
public:
    using Storage = std::variant<std::monostate, std::int16_t, std::int32_t, float, double, bool, std::string>;

    Value() = default;
    Value(std::int16_t v) : storage_(v) {}
    Value(std::int32_t v) : storage_(v) {}
    Value(float v) : storage_(v) {}
    Value(double v) : storage_(v) {}
    Value(bool v) : storage_(v) {}
    Value(std::string v) : storage_(std::move(v)) {}
    Value(std::string_view v) : storage_(std::string(v)) {}
    Value(const char* v) : storage_(std::string(v)) {}

    bool is_empty() const { return std::holds_alternative<std::monostate>(storage_); }
    bool is_text() const { return std::holds_alternative<std::string>(storage_); }

    // The value as a number: empty is 0, true is -1, a text is read strictly and may not
    // convert, in which case there is no number.
    std::optional<double> number() const;
    // Like number(), for values that the program only ever sets to numbers.
    double number_or_zero() const { return number().value_or(0); }
    // The value as text: empty is "", numbers in the display's number form, "True"/"False".
    std::string text() const;

    // Text comparison, as the pending-operation field is compared.
    bool operator==(std::string_view text) const;

private:
    Storage storage_;
};

}  // namespace vitrino
