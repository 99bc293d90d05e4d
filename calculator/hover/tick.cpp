// The hover tick. A key fires when the pointer has rested on it for 16 ticks, the arrival
// tick counting as the first; a typed key presets the counter so that it fires at once.
#include "app/all_vitrino.h"

namespace vitrino {
namespace {

// The hit tests in the order the tick runs them, each with its key's code; a later hit would
// win, but the hover rectangles are disjoint.
struct HitTest {
    void (All_vitrino::*routine)();
    KeyCode code;
};
const HitTest hit_tests[key_count] = {
    {&All_vitrino::check_button0, 0},
    {&All_vitrino::check_button1, 1},
    {&All_vitrino::check_button2, 2},
    {&All_vitrino::check_button3, 3},
    {&All_vitrino::check_button4, 4},
    {&All_vitrino::check_button5, 5},
    {&All_vitrino::check_button6, 6},
    {&All_vitrino::check_button7, 7},
    {&All_vitrino::check_button8, 8},
    {&All_vitrino::check_button9, 9},
    {&All_vitrino::check_buttonadd, key_add},
    {&All_vitrino::check_buttonsubtract, key_subtract},
    {&All_vitrino::check_buttondivide, key_divide},
    {&All_vitrino::check_buttonmultiply, key_multiply},
    {&All_vitrino::check_button_back, key_backspace},
    {&All_vitrino::check_buttonequal, key_equals},
    {&All_vitrino::check_buttonclear, key_clear},
    {&All_vitrino::check_button_decimal, key_decimal},
    {&All_vitrino::percent, key_percent},
};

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

    // No key of a minimised window lies under the pointer. Windows parks a minimised window
    // far off the screen, where the offsets find no key anyway; other window systems leave it
    // where it stood, and hovering there must not type into the hidden calculator.
    if (keys_awake(pointer) && platform_.window_state() != WindowState::minimised) {
        for (const HitTest& test : hit_tests) {
            (this->*test.routine)();
            if (button_test.number_or_zero() == 1) buttonpush = test.code;
        }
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
