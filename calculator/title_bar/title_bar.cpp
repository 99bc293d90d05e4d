// Clicks and drags. While the left button holds the title every movement drags, even where the
// pointer has run ahead of the window; otherwise only movements over the title do.
#include "title_bar/title_bar.h"

#include <cmath>
#include <utility>

namespace vitrino {

void TitleBar::left_button_down(ClientPoint at) {
    pressed_ = face_.control_at(at);
    // The drag is anchored where the title was pressed. A plain movement there has set the
    // same anchor on the way in, unless none came: Wine drops a movement whose place a pointer
    // query has already seen, and a pointer warped onto the title sends none. Without it the
    // window would jump to put the label's corner under the pointer.
    const std::size_t title = face_.index_of(ControlRole::title);
    if (pressed_ != title) return;
    const PixelRect label = face_.control(title).pixels();
    title_drag(0, static_cast<float>(at.x - label.left), static_cast<float>(at.y - label.top));
}

void TitleBar::pointer_moved(int buttons, ClientPoint at) {
    const std::size_t title = face_.index_of(ControlRole::title);
    if (pressed_ != title && face_.control_at(at) != title) return;
    const PixelRect label = face_.control(title).pixels();
    const auto move = title_drag(buttons, static_cast<float>(at.x - label.left), static_cast<float>(at.y - label.top));
    if (!move) return;
    const int dx = static_cast<int>(std::lround(move->dx)), dy = static_cast<int>(std::lround(move->dy));
    if (dx != 0 || dy != 0) platform_.move_window(dx, dy);
}

void TitleBar::left_button_up(ClientPoint at) {
    const auto pressed = std::exchange(pressed_, std::nullopt);
    if (!pressed || pressed != face_.control_at(at)) return;
    if (const TitleItem* item = title_item(face_.control(*pressed).role)) (commands_.*item->command)();
}

std::optional<WindowMove> TitleBar::title_drag(int buttons, float x, float y) {
    if (buttons == 0) {
        mouse_stillx_ = x;
        mouse_stilly_ = y;
        return std::nullopt;
    }
    if (buttons != left_button) return std::nullopt;
    // The anchor stays put while the button is held, so the point of the title that was
    // under the pointer comes back under it: the window follows one to one. An anchor never
    // set reads as 0, the label's corner.
    return WindowMove{x - mouse_stillx_.number_or_zero(), y - mouse_stilly_.number_or_zero()};
}

}  // namespace vitrino
