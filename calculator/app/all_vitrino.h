// The calculator's main window as the engine sees it: the state record, the face, and the
// operations that the polling loop and the title bar drive. It knows the window system only
// through Platform; each back end owns one object of it for the program's whole life.
//
// Where to start reading: mousemotion() (hover/tick.cpp) is the tick that the back end's
// polling loop runs every 50 ms; everything else hangs off it.
#pragma once

#include <cstdint>
#include <optional>

#include "face/face.h"
#include "app/platform.h"
#include "numbers/value.h"

namespace vitrino {

// How far the title-bar drag moves the window, in pixels.
struct WindowMove {
    double dx = 0, dy = 0;
};

// Pointer button bits as the title bar's movement handler receives them.
enum MouseButtons : int { left_button = 1, right_button = 2, middle_button = 4 };

class All_vitrino {
public:
    explicit All_vitrino(Platform& platform) : platform_(platform) {}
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

    // The first step of loading: the state fields' initial values, in their order.
    void set_initial_state();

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

    // Pointer movement over the title bar: (x, y) relative to the title label, in pixels.
    // Returns how far to move the window, when it is to move.
    std::optional<WindowMove> title_drag(int buttons, float x, float y);

    const Face& face() const { return face_; }
    const std::string& display() const { return face_.display(); }

private:
    void check_key(KeyCode code);
    void publish_pointer_offsets(ScreenPoint pointer);
    void run_action();
    void operator_key(const char* operation, bool clears_lastwasequal);
    void equals();
    void enter_digit_or_reset();

    Platform& platform_;
    Face face_;
    Value keyscan;   // where the keyboard poll's scan stands
    Value keystate;  // the key state it read last
    bool ending_ = false;
};

}  // namespace vitrino
