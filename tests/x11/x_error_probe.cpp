// x_error_probe: the calculator's X error handler on a real display, for the end-to-end suite
// (tests/e2e_x11/test_errors.py). It makes the errors of a window that another client has just
// destroyed, which must pass in silence, then one fault of a core request and one of an
// extension's request, which must be printed, and ends with "alive" on standard output.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xft/Xft.h>

#include <cstdio>

#include "xlib/x_errors.h"
#include "xlib/x_owners.h"

int main() {
    using namespace xlib;
    DisplayConnection display(XOpenDisplay(nullptr)), other(XOpenDisplay(nullptr));
    if (!display || !other) return 1;
    Display* d = display.get();
    report_x_errors(d);

    const int screen = DefaultScreen(d);
    Window window = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 50, 50, 0, 0, 0);
    OwnedGc gc(d, XCreateGC(d, window, 0, nullptr));
    OwnedXftDraw draw(XftDrawCreate(d, window, DefaultVisual(d, screen), DefaultColormap(d, screen)));
    OwnedXftColour black(d, DefaultVisual(d, screen), DefaultColormap(d, screen), XRenderColor{0, 0, 0, 0xFFFF});
    XftDrawRect(draw.get(), black.get(), 0, 0, 5, 5);  // makes the picture on the window
    XSync(d, False);

    XDestroyWindow(other.get(), window);
    XSync(other.get(), False);
    XMoveWindow(d, window, 10, 10);                    // BadWindow
    XDrawLine(d, window, gc.get(), 0, 0, 5, 5);        // BadDrawable
    XftDrawRect(draw.get(), black.get(), 0, 0, 5, 5);  // RenderBadPicture
    draw.reset();                                      // RenderBadPicture again
    XSync(d, False);

    XGetAtomName(d, 0x7FFFFFF);  // BadAtom: no such atom, and no name to free
    XGetAtomName(d, 0x7FFFFFF);  // the same error again: reported once
    XkbStateRec state{};
    XkbGetState(d, 0x7F, &state);  // no such keyboard: the server answers with XInput's BadDevice
    XSync(d, False);
    std::puts("alive");
    return 0;
}
