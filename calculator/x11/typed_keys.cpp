// Keysyms to characters. Latin-1 keysyms are their own code points and keysyms from
// 0x1000100 on are Unicode plus 0x1000000; the keypad's keysyms are listed. Other legacy
// keysyms (Greek, Cyrillic, ...) type nothing that the calculator has a key for, and dead
// keys type nothing by themselves: no composing is done.
#include "x11/typed_keys.h"

#include <X11/keysym.h>

#include <utility>

namespace vitrino::x11 {
namespace {

struct KeysymCharacter {
    KeySym keysym;
    char32_t character;
};

constexpr KeysymCharacter keypad[] = {
    {XK_KP_Space, U' '},     {XK_KP_Equal, U'='},    {XK_KP_Multiply, U'*'}, {XK_KP_Add, U'+'},
    {XK_KP_Separator, U','}, {XK_KP_Subtract, U'-'}, {XK_KP_Divide, U'/'},
};

struct KeysymKey {
    KeySym keysym;
    TypedKey key;
};

constexpr KeysymKey named[] = {
    {XK_Return, TypedKey::enter},
    {XK_KP_Enter, TypedKey::keypad_enter},
    {XK_BackSpace, TypedKey::backspace},
    {XK_Escape, TypedKey::escape},
    {XK_Delete, TypedKey::delete_key},
    {XK_KP_Delete, TypedKey::delete_key},
    {XK_KP_Decimal, TypedKey::keypad_decimal},
};

std::optional<char32_t> character_of(KeySym keysym) {
    if ((keysym >= 0x20 && keysym <= 0x7E) || (keysym >= 0xA0 && keysym <= 0xFF)) return static_cast<char32_t>(keysym);
    if (keysym >= 0x1000100 && keysym <= 0x110FFFF) return static_cast<char32_t>(keysym - 0x1000000);
    if (keysym >= XK_KP_0 && keysym <= XK_KP_9) return static_cast<char32_t>(U'0' + (keysym - XK_KP_0));
    for (const KeysymCharacter& entry : keypad) {
        if (entry.keysym == keysym) return entry.character;
    }
    return std::nullopt;
}

}  // namespace

std::optional<TypedPress> typed_press(KeySym keysym, std::string_view key_name) {
    // The keypad's decimal key with Num Lock on means the decimal point, whatever mark this
    // layout puts on it; without Num Lock it is Delete.
    if (key_name == "KPDL" && keysym != NoSymbol && keysym != XK_KP_Delete) {
        return TypedPress{.key = TypedKey::keypad_decimal};
    }
    for (const KeysymKey& entry : named) {
        if (entry.keysym == keysym) return TypedPress{.key = entry.key};
    }
    if (const auto character = character_of(keysym)) return TypedPress{.character = *character};
    return std::nullopt;
}

TypedKeys::TypedKeys(Lookup lookup, unsigned shortcut_modifiers)
    : lookup_(std::move(lookup)), shortcut_modifiers_(shortcut_modifiers) {}

std::optional<TypedPress> TypedKeys::key_down(unsigned keycode) {
    if (keycode >= down_.size() || std::exchange(down_[keycode], true)) return std::nullopt;
    const KeyLookup key = lookup_(keycode, state_);
    auto press = typed_press(key.keysym, key.name);
    if (press) press->shortcut = (state_ & ~key.consumed & shortcut_modifiers_) != 0;
    return press;
}

void TypedKeys::key_up(unsigned keycode) {
    if (keycode < down_.size()) down_[keycode] = false;
}

}  // namespace vitrino::x11
