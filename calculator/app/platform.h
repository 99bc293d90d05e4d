// The one door from the calculator engine to a window system. A back end (Win32, X11, or the
// fake of the tests and the replay tool) implements it; the engine includes nothing else.
#pragma once

#include <cstdint>
#include <span>

#include "app/geometry.h"

namespace vitrino {

class Platform {
public:
    virtual ~Platform() = default;

    // The pointer's position on the screen, in pixels.
    virtual ScreenPoint cursor_position() = 0;
    // The asynchronous state of a virtual key: top bit down now, lowest bit pressed since the
    // previous query of that key (a query clears it).
    virtual std::int16_t async_key_state(int virtual_key) = 0;
    // Whether Caps Lock is toggled on.
    virtual bool caps_lock_on() = 0;
    // Delivers every pending window event, then returns; false once the program is ending, so
    // that the interrupted tick does not go on.
    virtual bool yield() = 0;
    // The main window's outer position and size and its client size.
    virtual WindowFrame window_frame() = 0;
    // Gives the window the shape of the union of these rectangles (window coordinates).
    virtual void apply_region(std::span<const PixelRect> rects) = 0;
};

}  // namespace vitrino
