// poll_loop: the bare cost of polling, for comparison with the calculator while idle. It does
// what a polling calculator must do at the least: sleep 50 ms and ask the server where the
// pointer is, forever.
#include <X11/Xlib.h>

#include <chrono>
#include <thread>

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return 1;
    const Window root = DefaultRootWindow(display);
    for (;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        Window root_back, child;
        int root_x, root_y, x, y;
        unsigned mask;
        XQueryPointer(display, root, &root_back, &child, &root_x, &root_y, &x, &y, &mask);
    }
}
