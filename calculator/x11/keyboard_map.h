// Which virtual key each keycode of the X keyboard stands for, read from the keyboard's own
// keysyms so that the letters follow the user's layout as Windows' virtual keys do. Rebuilt
// whenever the server announces a new keyboard mapping.
#pragma once

#include <X11/Xlib.h>

#include <array>
#include <cstdint>

namespace vitrino::x11 {

class KeyboardMap {
public:
    void rebuild(Display* display);
    // The virtual key of a keycode, 0 for a key that the calculator does not read. The keypad
    // digits and decimal point have one with Num Lock on and another (or none) without.
    int virtual_key(unsigned keycode, bool num_lock) const;
    bool follows_num_lock(unsigned keycode) const;

private:
    struct Entry {
        std::uint8_t plain = 0, num_lock = 0;
    };
    std::array<Entry, 256> entries_{};
};

}  // namespace vitrino::x11
