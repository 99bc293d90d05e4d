// Level 0 of a keycode is its unshifted keysym; on the keypad, level 1 is what Num Lock
// gives, which is where the keypad digits live.
#include "x11/keyboard_map.h"

#include <X11/keysym.h>

#include "x11/virtual_keys.h"
#include "x11/x_queries.h"

namespace vitrino::x11 {
namespace {

bool keypad_number(KeySym keysym) { return (keysym >= XK_KP_0 && keysym <= XK_KP_9) || keysym == XK_KP_Decimal; }

std::uint8_t code_of(KeySym keysym) { return static_cast<std::uint8_t>(virtual_key_for(keysym).value_or(0)); }

}  // namespace

void KeyboardMap::rebuild(Display* display) {
    entries_ = {};
    int first = 0, last = 0;
    XDisplayKeycodes(display, &first, &last);
    for (int keycode = first; keycode <= last && keycode < 256; ++keycode) {
        const auto k = static_cast<unsigned>(keycode);
        Entry& entry = entries_[k];
        entry.plain = code_of(keysym_at(display, k, 0));
        const KeySym with_num_lock = keysym_at(display, k, 1);
        entry.num_lock = keypad_number(with_num_lock) ? code_of(with_num_lock) : entry.plain;
    }
}

int KeyboardMap::virtual_key(unsigned keycode, bool num_lock) const {
    const Entry& entry = entries_[keycode & 0xFF];
    return num_lock ? entry.num_lock : entry.plain;
}

bool KeyboardMap::follows_num_lock(unsigned keycode) const {
    const Entry& entry = entries_[keycode & 0xFF];
    return entry.plain != entry.num_lock;
}

}  // namespace vitrino::x11
