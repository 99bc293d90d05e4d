// The asynchronous key state that the keyboard poll reads, kept from key press and release
// events: per virtual key, whether it is down now and whether it was pressed since the
// previous query of that key. The X11 back end feeds it from raw key events, the fake
// platform from its callers' presses; Windows keeps this state itself.
#pragma once

#include <array>
#include <cstdint>

namespace vitrino {

class AsyncKeys {
public:
    void press(int virtual_key);
    void release(int virtual_key);
    // Top bit: down now. Lowest bit: pressed since the previous query, which this one clears.
    std::int16_t query(int virtual_key);

private:
    static std::size_t slot(int virtual_key) { return static_cast<std::size_t>(virtual_key) & 0xFF; }
    // How many physical keys hold the virtual key down: both Shift keys are one virtual key.
    std::array<std::uint8_t, 256> down_{};
    std::array<bool, 256> pressed_{};
};

}  // namespace vitrino
