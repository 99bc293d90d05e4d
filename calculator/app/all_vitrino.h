// The calculator's main window as the engine sees it: the state record, the face, and the
// operations that the polling loop and the title bar drive. It knows the window system only
// through Platform; each back end owns one object of it for the program's whole life.
//
// Where to start reading: a back end calls load() once, then one polling_pass() at each tick
// that its TickSchedule (app/tick_schedule.h) makes due; the pass's tick mousemotion()
// (hover/tick.cpp) is where everything else hangs off. Between passes, while idle() holds,
// the back end may wait for the pointer or a key instead of ticking.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "face/face.h"
#include "face/face_changes.h"
#include "app/platform.h"
#include "app/tick_schedule.h"
#include "app/title_dwell.h"
#include "hover/appearance_hold.h"
#include "hover/rest.h"
#include "keyboard/typed_press.h"
#include "keyboard/typed_queue.h"
#include "numbers/value.h"
#include "settings/settings.h"

namespace vitrino {

// How far the title-bar drag moves the window, in pixels.
struct WindowMove {
    double dx = 0, dy = 0;
};

// Pointer button bits, the one set that back ends translate their own into.
enum MouseButtons : int { left_button = 1, right_button = 2, middle_button = 4 };

// Where the window's later places are kept.
struct WindowPlace {
    std::string position_file = {};  // where each move is remembered; "" for nowhere
};

class All_vitrino {
public:
    // The settings widen how it is operated; the defaults are the classic behaviour.
    explicit All_vitrino(Platform& platform, Settings settings = {}, WindowPlace place = {})
        : platform_(platform), settings_(std::move(settings)), place_(std::move(place)) {}
    All_vitrino(const All_vitrino&) = delete;
    All_vitrino& operator=(const All_vitrino&) = delete;

    // The public state record, in its classic order.
    Value buttonpush;    // key to act on in this tick, -1 for none
    Value buffer;        // first operand
    Value button_test;   // hit flag of the latest hit test
    Value typemath;      // pending operation: "add", "subtract", "multiply", "divide" or ""
    Value lastwasequal;  // 1 after equals: the next digit starts a new number
    Value decimalset;    // working flag of the decimal point key
    Value timebutton;    // dwell counter, in ticks
    Value mouse_stillx;  // drag anchor inside the title bar, in pixels
    Value mouse_stilly;
    Value memmousex;  // pointer position at the previous tick
    Value memmousey;
    Value on_top_enabled;  // true while the window stays above all others

    std::int16_t inEffect = 0;  // region mode; 2 is the only one: every visible control

    // The load handler: initial state, show the window, cut it to its controls, keep it on
    // top. The back end paints the face after it and then starts polling.
    void load();
    // The first step of loading: the state fields' initial values, in their order.
    void set_initial_state();
    // One pass of the polling loop, after the back end's pause: undo a maximise, deliver
    // pending window events, run one tick. False once the program is ending.
    bool polling_pass();
    // Whether the next pass can change nothing as long as the pointer stays where it is and
    // no window event or key comes: a back end may then wait for one of those (or for
    // idle_poll to pass) instead of ticking. Read after a pass.
    bool idle() const;

    // Cuts the window down to the rectangles of its visible controls.
    void changeFormEffect(std::int16_t mode);

    // One polling tick: pointer, highlight, keyboard, dwell, action.
    void mousemotion();

    void all_labels_black();
    void check_button7();
    void check_button0();
    void check_button1();
    void check_button2();
    void check_button3();
    void check_button4();
    void check_button5();
    void check_button6();
    void check_button8();
    void check_button9();
    void check_buttonadd();
    void check_buttonsubtract();
    void check_buttonmultiply();
    void check_buttondivide();
    void check_buttonclear();
    void check_buttonequal();
    void check_button_back();
    void check_button_decimal();
    void percent();

    // The keyboard poll: a calculator character typed anywhere fires its key in this tick.
    void keytest();
    // Typed mode: a key pressed anywhere on the desktop, as the user's layout typed it,
    // handed over by the back end in the order the presses came. The key it fires waits
    // for the keyboard step of a tick, which takes one per tick; other modes ignore it.
    void key_typed(const TypedPress& press);

