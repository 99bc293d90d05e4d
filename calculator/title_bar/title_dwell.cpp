// The title dwell: its counting, where its items lie, and how they show that they count.
#include "title_bar/title_dwell.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "face/help_window.h"
#include "title_bar/title_bar.h"

namespace vitrino {
namespace {

// Offsets far outside any window are no client point at all.
constexpr double client_limit = 100000;

// The client pixel that holds a point at this offset from the origin, with the offset
// measured in the face's own pixels. A pixel of a face drawn at a scale went through a
// division on its way to the offset, and comes back within rounding of a whole number.
int client_pixel(double offset, int origin, double scale) {
    constexpr double rounding = 1e-6;
    return static_cast<int>(std::floor((offset + origin) * scale + rounding));
}

// What the rest measures: the same item, or none.
int rest_target(std::optional<ControlRole> item) { return item ? static_cast<int>(*item) + 1 : 0; }

// The items whose command loses work: "X" ends the program, and the display with it.
constexpr ControlRole costly_items[] = {ControlRole::close};

}  // namespace

int TitleDwell::length(ControlRole item) const {
    const bool costly = std::find(std::begin(costly_items), std::end(costly_items), item) != std::end(costly_items);
    return costly ? clear_ticks_ : dwell_ticks_;
}

std::optional<ControlRole> TitleDwell::tick(ScreenPoint at, std::optional<ControlRole> item) {
    const bool rests = rest_.goes_on(at, rest_target(item));
    if (item != item_) {
        item_ = item;
        spent_ = false;
    }
    if (!rests || !item_ || spent_) ticks_ = 0;
    if (!item_ || spent_) return std::nullopt;
    if (++ticks_ < length(*item_)) return std::nullopt;
    ticks_ = 0;
    spent_ = true;
    return item_;
}

std::optional<ControlRole> TitleBar::dwell_item_at(ScreenPoint pointer, const std::optional<PointerOffsets>& offsets) {
    const auto by_dwell = [](ControlRole role) {
        const TitleItem* item = title_item(role);
        return item && item->by_dwell;
    };
    // The calculator lies above the help window: its items come first.
    if (platform_.window_state() != WindowState::minimised && offsets && std::fabs(offsets->h) < client_limit &&
        std::fabs(offsets->v) < client_limit) {
        // The offsets, back to the point of the client area they came from.
        const ClientPoint at{client_pixel(offsets->h, pointer_origin.x, face_.scale()),
                             client_pixel(offsets->v, pointer_origin.y, face_.scale())};
        if (const auto index = face_.control_at(at); index && by_dwell(face_.control(*index).role)) {
            return face_.control(*index).role;
        }
    }
    if (const auto origin = platform_.help_client_origin(); origin && by_dwell(ControlRole::help_close)) {
        const PixelRect button = help_close_button().pixels(face_.scale());
        const std::int64_t x = std::int64_t{pointer.x} - origin->x, y = std::int64_t{pointer.y} - origin->y;
        if (x >= button.left && x < button.right && y >= button.top && y < button.bottom) {
            return ControlRole::help_close;
        }
    }
    return std::nullopt;
}

bool TitleBar::dwell_tick(ScreenPoint pointer, const std::optional<PointerOffsets>& offsets) {
    const auto fires = dwell_.tick(pointer, dwell_item_at(pointer, offsets));
    light_counting();
    if (fires) (commands_.*title_item(*fires)->command)();
    return fires.has_value();
}

void TitleBar::dwell_held() {
    // An item whose dwell was counting goes dark, as no key is lit while held, and lets the
    // calculator count as idle.
    dwell_.hold();
    light_counting();
}

void TitleBar::light_counting() {
    const auto lit = dwell_.counting();
    // Lit green while counting: the calculator's items on its face, the help window's button by
    // that window, told only when it changes.
    for (const TitleItem& item : title_items) {
        if (item.by_dwell && item.role != ControlRole::help_close) face_.light_title_item(item.role, lit == item.role);
    }
    if ((lit == ControlRole::help_close) != help_close_lit_) {
        help_close_lit_ = !help_close_lit_;
        platform_.light_help_close(help_close_lit_);
    }
}

}  // namespace vitrino
