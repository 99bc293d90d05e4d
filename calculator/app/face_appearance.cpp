// When the face appears, as the engine learns it: at loading, at the first tick that finds
// the window back from minimised (the taskbar, the window manager, the help window's "close",
// a second start: the window system's own report, whoever asked), and when a second start
// brings forward a window that was not minimised, which may have lain on another desktop or
// under another window.
#include <cmath>

#include "app/all_vitrino.h"

namespace vitrino {

void All_vitrino::face_appeared(ScreenPoint pointer) {
    const WindowFrame frame = platform_.window_frame();
    const auto pixels = [](float twips) { return static_cast<std::int32_t>(std::lround(twips / twips_per_pixel)); };
    const std::int32_t left = pixels(frame.left_twips), top = pixels(frame.top_twips);
    const PixelRect window{left, top, left + pixels(frame.outer_width_twips), top + pixels(frame.outer_height_twips)};
    appearance_hold_.appeared(pointer, window.contains(pointer.x, pointer.y));
}

bool All_vitrino::keys_awake(ScreenPoint pointer, WindowState state) {
    if (const auto rested = appearance_hold_.came_back(state != WindowState::minimised, pointer)) {
        face_appeared(*rested);
    }
    return !appearance_hold_.holds(pointer);
}

}  // namespace vitrino
