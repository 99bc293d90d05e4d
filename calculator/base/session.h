// What a back end finds out about the desktop session before the engine starts.
#pragma once

namespace vitrino {

// Under XWayland the X server knows the pointer only while it is over an X window: a position
// it keeps after the pointer has left for a Wayland window is stale.
struct Session {
    bool xwayland = false;
};

}  // namespace vitrino
