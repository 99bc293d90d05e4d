// shape_probe: prints the bounding shape of a window (its input shape with "input" after the
// window), one "rect X Y WIDTH HEIGHT" line per rectangle in window coordinates, for the
// end-to-end suites, which hold the calculator's shapes against the face.
#include <X11/Xlib.h>
#include <X11/extensions/shape.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "xlib/x_owners.h"

int main(int argc, char** argv) {
    using namespace xlib;
    const bool input = argc == 3 && std::strcmp(argv[2], "input") == 0;
    if (argc != 2 && !input) {
        std::fputs("usage: shape_probe WINDOW [input]\n", stderr);
        return 2;
    }
    DisplayConnection display(XOpenDisplay(nullptr));
    if (!display) return 1;
    const Window window = std::strtoul(argv[1], nullptr, 0);
    int count = 0, ordering = 0;
    const XMemory<XRectangle> rects(
        XShapeGetRectangles(display.get(), window, input ? ShapeInput : ShapeBounding, &count, &ordering));
    for (int i = 0; rects && i < count; ++i) {
        const XRectangle& r = rects.get()[i];
        std::printf("rect %d %d %d %d\n", r.x, r.y, r.width, r.height);
    }
    return 0;
}
