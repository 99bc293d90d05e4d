// Typed mode's key presses on X11, by keycode, turned into what the user typed: each press is
// read with the keysym that the layout gives it under the keyboard state in force at that
// press, which the caller keeps up to date in event order; a press of a key that is still
// down is auto-repeat and does not count. It knows nothing of X events or of Xkb's tables:
// typed_keyboard.cpp feeds it, and the tests feed it from tables.
#pragma once

#include <X11/X.h>

#include <array>
#include <functional>
#include <optional>
#include <string_view>

#include "keyboard/typed_press.h"

namespace vitrino::x11 {

// A key as the layout reads it under one keyboard state.
struct KeyLookup {
    KeySym keysym = NoSymbol;
    unsigned consumed = 0;  // the modifiers that chose the keysym's level, as Shift does for "+"
    std::string_view name;  // the key's XKB name: "KPDL" is the keypad's decimal key
};

class TypedKeys {
public:
    // A key under a keyboard state: the modifiers, with the group in bits 13 and 14 as
    // XkbBuildCoreState puts it.
    using Lookup = std::function<KeyLookup(unsigned keycode, unsigned state)>;

    // shortcut_modifiers: the modifier bits of Ctrl, Alt and Super on this keyboard.
    TypedKeys(Lookup lookup, unsigned shortcut_modifiers);

    // The keyboard state from now on.
    void set_state(unsigned state) { state_ = state; }
    void set_shortcut_modifiers(unsigned modifiers) { shortcut_modifiers_ = modifiers; }

    // What a press typed; nothing for a repeat, or for a key that types nothing that the
    // engine knows, such as a lone Shift or a dead key.
    std::optional<TypedPress> key_down(unsigned keycode);
    void key_up(unsigned keycode);

private:
    Lookup lookup_;
    unsigned shortcut_modifiers_;
    unsigned state_ = 0;
    std::array<bool, 256> down_{};
};

// The press of a keysym on a key: its character, or the named key it is.
std::optional<TypedPress> typed_press(KeySym keysym, std::string_view key_name);

}  // namespace vitrino::x11
