// wm_barrier: returns once the window manager has handled every request that reached it
// before, so that an end-to-end test can check what the manager did not do (give a window the
// focus, log a complaint). It asks for the frame extents of a window of its own that it never
// maps (_NET_REQUEST_FRAME_EXTENTS), which a manager answers when it comes to the request;
// twice, so that work a manager leaves until it is idle (marco's showing of windows) is done
// too. A manager that has just started may drop what came before its event loop ran (openbox
// does, now and then, after it has announced itself): the request is sent again until an
// answer comes, so that a first answer also says the manager now handles what it is sent.
// Exit status 1 when the display or an answer is missing after 10 s.
#include <X11/Xlib.h>
#include <poll.h>

#include <chrono>

#include "xlib/x_owners.h"

namespace {

using namespace xlib;

void send_request(Display* display, Window window, Atom request) {
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = window;
    message.xclient.message_type = request;
    message.xclient.format = 32;
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &message);
    XFlush(display);
}

bool answered(Display* display, Atom extents) {
    while (XPending(display) > 0) {
        XEvent event{};
        XNextEvent(display, &event);
        if (event.type == PropertyNotify && event.xproperty.atom == extents &&
            event.xproperty.state == PropertyNewValue) {
            return true;
        }
    }
    return false;
}

bool ask_for_frame_extents(Display* display, Window window, Atom request, Atom extents) {
    XDeleteProperty(display, window, extents);
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    auto send_again = Clock::now();
    while (Clock::now() < deadline) {
        if (Clock::now() >= send_again) {
            send_request(display, window, request);
            send_again = Clock::now() + std::chrono::milliseconds(250);
        }
        if (answered(display, extents)) return true;
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, 50);
    }
    return false;
}

}  // namespace

int main() {
    DisplayConnection display(XOpenDisplay(nullptr));
    if (!display) return 1;
    Display* d = display.get();
    OwnedWindow window(d, XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0));
    XSelectInput(d, window.get(), PropertyChangeMask);
    const Atom request = XInternAtom(d, "_NET_REQUEST_FRAME_EXTENTS", False);
    const Atom extents = XInternAtom(d, "_NET_FRAME_EXTENTS", False);
    for (int round = 0; round < 2; ++round) {
        if (!ask_for_frame_extents(d, window.get(), request, extents)) return 1;
    }
    return 0;
}
