// The hover tick. A key fires when the pointer has rested on it for 16 ticks, the arrival
// tick counting as the first; a typed key presets the counter so that it fires at once.
#include "shell/all_vitrino.h"

namespace vitrino {
namespace {

// The hit tests in the order the tick runs them; a later hit would win, but the hover
// rectangles are disjoint.
constexpr void (All_vitrino::*hit_tests[key_count])() = {
    &All_vitrino::check_button0,        &All_vitrino::check_button1,        &All_vitrino::check_button2,
    &All_vitrino::check_button3,        &All_vitrino::check_button4,        &All_vitrino::check_button5,
    &All_vitrino::check_button6,        &All_vitrino::check_button7,        &All_vitrino::check_button8,
    &All_vitrino::check_button9,        &All_vitrino::check_buttonadd,      &All_vitrino::check_buttonsubtract,
    &All_vitrino::check_buttondivide,   &All_vitrino::check_buttonmultiply, &All_vitrino::check_button_back,
    &All_vitrino::check_buttonequal,    &All_vitrino::check_buttonclear,    &All_vitrino::check_button_decimal,
    &All_vitrino::percent,
};
// Key code of each hit test above.
constexpr KeyCode hit_codes[key_count] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, key_add, key_subtract, key_divide,
                                          key_multiply, key_backspace, key_equals, key_clear, key_decimal,
                                          key_percent};

}  // namespace

void All_vitrino::mousemotion() {
    const ScreenPoint pointer = platform_.cursor_position();
    buttonpush = std::int16_t{-1};
    publish_pointer_offsets(pointer);
    // Any movement, even of one pixel inside the same key, restarts the dwell.
    if (pointer.x != memmousex.number_or_zero() || pointer.y != memmousey.number_or_zero()) {
        timebutton = std::int16_t{0};
    }
    all_labels_black();
    memmousex = pointer.x;
    memmousey = pointer.y;

    for (int i = 0; i < key_count; ++i) {
        (this->*hit_tests[i])();
        if (button_test.number_or_zero() == 1) buttonpush = hit_codes[i];
    }

    keytest();
    // The keyboard poll ends with a yield, in which "X" may have ended the program.
    if (ending_) return;

    if (buttonpush.number_or_zero() > -1) {
        timebutton = static_cast<std::int16_t>(timebutton.number_or_zero() + 1);
    } else {
        timebutton = std::int16_t{0};
    }
    run_action();
    buttonpush = std::int16_t{-1};
}

}  // namespace vitrino
