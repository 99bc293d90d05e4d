// The keyboard's keys as they go down and up, by keycode, turned into the asynchronous state
// of the virtual keys that the engine's keyboard poll reads. It knows nothing of X events:
// keyboard.cpp feeds it, and the tests feed it from tables.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "keyboard/async_keys.h"
#include "x11/keyboard_map.h"

namespace vitrino::x11 {

class PhysicalKeys {
public:
    // num_lock_on says whether Num Lock is on now; it is asked only when a keypad key that
    // Num Lock changes goes down, since asking the server costs a round trip.
    explicit PhysicalKeys(std::function<bool()> num_lock_on);

    // A new keyboard mapping. Keys held meanwhile are let go as what they went down as.
    void remap(const KeyboardDescription& keyboard);
    void key_down(unsigned keycode);
    void key_up(unsigned keycode);

    std::int16_t async_key_state(int virtual_key) { return keys_.query(virtual_key); }

private:
    std::function<bool()> num_lock_on_;
    KeyboardMap map_;
    AsyncKeys keys_;
    // The virtual key each keycode went down as, so that its release lets go of the same key
    // even when Num Lock or the mapping changed in between.
    std::array<std::uint8_t, 256> down_as_{};
};

}  // namespace vitrino::x11
