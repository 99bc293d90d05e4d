// Typed mode's keys as a back end sees them go down and up, and the rules that make presses of
// them: a press of a key that is still down is the keyboard's auto-repeat and does not count;
// the keypad's decimal key means the decimal point whatever it types, or Delete where the
// layout has it type Delete (Num Lock off); a key pressed with Ctrl, Alt or the logo key held
// is some program's shortcut, unless the layout took that modifier to choose what the key
// types, and AltGr, with which many layouts type their symbols, never is one.
#pragma once

#include <bitset>
#include <optional>

#include "keyboard/typed_press.h"

namespace vitrino {

// Modifier keys, as bits of a set.
using Modifiers = unsigned;
namespace modifier {
inline constexpr Modifiers shift = 1u << 0, ctrl = 1u << 1, alt = 1u << 2, logo = 1u << 3, altgr = 1u << 4;
}  // namespace modifier

// One key going down or coming up, as the back end saw it.
struct KeyStroke {
    // Which key: a number the back end keeps for it, the same for its press and its release
    // (an X keycode; a Windows scan code, with 0x100 for the E0 prefix); below key_strokes_kept.
    unsigned key = 0;
    bool down = true;
    // What a press types under the layout and the keyboard state of that moment (its shortcut
    // flag unset); nothing for a release, or for a key that types nothing the calculator could
    // know (a modifier, a dead key, a function key).
    std::optional<TypedPress> types;
    bool keypad_decimal = false;  // the keypad's decimal key
    Modifiers held = 0;           // the modifiers in force at that moment
    // Those the layout took to choose what the key types (Shift for "+" on a US keyboard),
    // where the platform says which.
    Modifiers consumed = 0;
};

inline constexpr unsigned key_strokes_kept = 0x200;

// KeyStrokes decides which strokes are presses and what each press is; it neither reads a
// keyboard nor fires a key.
class KeyStrokes {
public:
    // The press that a stroke makes, if it makes one.
    std::optional<TypedPress> press(const KeyStroke& stroke);

private:
    std::bitset<key_strokes_kept> down_;
};

}  // namespace vitrino
