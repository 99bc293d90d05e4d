// real_keys: taps keys by keycode through the XTEST device, as a keyboard does, under the
// keyboard's group as it stands; with --group N it first locks group N (0 is the first). xdotool
// switches to the group where it finds a key's keysym and back after each key, so keys it
// taps never show what the group in force makes of them.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "xlib/x_owners.h"

int main(int argc, char** argv) {
    int first_key = 1;
    int group = -1;
    if (argc > 2 && std::strcmp(argv[1], "--group") == 0) {
        group = std::atoi(argv[2]);
        first_key = 3;
    }
    if (group < -1 || group > 3 || (argc <= first_key && group < 0)) {
        std::fputs("usage: real_keys [--group N] [KEYCODE...]\n", stderr);
        return 2;
    }
    xlib::DisplayConnection display(XOpenDisplay(nullptr));
    if (!display) return 1;
    if (group >= 0 && !XkbLockGroup(display.get(), XkbUseCoreKbd, static_cast<unsigned>(group))) return 1;
    for (int i = first_key; i < argc; ++i) {
        const auto keycode = static_cast<unsigned>(std::atoi(argv[i]));
        XTestFakeKeyEvent(display.get(), keycode, True, CurrentTime);
        XTestFakeKeyEvent(display.get(), keycode, False, CurrentTime);
    }
    XSync(display.get(), False);
    return 0;
}
