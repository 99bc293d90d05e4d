// What a back end finds out about the desktop session before the engine starts.
#pragma once

namespace vitrino {

struct Session {
    // Under XWayland the X server knows the pointer only while it is over an X window: a
    // position it keeps after the pointer has left for a Wayland window is stale.
    bool xwayland = false;
    // The main window is drawn with an alpha channel, so that what it draws transparent is
    // seen through wherever its shape lets it be drawn.
    bool drawn_with_alpha = false;
    // The density of the screen the main window opens on, for a back end that draws at it
    // rather than letting the system stretch a 96 dpi picture.
    int dots_per_inch = 96;
};

}  // namespace vitrino
