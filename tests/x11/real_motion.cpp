// real_motion: moves the pointer to X Y as a mouse does, through the XTEST device, so that
// the server reports raw motion events too. xdotool's mousemove warps the pointer instead,
// which sends none: the end-to-end suite uses both.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <cstdio>
#include <cstdlib>

#include "xlib/x_owners.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: real_motion X Y\n", stderr);
        return 2;
    }
    xlib::DisplayConnection display(XOpenDisplay(nullptr));
    if (!display) return 1;
    const int x = std::atoi(argv[1]), y = std::atoi(argv[2]);
    XTestFakeMotionEvent(display.get(), -1, x, y, CurrentTime);  // -1: the pointer's own screen
    XSync(display.get(), False);
    return 0;
}
