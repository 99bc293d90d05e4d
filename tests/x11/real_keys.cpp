// real_keys: taps keys by keycode through the XTEST device, as a keyboard does, under the
// keyboard's group as it stands; with --group N it first locks group N (0 is the first), with
// --hold MS it holds each key that long and leaves the next one as long again (the classic mode
// reads a key only when it is down across a polling tick). xdotool switches to the group where
// it finds a key's keysym and back after each key, so keys it taps never show what the group in
// force makes of them.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "xlib/x_owners.h"

int main(int argc, char** argv) {
    int first_key = 1;
    int group = -1;
    int hold_ms = 0;
    for (; first_key + 1 < argc; first_key += 2) {
        if (std::strcmp(argv[first_key], "--group") == 0) {
            group = std::atoi(argv[first_key + 1]);
        } else if (std::strcmp(argv[first_key], "--hold") == 0) {
            hold_ms = std::atoi(argv[first_key + 1]);
        } else {
            break;
        }
    }
    if (group < -1 || group > 3 || hold_ms < 0 || (argc <= first_key && group < 0)) {
        std::fputs("usage: real_keys [--group N] [--hold MS] [KEYCODE...]\n", stderr);
        return 2;
    }
    xlib::DisplayConnection display(XOpenDisplay(nullptr));
    if (!display) return 1;
    if (group >= 0 && !XkbLockGroup(display.get(), XkbUseCoreKbd, static_cast<unsigned>(group))) return 1;
    const timespec hold{hold_ms / 1000, (hold_ms % 1000) * 1000000L};
    const auto pause = [&] {
        if (hold_ms == 0) return;
        XSync(display.get(), False);
        nanosleep(&hold, nullptr);
    };
    for (int i = first_key; i < argc; ++i) {
        const auto keycode = static_cast<unsigned>(std::atoi(argv[i]));
        XTestFakeKeyEvent(display.get(), keycode, True, CurrentTime);
        pause();
        XTestFakeKeyEvent(display.get(), keycode, False, CurrentTime);
        pause();
    }
    XSync(display.get(), False);
    return 0;
}
