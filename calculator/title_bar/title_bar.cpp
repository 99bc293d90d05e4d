// The calculator's own title bar. Its items are controls of the face with a title role: the
// title label drags the window, and a click on the picture, "X" or "?" runs the command that
// the table below gives its role. No other control reacts to the pointer's buttons.
#include <cmath>
#include <utility>

#include "app/all_vitrino.h"

namespace vitrino {
namespace {

struct ClickCommand {
    ControlRole role;
    void (All_vitrino::*command)();
};
constexpr ClickCommand click_commands[] = {
    {ControlRole::minimise, &All_vitrino::minimise},
    {ControlRole::close, &All_vitrino::close_program},
    {ControlRole::help, &All_vitrino::show_help},
};

}  // namespace

void All_vitrino::left_button_down(ClientPoint at) { pressed_ = face_.control_at(at); }

void All_vitrino::pointer_moved(int buttons, ClientPoint at) {
    // While the left button holds the title every movement drags, even where the pointer has
    // run ahead of the window; otherwise only movements over the title do.
    const std::size_t title = face_.index_of(ControlRole::title);
    if (pressed_ != title && face_.control_at(at) != title) return;
    const PixelRect label = face_.control(title).pixels();
    const auto move = title_drag(buttons, static_cast<float>(at.x - label.left), static_cast<float>(at.y - label.top));
    if (!move) return;
    const int dx = static_cast<int>(std::lround(move->dx)), dy = static_cast<int>(std::lround(move->dy));
    if (dx != 0 || dy != 0) platform_.move_window(dx, dy);
}

void All_vitrino::left_button_up(ClientPoint at) {
    const auto pressed = std::exchange(pressed_, std::nullopt);
    if (!pressed || pressed != face_.control_at(at)) return;
    const ControlRole role = face_.control(*pressed).role;
    for (const ClickCommand& click : click_commands) {
        if (click.role == role) (this->*click.command)();
    }
}

void All_vitrino::pointer_lost() { pressed_.reset(); }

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
