// When the face appears, as the engine learns it: at loading, at the first tick that finds
// the window back from minimised (the taskbar, the window manager, the help window's "close",
// a second start: the window system's own report, whoever asked), and when a second start
// brings forward a window that was not minimised, which may have lain on another desktop or
// under another window. What the appearance holds is AppearanceHold's rule.
#include "app/all_vitrino.h"

namespace vitrino {

void All_vitrino::face_appeared(ScreenPoint pointer) { appearance_hold_.appeared(pointer, platform_.window_frame()); }

bool All_vitrino::keys_awake(ScreenPoint pointer, WindowState state) {
    if (const auto rested = appearance_hold_.came_back(state != WindowState::minimised, pointer)) {
        face_appeared(*rested);
    }
    return !appearance_hold_.holds(pointer);
}

}  // namespace vitrino
