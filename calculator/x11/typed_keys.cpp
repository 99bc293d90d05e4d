// Keysyms to characters. Latin-1 keysyms are their own code points and keysyms from
// 0x1000100 on are Unicode plus 0x1000000; the keypad's keysyms are listed, its decimal point
// as the named key. Other legacy keysyms (Greek, Cyrillic, ...) type nothing that the
// calculator has a key for, and dead keys type nothing by themselves: no composing is done.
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
    {XK_Pause, TypedKey::pause},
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

std::optional<TypedPress> typed_press(KeySym keysym) {
    for (const KeysymKey& entry : named) {
        if (entry.keysym == keysym) return TypedPress{.key = entry.key};
    }
    if (const auto character = character_of(keysym)) return TypedPress{.character = *character};
    return std::nullopt;
}

TypedKeys::TypedKeys(Lookup lookup, ModifierBits bits) : lookup_(std::move(lookup)), bits_(bits) {}

KeyStroke TypedKeys::stroke(unsigned keycode, bool down) const {
    KeyStroke stroke;
    stroke.key = keycode;
    stroke.down = down;
    if (!down) return stroke;
    const KeyLookup key = lookup_(keycode, state_);
    stroke.types = typed_press(key.keysym);
    stroke.keypad_decimal = key.name == "KPDL";
    stroke.held = modifiers(state_);
    stroke.consumed = modifiers(key.consumed);
    return stroke;
}

Modifiers TypedKeys::modifiers(unsigned bits) const {
    const struct {
        unsigned bits;
        Modifiers modifier;
    } table[] = {
        {ShiftMask, modifier::shift}, {ControlMask, modifier::ctrl},  {bits_.alt, modifier::alt},
        {bits_.logo, modifier::logo}, {bits_.altgr, modifier::altgr},
    };
    Modifiers set = 0;
    for (const auto& entry : table) {
        if ((bits & entry.bits) != 0) set |= entry.modifier;
    }
    return set;
}

}  // namespace vitrino::x11
