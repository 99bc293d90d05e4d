// A push button that its window draws (owner drawn), so that a dwell can light it: the raised
// frame of the system's buttons, green inside while a dwell counts on it, the caption, and the
// dotted mark of the keyboard focus.
#pragma once

#include <windows.h>

#include <string_view>

namespace vitrino::win32 {

struct PushButtonLook {
    bool lit = false;      // a dwell counts on it
    bool pushed = false;   // held down by the mouse or the keyboard
    bool focused = false;  // it has the keyboard focus
};

// Draws the button in `box` with the caption in `font`.
void draw_push_button(HDC dc, const RECT& box, HFONT font, std::string_view caption, PushButtonLook look);

}  // namespace vitrino::win32
