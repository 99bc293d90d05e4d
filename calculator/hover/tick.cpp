// The hover tick. A key fires when the pointer has rested on it for the dwell, 16 ticks unless
// the settings give another length, the arrival tick counting as the first; a typed key
// presets the counter so that it fires at once.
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
    // Without a tolerance, any movement, even of one pixel inside the same key, restarts the
    // dwell.
    const bool moved = pointer.x != memmousex.number_or_zero() || pointer.y != memmousey.number_or_zero();
    if (settings_.tolerance_pixels == 0 && moved) timebutton = std::int16_t{0};
    all_labels_black();
    memmousex = pointer.x;
    memmousey = pointer.y;
    seen_.pointer_moved = moved;

    // No key of a minimised window lies under the pointer. Windows parks a minimised window
    // far off the screen, where the offsets find no key anyway; other window systems leave it
    // where it stood, and hovering there must not type into the hidden calculator.
    const WindowState state = platform_.window_state();
    const bool awake = keys_awake(pointer, state);
    if (awake && state != WindowState::minimised) {
        for (const HitTest& test : hit_tests) {
            (this->*test.routine)();
            if (button_test.number_or_zero() == 1) buttonpush = test.code;
        }
    }
    const auto hovered = static_cast<KeyCode>(buttonpush.number_or_zero());
    seen_.on_key = hovered != no_key;
    // With a tolerance, the dwell restarts once the pointer has gone further than that from
    // where it came to rest, or onto another key, however short the way.
    if (settings_.tolerance_pixels > 0 && !key_rest_.goes_on(pointer, hovered)) timebutton = std::int16_t{0};

    // With repeat off, a key that fired under the pointer is spent until the pointer leaves it.
    if (hovered != spent_key_) spent_key_ = no_key;

    keytest();
    // The keyboard poll ends with a yield, in which "X" may have ended the program.
    if (ending_) return;
    // Between ticks the counter stays below the threshold: only a typed key's preset is past it.
    const bool typed = dwell_complete();

    if (buttonpush.number_or_zero() > -1) {
        timebutton = static_cast<std::int16_t>(timebutton.number_or_zero() + 1);
    } else {
        timebutton = std::int16_t{0};
    }
    if (!settings_.repeat && !typed && hovered == spent_key_) timebutton = std::int16_t{0};
    const bool firing = dwell_complete();
    run_action();
    if (!settings_.repeat && firing && !typed) spent_key_ = hovered;
    if (settings_.progress && hovered != no_key) {
        face_.show_progress(hovered, static_cast<int>(timebutton.number_or_zero()), settings_.dwell_ticks);
    }
    buttonpush = std::int16_t{-1};

    // A face that appeared under the resting pointer holds its title items too.
    if (settings_.title_dwell) title_dwell_tick(pointer, awake);
}

}  // namespace vitrino
