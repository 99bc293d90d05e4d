// Why vitrino.exe did not start, or its --help and --version, shown in a small window for a
// user who started it from Explorer or a shortcut, where no console shows its output. The
// window stays on top until it is dismissed: a click on "OK", the pointer resting on "OK" for
// a dwell, Enter, space or Escape once it has the focus, or its close box.
#pragma once

#include <string_view>

namespace vitrino::win32 {

// Shows the text, each line a paragraph, and returns once it is dismissed. The window opens
// without taking the focus from the window the user is in: a dwell user rests on "OK", and a
// click on the window gives it the keys.
void show_message(std::string_view text);

}  // namespace vitrino::win32
