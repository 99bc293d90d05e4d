#include "x11/screen_layout.h"

#include <vector>

#include "xlib/x_queries.h"

namespace vitrino::x11 {
namespace {

PixelRect pixel_rect(const xlib::Rect& r) { return {r.left, r.top, r.right, r.bottom}; }

}  // namespace

ScreenLayout screen_layout(Display* display) {
    const xlib::Monitors found = xlib::monitors(display);
    std::vector<Monitor> listed;
    for (const xlib::Monitor& m : found.listed) listed.push_back({pixel_rect(m.area), m.primary});
    return vitrino::screen_layout(pixel_rect(found.screen), listed);
}

}  // namespace vitrino::x11
