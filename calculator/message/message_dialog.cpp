// The dwell on "OK" is a key's dwell in all but the key: the pointer on the screen, counted at
// each polling tick, restarted by any movement beyond the tolerance. The settings that would
// set another dwell are what could not be read, so it is always the classic one.
#include "message/message_dialog.h"

#include <algorithm>
#include <utility>

#include "face/look.h"
#include "settings/settings.h"

namespace vitrino {
namespace {

// At 96 dpi. `widening` is how much wider each try makes a window whose text is too tall for
// the screen.
constexpr int usual_width = 420, margin = 14, button_width = 88, button_height = 26, widening = 60;
// The dwell's rest and its spent key know their target by a key code: "OK" is the only one.
constexpr KeyCode ok_target = 0;

Dwell::Rules classic_dwell() {
    const Settings classic;
    return {.ticks = classic.dwell_ticks, .tolerance_pixels = classic.tolerance_pixels, .repeat = true};
}

}  // namespace

int MessageDialog::Lengths::height_of(std::size_t lines, int line_height) const {
    return margin + static_cast<int>(lines) * line_height + margin + button_height + margin;
}

MessageDialog::MessageDialog(std::string_view text, const TextMeasure& measure, std::optional<PixelSize> fits_in,
                             double scale)
    : lengths_{scaled(usual_width, scale), scaled(margin, scale), scaled(button_width, scale),
               scaled(button_height, scale), scaled(widening, scale)},
      line_height_(measure.line_height),
      dwell_(classic_dwell()),
      hold_(classic_dwell().tolerance_pixels) {
    const Lengths& l = lengths_;
    int width = l.usual_width;
    for (;;) {
        lines_ = wrap_paragraphs(text, width - 2 * l.margin, measure.width);
        const bool fits = !fits_in || l.height_of(lines_.size(), line_height_) <= fits_in->height;
        if (fits || width >= fits_in->width) break;
        width = std::min(width + l.widening, fits_in->width);
    }
    size_ = {width, l.height_of(lines_.size(), line_height_)};
    const int left = (width - l.button_width) / 2, top = size_.height - l.margin - l.button_height;
    ok_button_ = {left, top, left + l.button_width, top + l.button_height};
}

PixelRect MessageDialog::line_box(std::size_t index) const {
    const int top = lengths_.margin + static_cast<int>(index) * line_height_;
    return {lengths_.margin, top, size_.width - lengths_.margin, top + line_height_};
}

void MessageDialog::button_down(ClientPoint at) { held_down_ = on_ok(at); }

void MessageDialog::button_up(ClientPoint at) {
    if (std::exchange(held_down_, false) && on_ok(at)) dismissed_ = true;
}

void MessageDialog::key_pressed(MessageKey key) {
    if (key != MessageKey::other) dismissed_ = true;
}

void MessageDialog::tick(std::optional<ScreenPoint> pointer, std::optional<ScreenPoint> client_origin) {
    if (dismissed_) return;
    if (client_origin && !std::exchange(appeared_, true) && pointer) {
        hold_.appeared(*pointer, {*client_origin, size_, size_});
    }
    const bool on = pointer && client_origin && on_ok({pointer->x - client_origin->x, pointer->y - client_origin->y});
    const KeyCode target = on ? ok_target : no_key;
    if (pointer) {
        dwell_.motion_test(*pointer);
        dwell_.rest_on(*pointer, target);
        dwell_.remember_pointer(*pointer);
    }
    if (pointer && hold_.holds(*pointer)) {
        dwell_.restart();
    } else if (dwell_.count(on, target)) {
        dismissed_ = true;
    }
    lit_ = dwell_.counting() && !dismissed_;
}

std::string did_not_start_message(std::string_view reason) {
    // The line end that a terminal needed is no part of the window's text.
    while (!reason.empty() && reason.back() == '\n') reason.remove_suffix(1);
    return std::string(reason) +
           "\n\nThe calculator did not start. Correct the option or the settings file, and start it again.";
}

}  // namespace vitrino
