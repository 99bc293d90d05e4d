// Typed mode's keys on X11, by keycode, as the engine takes them: each key going down is read
// with the keysym that the layout gives it under the keyboard state in force at that moment,
// which the caller keeps up to date in event order, with the modifiers held and those that the
// layout took to choose the keysym. Which strokes count and what they mean is the engine's
// (keyboard/key_strokes.h). It knows nothing of X events or of Xkb's tables: typed_keyboard.cpp
// feeds it, and the tests feed it from tables.
#pragma once

#include <X11/X.h>

#include <functional>
#include <optional>
#include <string_view>

#include "keyboard/key_strokes.h"
#include "keyboard/typed_press.h"

namespace vitrino::x11 {

// A key as the layout reads it under one keyboard state.
struct KeyLookup {
    KeySym keysym = NoSymbol;
    unsigned consumed = 0;  // the modifiers that chose the keysym's level, as Shift does for "+"
    std::string_view name;  // the key's XKB name: "KPDL" is the keypad's decimal key
};

// The modifier bits that this keyboard gives Alt, the logo key (Super) and AltGr
// (ISO_Level3_Shift); Shift and Ctrl have bits of their own on every keyboard.
struct ModifierBits {
    unsigned alt = 0, logo = 0, altgr = 0;
};

class TypedKeys {
public:
    // A key under a keyboard state: the modifiers, with the group in bits 13 and 14 as
    // XkbBuildCoreState puts it.
    using Lookup = std::function<KeyLookup(unsigned keycode, unsigned state)>;

    TypedKeys(Lookup lookup, ModifierBits bits);

    // The keyboard state from now on.
    void set_state(unsigned state) { state_ = state; }
    void set_modifier_bits(ModifierBits bits) { bits_ = bits; }

    // A key going down or coming up now.
    KeyStroke stroke(unsigned keycode, bool down) const;

private:
    Modifiers modifiers(unsigned bits) const;

    Lookup lookup_;
    ModifierBits bits_;
    unsigned state_ = 0;
};

// What a keysym types: its character, or the named key it is; nothing for one that types
// nothing the engine knows, such as a lone Shift or a dead key.
std::optional<TypedPress> typed_press(KeySym keysym);

}  // namespace vitrino::x11
