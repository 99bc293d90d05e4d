// What a program does with the errors the X server sends back: the one it expects, a
// window (or what was drawn on it) that another client destroyed a moment ago, is ignored;
// any other is printed on standard error, one line each, and the program goes on.
#pragma once

#include <X11/Xlib.h>

namespace xlib {

// Installs the handler. It asks the server for its extensions first, so that errors of
// extension requests can be named without a round trip from inside the handler.
void report_x_errors(Display* display);

}  // namespace xlib
