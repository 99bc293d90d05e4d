// Which Windows virtual-key code an X keysym stands for: the keyboard poll of the engine reads
// virtual keys, and the X keyboard reports keycodes whose meaning its keysyms carry.
// Only the keys that the poll reads, and the keypad, are in the table.
#pragma once

#include <X11/X.h>

#include <optional>

namespace vitrino::x11 {

// The virtual key of a keysym, or nothing for keys that the poll never reads.
std::optional<int> virtual_key_for(KeySym keysym);

}  // namespace vitrino::x11