    // The title bar's commands; the window system's close request runs close_program too.
    void minimise();
    void close_program();
    void show_help();
    // The help window's "close" button: the calculator comes back, the help window goes.
    void close_help();
    // A second start of the calculator asks this one to come forward: back from minimised,
    // raised, and holding its dwells for a pointer resting on it, without taking the focus.
    void come_forward();

    // Pointer events of the main window, at client points, as a back end receives them: the
    // left button going down and up, movement with the buttons held (MouseButtons bits), and
    // the pointer taken away while the button is held. The engine finds the title-bar item
    // under the point, and clicks and drags it: a click is a press and a release on the same
    // item.
    void left_button_down(ClientPoint at);
    void pointer_moved(int buttons, ClientPoint at);
    void left_button_up(ClientPoint at);
    void pointer_lost();

    // Pointer movement over the title bar: (x, y) relative to the title label, in pixels.
    // Returns how far to move the window, when it is to move.
    std::optional<WindowMove> title_drag(int buttons, float x, float y);

    const Settings& settings() const { return settings_; }
    const Face& face() const { return face_; }
    // The visible controls whose look changed since the previous call: what to repaint.
    std::span<const std::size_t> changed_controls() { return changes_.since_last_call(face_); }
    const std::string& display() const { return face_.display(); }

private:
    void keep_on_top();
    // The dwell threshold: a key fires in the tick in which its counter reaches the dwell's
    // length, 16 ticks unless the settings give another (classically: above 15).
    bool dwell_complete() const { return timebutton.number_or_zero() > settings_.dwell_ticks - 1; }
    void take_typed_key();
    void check_key(KeyCode code);
    void publish_pointer_offsets(ScreenPoint pointer);
    void run_action();
    void operator_key(const char* operation, bool clears_lastwasequal);
    void equals();
    void enter_digit_or_reset();
    // Title dwell: which of its items lies under the pointer, and one tick of its count.
    DwellItem dwell_item_at(ScreenPoint pointer);
    void title_dwell_tick(ScreenPoint pointer, bool awake);
    // The face appearing: the dwells sleep while a pointer it appeared under rests.
    void face_appeared(ScreenPoint pointer);
    // Asks the window system for the window in its normal state; true when it was minimised.
    bool ask_face_back();
    bool keys_awake(ScreenPoint pointer, WindowState state);
    // The window's place: a move that has come to rest is remembered.
    void note_opening_place();
    void remember_position();

    Platform& platform_;
    const Settings settings_;
    const WindowPlace place_;
    AppearanceHold appearance_hold_{settings_.tolerance_pixels};
    std::optional<ScreenPoint> place_seen_;  // the window's corner at the previous pass
    std::optional<ScreenPoint> place_kept_;  // the corner last written to the position file
    Face face_{settings_.scale.factor, settings_.outline};
    FaceChanges changes_{face_};
    std::optional<std::size_t> pressed_;         // the control under the left button when it went down
    Rest key_rest_{settings_.tolerance_pixels};  // the pointer's rest on a key, with a tolerance
    KeyCode spent_key_ = no_key;  // with repeat off: the key that fired, while it stays under the pointer
    TitleDwell title_dwell_{settings_.dwell_ticks, settings_.tolerance_pixels};
    bool help_close_lit_ = false;  // as the platform was last told
    Value keyscan;                 // where the keyboard poll's scan stands
    Value keystate;                // the key state it read last
    TypedQueue typed_keys_;        // typed mode's keys waiting for their tick
    // What the latest tick saw, for idle(); a calculator that has not ticked is not idle.
    struct TickSeen {
        bool pointer_moved = true;
        bool on_key = true;    // the pointer lay on a key's hover rectangle
        bool key_read = true;  // the keyboard step found a key, and another may wait behind it
    } seen_;
    bool ending_ = false;
};

}  // namespace vitrino
