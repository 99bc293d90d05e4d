// The offsets make a round trip through text, as the hidden labels carry them; reading them
// back once a tick gives every hit test the same numbers that nineteen readings would.
#include "hover/key_hover.h"

#include <string>
#include <utility>

#include "numbers/number_text.h"

namespace vitrino {

namespace {

// The offsets as the hidden labels carry them: (v, h) as text.
std::pair<std::string, std::string> offsets_text(const TwipsFrame& frame, double scale, ScreenPoint pointer) {
    // From the client area as the frame places it, the rule the region follows too, so that
    // the hover rectangles lie on the drawn keys whatever the frame. Always 15 twips to the
    // pixel, whatever the screen's density. A face drawn at a scale F is measured in its own
    // pixels, (pointer - client origin) / F - pointer_origin, so that the hover rectangles,
    // and with them the dwell, stay as they are; written so that F = 1 adds no step.
    const FrameInsets insets = frame_insets(frame);
    const double v =
        (pointer.y - (static_cast<double>(frame.top_twips) / 15 + (insets.top + pointer_origin.y * scale))) / scale;
    const double h =
        (pointer.x - (static_cast<double>(frame.left_twips) / 15 + (insets.side + pointer_origin.x * scale))) / scale;
    return {number_to_text(v), number_to_text(h)};
}

}  // namespace

bool key_hit(KeyCode code, const TwipsFrame& frame, double scale, ScreenPoint pointer) {
    const auto [v_text, h_text] = offsets_text(frame, scale, pointer);
    const auto h = text_to_number(h_text);
    const auto v = text_to_number(v_text);
    return h && v && key_spec(code).hover.contains(*h, *v);
}

void KeyHover::publish_offsets(Face& face, const TwipsFrame& frame, ScreenPoint pointer) {
    auto [v_text, h_text] = offsets_text(frame, face.scale(), pointer);
    face.set_labelx(std::move(v_text));
    face.set_labely(std::move(h_text));
    read_offsets(face);
}

void KeyHover::read_offsets(const Face& face) {
    const auto h = text_to_number(face.labely());
    const auto v = text_to_number(face.labelx());
    offsets_.reset();
    if (h && v) offsets_ = PointerOffsets{*h, *v};
}

void KeyHover::all_labels_black(Face& face) {
    // Black, or white with the light outline.
    face.set_all_keys(face.key_ink());
}

void KeyHover::light_key(Face& face, KeyCode code) { face.set_key_colour(code, highlight_green); }

void KeyHover::check_key(Face& face, KeyCode code) {
    button_test_ = std::int16_t{0};
    if (offsets_ && key_spec(code).hover.contains(offsets_->h, offsets_->v)) {
        light_key(face, code);
        button_test_ = std::int16_t{1};
    }
}

}  // namespace vitrino
