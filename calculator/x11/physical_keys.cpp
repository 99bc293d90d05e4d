// Raw key events have no autorepeat, but a device may send a second press without a release;
// it counts as a new press of a key that is still only held once.
#include "x11/physical_keys.h"

#include <utility>

namespace vitrino::x11 {

PhysicalKeys::PhysicalKeys(std::function<bool()> num_lock_on) : num_lock_on_(std::move(num_lock_on)) {}

void PhysicalKeys::remap(const KeyboardDescription& keyboard) { map_.rebuild(keyboard); }

void PhysicalKeys::key_down(unsigned keycode) {
    if (keycode >= down_as_.size()) return;
    key_up(keycode);
    const bool num_lock = map_.follows_num_lock(keycode) && num_lock_on_();
    const int virtual_key = map_.virtual_key(keycode, num_lock);
    if (virtual_key == 0) return;
    keys_.press(virtual_key);
    down_as_[keycode] = static_cast<std::uint8_t>(virtual_key);
}

void PhysicalKeys::key_up(unsigned keycode) {
    if (keycode >= down_as_.size() || down_as_[keycode] == 0) return;
    keys_.release(down_as_[keycode]);
    down_as_[keycode] = 0;
}

}  // namespace vitrino::x11
