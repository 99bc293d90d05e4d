// Which virtual key each keycode of the X keyboard stands for, as Windows' layouts assign them:
// from the keyboard's own keysyms, so that the letters and the keys typing "+", "-", "," and
// "." follow the user's layout, and from the XKB name of each key ("AE01" is the digit row's
// first key on every layout), which says where the key sits. Built from a plain description
// of the keyboard, so that it needs no display; rebuilt whenever the server announces a new
// keyboard mapping.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "xlib/x_queries.h"

namespace vitrino::x11 {

using xlib::KeyboardDescription;
using xlib::KeyDescription;

class KeyboardMap {
public:
    // Forgets the previous keyboard. Keycodes above 255, which X never sends, are left out.
    void rebuild(const KeyboardDescription& keyboard);
    // The virtual key of a keycode, 0 for a key that the calculator does not read. The keypad
    // digits and decimal point have one with Num Lock on and another (or none) without.
    int virtual_key(unsigned keycode, bool num_lock) const;
    bool follows_num_lock(unsigned keycode) const;
    // The key's XKB name, empty when the keyboard gives it none.
    std::string_view key_name(unsigned keycode) const;

private:
    // XKB key names have at most four characters.
    static constexpr std::size_t name_length = 4;
    struct Entry {
        std::uint8_t plain = 0, num_lock = 0;
        std::array<char, name_length> name{};
    };
    // A keycode out of the table's range reads as a key with nothing on it.
    const Entry& entry(unsigned keycode) const;
    std::array<Entry, 256> entries_{};
};

}  // namespace vitrino::x11
