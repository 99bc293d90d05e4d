// A press sets the pressed bit even for a key that is already down, as a second physical key
// of the same virtual key does on Windows; a release never clears it, so a tap shorter than a
// tick still reads 0x0001 at the next query.
#include "keyboard/async_keys.h"

namespace vitrino {

void AsyncKeys::press(int virtual_key) {
    auto& down = down_[slot(virtual_key)];
    if (down < 0xFF) ++down;
    pressed_[slot(virtual_key)] = true;
}

void AsyncKeys::release(int virtual_key) {
    auto& down = down_[slot(virtual_key)];
    if (down > 0) --down;
}

std::int16_t AsyncKeys::query(int virtual_key) {
    const std::size_t i = slot(virtual_key);
    const int state = (down_[i] > 0 ? 0x8000 : 0) | (pressed_[i] ? 1 : 0);
    pressed_[i] = false;
    return static_cast<std::int16_t>(state);
}

}  // namespace vitrino
