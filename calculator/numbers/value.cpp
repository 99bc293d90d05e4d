// Conversions of the loosely typed field value.
#include "numbers/value.h"

#include "numbers/number_text.h"

namespace vitrino {
namespace {

// Visitor for number(): empty reads 0, true reads -1, and text is parsed strictly, so "12 apples"
// gives no number. The template takes the int16, int32, float and double kinds.
struct AsNumber {
    std::optional<double> operator()(std::monostate) const { return 0.0; }
    std::optional<double> operator()(bool b) const { return b ? -1.0 : 0.0; }
    std::optional<double> operator()(const std::string& s) const { return text_to_number(s); }
    template <typename N>
    std::optional<double> operator()(N n) const {
        return static_cast<double>(n);
    }
};

// Numbers go through number_to_text after widening to double, so float 0.1f shows as
// 0.100000001490116.
struct AsText {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(bool b) const { return b ? "True" : "False"; }
    std::string operator()(const std::string& s) const { return s; }
    template <typename N>
    std::string operator()(N n) const {
        return number_to_text(static_cast<double>(n));
    }
};

}  // namespace

std::optional<double> Value::number() const { return std::visit(AsNumber{}, storage_); }

std::string Value::text() const { return std::visit(AsText{}, storage_); }

// A text is compared as stored. Any other kind is compared by its display text, so int32 5 equals
// "5" and true equals "True".
bool Value::operator==(std::string_view text) const {
    if (const auto* s = std::get_if<std::string>(&storage_)) return *s == text;
    return this->text() == text;
}

}  // namespace vitrino
