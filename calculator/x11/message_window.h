// Why the calculator did not start (a bad option or settings file), shown in a small window
// for a user who started it from a desktop menu, where standard error reaches no one. The
// window stays until it is dismissed: Enter, space or Escape, a click on "OK", the pointer
// resting on "OK" for a dwell, or the window manager's close.
#pragma once

#include <string_view>

namespace vitrino::x11 {

// Shows the message on the display that DISPLAY names and returns once it is dismissed; at
// once when there is no display to show it on.
void show_message(std::string_view text);

}  // namespace vitrino::x11
