// The title dwell: its counting, where its items lie, and the commands they fire.
#include "app/title_dwell.h"

#include <cmath>

#include "app/all_vitrino.h"
#include "app/help_window.h"
#include "numbers/number_text.h"

namespace vitrino {
namespace {

// The same commands as a click on the item.
struct DwellCommand {
    DwellItem item;
    void (All_vitrino::*command)();
};
constexpr DwellCommand dwell_commands[] = {
    {DwellItem::help, &All_vitrino::show_help},
    {DwellItem::close, &All_vitrino::close_program},
    {DwellItem::help_close, &All_vitrino::close_help},
};

// Offsets far outside any window are no client point at all.
constexpr double client_limit = 100000;

// The client pixel that holds a point at this offset from the origin, with the offset
// measured in the face's own pixels. A pixel of a face drawn at a scale went through a
// division on its way to the offset, and comes back within rounding of a whole number.
int client_pixel(double offset, int origin, double scale) {
    constexpr double rounding = 1e-6;
    return static_cast<int>(std::floor((offset + origin) * scale + rounding));
}

}  // namespace

DwellItem TitleDwell::tick(ScreenPoint at, DwellItem item) {
    const bool rests = rest_.goes_on(at, static_cast<int>(item));
    if (item != item_) {
        item_ = item;
        spent_ = false;
    }
    if (!rests || item_ == DwellItem::none || spent_) ticks_ = 0;
    if (item_ == DwellItem::none || spent_) return DwellItem::none;
    if (++ticks_ < dwell_ticks_) return DwellItem::none;
    ticks_ = 0;
    spent_ = true;
    return item_;
}

DwellItem All_vitrino::dwell_item_at(ScreenPoint pointer) {
    // The calculator lies above the help window: its items come first.
    if (platform_.window_state() != WindowState::minimised) {
        // The offsets the hit tests read, back to the point of the client area they came from.
        const auto h = text_to_number(face_.labely());
        const auto v = text_to_number(face_.labelx());
        if (h && v && std::fabs(*h) < client_limit && std::fabs(*v) < client_limit) {
            const ClientPoint at{client_pixel(*h, pointer_origin.x, face_.scale()),
                                 client_pixel(*v, pointer_origin.y, face_.scale())};
            if (const auto index = face_.control_at(at)) {
                switch (face_.control(*index).role) {
                    case ControlRole::help: return DwellItem::help;
                    case ControlRole::close: return DwellItem::close;
                    default: break;
                }
            }
        }
    }
    if (const auto origin = platform_.help_client_origin()) {
        const PixelRect button = help_close_button().pixels(face_.scale());
        const std::int64_t x = std::int64_t{pointer.x} - origin->x, y = std::int64_t{pointer.y} - origin->y;
        if (x >= button.left && x < button.right && y >= button.top && y < button.bottom) {
            return DwellItem::help_close;
        }
    }
    return DwellItem::none;
}

void All_vitrino::title_dwell_tick(ScreenPoint pointer, bool awake) {
    if (!awake) title_dwell_.hold();
    const DwellItem fires = awake ? title_dwell_.tick(pointer, dwell_item_at(pointer)) : DwellItem::none;
    const DwellItem lit = title_dwell_.counting();
    face_.light_title_item(ControlRole::help, lit == DwellItem::help);
    face_.light_title_item(ControlRole::close, lit == DwellItem::close);
    if ((lit == DwellItem::help_close) != help_close_lit_) {
        help_close_lit_ = !help_close_lit_;
        platform_.light_help_close(help_close_lit_);
    }
    for (const DwellCommand& dwell : dwell_commands) {
        if (dwell.item == fires) (this->*dwell.command)();
    }
}

}  // namespace vitrino
