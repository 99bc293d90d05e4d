// Finding the key under the pointer and lighting it. The pointer offsets travel as caption
// text of two hidden labels (Labelx holds the vertical offset, Labely the horizontal one)
// and are read back from there by every hit test.
#include "app/all_vitrino.h"
#include "numbers/number_text.h"

namespace vitrino {

void All_vitrino::publish_pointer_offsets(ScreenPoint pointer) {
    const WindowFrame frame = platform_.window_frame();
    // From the client area as the frame places it, the rule the region follows too, so that
    // the hover rectangles lie on the drawn keys whatever the frame. Always 15 twips to the
    // pixel, whatever the screen's density. A face drawn at a scale F is measured in its own
    // pixels, (pointer - client origin) / F - pointer_origin, so that the hover rectangles,
    // and with them the dwell, stay as they are; written so that F = 1 adds no step.
    const FrameInsets insets = frame_insets(frame);
    const double scale = face_.scale();
    const double v =
        (pointer.y - (static_cast<double>(frame.top_twips) / 15 + (insets.top + pointer_origin.y * scale))) / scale;
    const double h =
        (pointer.x - (static_cast<double>(frame.left_twips) / 15 + (insets.side + pointer_origin.x * scale))) / scale;
    face_.set_labelx(number_to_text(v));
    face_.set_labely(number_to_text(h));
}

void All_vitrino::all_labels_black() {
    // Black, or white with the light outline.
    face_.set_all_keys(face_.key_ink());
    if (settings_.progress) face_.clear_progress();
}

void All_vitrino::check_key(KeyCode code) {
    button_test = std::int16_t{0};
    const auto h = text_to_number(face_.labely());
    const auto v = text_to_number(face_.labelx());
    if (h && v && key_spec(code).hover.contains(*h, *v)) {
        face_.set_key_colour(code, highlight_green);
        button_test = std::int16_t{1};
    }
}

void All_vitrino::check_button0() { check_key(0); }
void All_vitrino::check_button1() { check_key(1); }
void All_vitrino::check_button2() { check_key(2); }
void All_vitrino::check_button3() { check_key(3); }
void All_vitrino::check_button4() { check_key(4); }
void All_vitrino::check_button5() { check_key(5); }
void All_vitrino::check_button6() { check_key(6); }
void All_vitrino::check_button7() { check_key(7); }
void All_vitrino::check_button8() { check_key(8); }
void All_vitrino::check_button9() { check_key(9); }
void All_vitrino::check_buttonadd() { check_key(key_add); }
void All_vitrino::check_buttonsubtract() { check_key(key_subtract); }
void All_vitrino::check_buttondivide() { check_key(key_divide); }
void All_vitrino::check_buttonmultiply() { check_key(key_multiply); }
void All_vitrino::check_button_back() { check_key(key_backspace); }
void All_vitrino::check_buttonequal() { check_key(key_equals); }
void All_vitrino::check_buttonclear() { check_key(key_clear); }
void All_vitrino::check_button_decimal() { check_key(key_decimal); }
void All_vitrino::percent() { check_key(key_percent); }

}  // namespace vitrino
