// The typed-mode table. Both decimal marks are the decimal point: many layouts write numbers
// with a "," and put one on the keypad. "*" multiplies here, as on every keypad, and "x"
// keeps the meaning it has on the calculator's face.
#include "keyboard/typed_press.h"

namespace vitrino {
namespace {

struct CharacterKey {
    char32_t character;
    KeyCode code;
};

// clang-format off
constexpr CharacterKey character_keys[] = {
    {U'0', 0}, {U'1', 1}, {U'2', 2}, {U'3', 3}, {U'4', 4}, {U'5', 5}, {U'6', 6}, {U'7', 7}, {U'8', 8}, {U'9', 9},
    {U'+', key_add}, {U'-', key_subtract}, {U'/', key_divide}, {U'\u00F7', key_divide},  // the division sign
    {U'*', key_multiply}, {U'x', key_multiply}, {U'X', key_multiply}, {U'\u00D7', key_multiply},  // and the times sign
    {U'.', key_decimal}, {U',', key_decimal}, {U'=', key_equals}, {U'%', key_percent},
    {U'c', key_clear}, {U'C', key_clear},
};
// clang-format on

struct NamedKey {
    TypedKey key;
    KeyCode code;
};

constexpr NamedKey named_keys[] = {
    {TypedKey::enter, key_equals}, {TypedKey::keypad_enter, key_equals}, {TypedKey::backspace, key_backspace},
    {TypedKey::escape, key_clear}, {TypedKey::delete_key, key_clear},    {TypedKey::keypad_decimal, key_decimal},
};

}  // namespace

std::optional<KeyCode> key_for_press(const TypedPress& press) {
    if (press.shortcut) return std::nullopt;
    if (press.key == TypedKey::character) {
        for (const CharacterKey& entry : character_keys) {
            if (entry.character == press.character) return entry.code;
        }
        return std::nullopt;
    }
    for (const NamedKey& entry : named_keys) {
        if (entry.key == press.key) return entry.code;
    }
    return std::nullopt;
}

}  // namespace vitrino
