// The calculator's own title bar.
#include "app/all_vitrino.h"

namespace vitrino {

std::optional<WindowMove> All_vitrino::title_drag(int buttons, float x, float y) {
    if (buttons == 0) {
        mouse_stillx = x;
        mouse_stilly = y;
        return std::nullopt;
    }
    if (buttons != left_button) return std::nullopt;
    // The anchor stays put while the button is held, so the point of the title that was
    // under the pointer comes back under it: the window follows one to one. An anchor never
    // set reads as 0, the label's corner.
    return WindowMove{x - mouse_stillx.number_or_zero(), y - mouse_stilly.number_or_zero()};
}

}  // namespace vitrino
