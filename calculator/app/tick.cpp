// The hover tick, its steps in their classic order: the pointer and its offsets, the motion
// test, the keys back to black, the hit tests, the keyboard, the dwell's count and the firing
// key's action; then the title dwell and the rest on the caption. Each step is a part's; the tick only orders them.
#include "app/all_vitrino.h"

#include <cstdint>
#include <limits>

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

// What a key's firing sounds like, by how it fired: typed keys are silent, since the user
// feels the key go down.
constexpr Sound firing_sounds[] = {
    Sound::none,    // Dwell::Firing::none
    Sound::none,    // typed
    Sound::first,   // rested
    Sound::repeat,  // repeated
};

}  // namespace

ScreenPoint All_vitrino::pointer_place() {
    // No screen has this point, and no window lies there.
    constexpr ScreenPoint away{std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::min()};
    pointer_seen_ = platform_.cursor_position();
    return pointer_seen_.value_or(away);
}

void All_vitrino::mousemotion() {
    const ScreenPoint pointer = pointer_place();
    sound_ = Sound::none;
    buttonpush = std::int16_t{-1};
    hover_.publish_offsets(face_, frame_in_twips(), pointer);
    const bool moved = dwell_.motion_test(pointer);
    all_labels_black();
    dwell_.remember_pointer(pointer);
    seen_.pointer_moved = moved;

    // No key of a minimised window lies under the pointer. Windows parks a minimised window
    // far off the screen, where the offsets find no key anyway; other window systems leave it
    // where it stood, and hovering there must not type into the hidden calculator.
    const WindowState state = platform_.window_state();
    const bool awake = keys_awake(pointer, state);
    const bool keys_tested = awake && !pause_.paused() && state != WindowState::minimised;
    if (keys_tested) {
        for (const HitTest& test : hit_tests) {
            (this->*test.routine)();
            if (button_test.number_or_zero() == 1) buttonpush = test.code;
        }
    }
    auto hovered = static_cast<KeyCode>(buttonpush.number_or_zero());
    seen_.on_key = hovered != no_key;
    // Paused, the dwell keeps what it knew of the key under the pointer: a key spent with
    // repeat off stays spent across the pause.
    if (!pause_.paused()) dwell_.rest_on(pointer, hovered);
    if (!keys_tested) dwell_.forget_slip();

    keytest();
    // The keyboard poll ends with a yield, in which "X" may have ended the program.
    if (ending_) return;
    // Paused by the Pause key in this tick, or before: the key just lit goes dark, and the
    // count starts over.
    if (pause_.paused()) {
        buttonpush = std::int16_t{-1};
        hovered = no_key;
        all_labels_black();
    }

    if (dwell_.count(buttonpush.number_or_zero() > -1, hovered)) run_action();
    if (settings_.sound) sound_ = firing_sounds[static_cast<int>(dwell_.firing())];
    // A key the pointer slipped off stays lit while its count is kept, so that the user sees
    // that it is.
    if (const KeyCode kept = dwell_.slipped_key(); kept != no_key) KeyHover::light_key(face_, kept);
    dwell_.show_progress(face_, hovered);
    buttonpush = std::int16_t{-1};

    // A face that appeared under the resting pointer holds its title items too.
    if (settings_.title_dwell) {
        if (awake && !pause_.paused()) {
            // An item fires once per rest: never a repeat.
            if (title_bar_.dwell_tick(pointer, hover_.offsets()) && settings_.sound) sound_ = Sound::first;
        } else {
            title_bar_.dwell_held();
        }
    }
    if (caption_step(pointer, awake) && settings_.sound) sound_ = Sound::first;
    if (sound_ != Sound::none) platform_.play_sound(sound_);
}

void All_vitrino::keytest() {
    // A typed key replaces the hovered one and fires in this tick. Paused, it is read all the
    // same, so that it does not wait to fire once the pause ends.
    if (const auto key = keyboard_.read(platform_); key && !pause_.paused()) {
        buttonpush = *key;
        dwell_.preset_to_fire();
    }
    if (keyboard_.take_pause()) pause_.toggle(face_);
    ending_ = !platform_.yield();
}

void All_vitrino::key_stroke(const KeyStroke& stroke) { keyboard_.key_stroke(stroke); }

void All_vitrino::key_typed(const TypedPress& press) { keyboard_.key_typed(press); }

void All_vitrino::press_key(KeyCode code) {
    buttonpush = code;
    run_action();
    buttonpush = std::int16_t{-1};
}

void All_vitrino::run_action() {
    std::string display = face_.display();
    arithmetic_.fire(static_cast<KeyCode>(buttonpush.number_or_zero()), display);
    face_.set_display(std::move(display));
    // Every key starts the dwell over once it has fired.
    dwell_.restart();
}

void All_vitrino::all_labels_black() {
    KeyHover::all_labels_black(face_);
    dwell_.clear_progress(face_);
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
