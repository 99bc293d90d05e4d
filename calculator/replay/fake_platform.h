// A platform with no window system behind it: the pointer, the keys and the window frame are
// whatever the caller sets. The replay tool and the unit tests drive the engine with it.
#pragma once

#include <vector>

#include "app/platform.h"
#include "keyboard/async_keys.h"

namespace vitrino {

class FakePlatform : public Platform {
public:
    // The classic frame: client area 4 px right of and 30 px below the outer corner.
    static constexpr WindowFrame classic_frame{0, 0, 372 * 15, 435 * 15, 364, 401};

    ScreenPoint pointer{};
    WindowFrame frame = classic_frame;
    bool caps_lock = false;
    bool ending = false;  // what yield reports
    int yields = 0;
    int key_queries = 0;
    std::vector<PixelRect> region;

    // A key goes down or up. Two presses of one virtual key without a release are two keys
    // holding it (both Shift keys), as the key state of the real back end counts them.
    void press(int virtual_key) { keys_.press(virtual_key); }
    void release(int virtual_key) { keys_.release(virtual_key); }
    // Every key up, with no press left to report.
    void release_all() { keys_ = {}; }

    ScreenPoint cursor_position() override { return pointer; }
    std::int16_t async_key_state(int virtual_key) override {
        ++key_queries;
        return keys_.query(virtual_key);
    }
    bool caps_lock_on() override { return caps_lock; }
    bool yield() override {
        ++yields;
        return !ending;
    }
    WindowFrame window_frame() override { return frame; }
    void apply_region(std::span<const PixelRect> rects) override { region.assign(rects.begin(), rects.end()); }

private:
    AsyncKeys keys_;
};

}  // namespace vitrino
