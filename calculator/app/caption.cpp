// The rest on the title's caption: shown, it pauses and resumes every dwell (pause on); while
// the calculator is minimised or hidden by "?", a rest where the caption was brings it back
// (title dwell on), and it appears under the resting pointer, which AppearanceHold holds.
#include <cmath>

#include "app/all_vitrino.h"
#include "face/help_window.h"

namespace vitrino {

bool All_vitrino::caption_step(ScreenPoint pointer, bool awake) {
    if (!settings_.pause && !settings_.title_dwell) return false;
    // Asked anew: "_", "?" or a click may have minimised the window in this tick, and Windows
    // parks a minimised window far off the screen, where its caption was not.
    const bool shown = platform_.window_state() != WindowState::minimised;
    if (shown) caption_.shown_at(client_origin());
    // A rest on the help window is a rest on it, whatever lies beneath.
    const bool counts = shown ? settings_.pause : settings_.title_dwell && !help_lies_over(pointer);
    const bool on_caption = counts && caption_.over_caption(face_, pointer);
    const bool fired = caption_.tick(pointer, on_caption, shown, !awake || title_bar_.pressed());
    if (fired) {
        if (shown) {
            pause_.toggle(face_);
        } else {
            ask_face_back();
        }
    }
    face_.light_title_item(ControlRole::title, shown && caption_.counting());
    return fired;
}

ScreenPoint All_vitrino::client_origin() {
    const TwipsFrame frame = frame_in_twips();
    const FrameInsets insets = frame_insets(frame);
    const auto pixel = [](float twips, float inset) {
        return static_cast<std::int32_t>(std::floor(twips / twips_per_pixel + inset));
    };
    return {pixel(frame.left_twips, insets.side), pixel(frame.top_twips, insets.top)};
}

bool All_vitrino::help_lies_over(ScreenPoint at) {
    const auto origin = platform_.help_client_origin();
    if (!origin) return false;
    // The window system's frame is the window manager's; the classic one stands for it.
    const PixelSize client = help_client_area(face_.scale());
    const std::int64_t left = std::int64_t{origin->x} - classic_client_origin.x,
                       top = std::int64_t{origin->y} - classic_client_origin.y,
                       right = std::int64_t{origin->x} + client.width + classic_client_origin.x,
                       bottom = std::int64_t{origin->y} + client.height + classic_client_origin.x;
    return at.x >= left && at.x < right && at.y >= top && at.y < bottom;
}

}  // namespace vitrino
