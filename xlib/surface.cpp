// A TrueColor visual of depth 32 keeps its alpha in the bits that none of its colour masks has.
#include "xlib/surface.h"

#include <X11/Xutil.h>

namespace xlib {

Surface::Surface(Display* display)
    : visual_(DefaultVisual(display, DefaultScreen(display))),
      depth_(DefaultDepth(display, DefaultScreen(display))),
      default_colormap_(DefaultColormap(display, DefaultScreen(display))) {
    const int screen = DefaultScreen(display);
    XVisualInfo info{};
    if (!XMatchVisualInfo(display, screen, 32, TrueColor, &info)) return;
    const unsigned long colours = info.red_mask | info.green_mask | info.blue_mask;
    const unsigned long alpha = 0xFFFFFFFFUL & ~colours;
    if (alpha == 0) return;
    visual_ = info.visual;
    depth_ = 32;
    colormap_ = OwnedColormap(display, XCreateColormap(display, RootWindow(display, screen), visual_, AllocNone));
    opaque_ = alpha;
}

}  // namespace xlib
