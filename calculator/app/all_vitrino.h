// The calculator's main window as the engine sees it: the front that the back ends and
// vitrino-replay drive, under the classic names of its state and operations. It holds the
// face and the parts (the key under the pointer and its dwell, the dwells held where the face
// appeared, the keyboard, the arithmetic, the title bar, the window's place, the pause) and shows their
// fields as its state record. It knows the window system only through Platform; each back end
// owns one object of it for the program's whole life.
//
// Where to start reading: a back end calls load() once, then one polling_pass() at each tick
// that its TickSchedule (base/tick_schedule.h) makes due; the pass's tick mousemotion()
// (app/tick.cpp) is where everything else hangs off. Between passes, while idle() holds,
// the back end may wait for the pointer or a key instead of ticking.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <utility>

#include "arithmetic/arithmetic.h"
#include "base/platform.h"
#include "base/tick_schedule.h"
#include "face/face.h"
#include "face/face_changes.h"
#include "hover/appearance_hold.h"
#include "hover/dwell.h"
#include "hover/key_hover.h"
#include "keyboard/keyboard.h"
#include "numbers/value.h"
#include "pause/caption_rest.h"
#include "pause/pause.h"
#include "placement/window_place.h"
#include "settings/settings.h"
#include "title_bar/title_bar.h"

namespace vitrino {

// All_vitrino orders the parts' steps in the hover tick and the polling pass and carries out
// the window commands; what a key, a rest or a click does is a part's rule, not its own.
class All_vitrino final : public TitleCommands {
    // What it is made of, ahead of the state record that shows the parts' fields.
    Platform& platform_;
    const Settings settings_;
    const WindowPlace place_;
    const Session session_;
    Face face_{effective_scale(settings_.scale.factor, session_.dots_per_inch), settings_.outline};
    FaceChanges changes_{face_};
    KeyHover hover_;
    Dwell dwell_{{settings_.dwell_ticks, settings_.tolerance_pixels, settings_.repeat, settings_.progress,
                  settings_.slip_ticks, settings_.clear_dwell_ticks}};
    Keyboard keyboard_{settings_.typing, settings_.keys, settings_.pause};
    Arithmetic arithmetic_;
    TitleBar title_bar_{
        platform_, face_, *this, settings_.dwell_ticks, settings_.tolerance_pixels, settings_.clear_dwell_ticks};
    AppearanceHold appearance_hold_{settings_.tolerance_pixels};
    PositionKeeper position_{place_.position_file};
    Pause pause_;
    CaptionRest caption_{settings_.dwell_ticks, settings_.tolerance_pixels};

public:
    // The settings widen how it is operated; the defaults are the classic behaviour. The
    // session is what the back end found out about the desktop before it started.
    explicit All_vitrino(Platform& platform, Settings settings = {}, WindowPlace place = {}, Session session = {})
        : platform_(platform), settings_(std::move(settings)), place_(std::move(place)), session_(session) {}
    All_vitrino(const All_vitrino&) = delete;
    All_vitrino& operator=(const All_vitrino&) = delete;

    // The public state record, in its classic order. The fields that a part owns are read
    // here and changed only through that part.
    Value buttonpush;                                        // key to act on in this tick, -1 for none
    const Value& buffer = arithmetic_.buffer();              // first operand
    const Value& button_test = hover_.button_test();         // hit flag of the latest hit test
    const Value& typemath = arithmetic_.typemath();          // pending operation, or ""
    const Value& lastwasequal = arithmetic_.lastwasequal();  // 1 after equals: the next digit starts anew
    const Value& decimalset = arithmetic_.decimalset();      // working flag of the decimal point key
    const Value& timebutton = dwell_.timebutton();           // dwell counter, in ticks
    const Value& mouse_stillx = title_bar_.mouse_stillx();   // drag anchor inside the title bar, in pixels
    const Value& mouse_stilly = title_bar_.mouse_stilly();
    const Value& memmousex = dwell_.memmousex();  // pointer position at the previous tick
    const Value& memmousey = dwell_.memmousey();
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
    // Where the latest question to the platform found the pointer (a pass asks it each tick):
    // while an idle wait finds it there, nothing a pass would see has changed.
    std::optional<ScreenPoint> pointer_seen() const { return pointer_seen_; }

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
    // Typed mode: a key going down or coming up anywhere on the desktop, as the back end saw
    // it under the user's layout, handed over in the order they came. The keyboard says which
    // strokes are presses; the key a press fires waits for the keyboard step of a tick, which
    // takes one per tick. Other modes ignore them.
    void key_stroke(const KeyStroke& stroke);
    // A press as the keyboard took it from a stroke: what vitrino-replay types.
    void key_typed(const TypedPress& press);
    // A key pressed on purpose through an assistive technology (a screen reader's or voice
    // control's "press"): it fires at once, as a typed key fires, whatever the pointer does,
    // whatever the settings, and also while the window is minimised.
    void press_key(KeyCode code);

    // The title bar's commands; the window system's close request runs close_program too.
    void minimise() override;
    void close_program() override;
    void show_help() override;
    // The help window's "close" button: the calculator comes back, the help window goes.
    void close_help() override;
    // The main window now lies on a screen of this density, and the window system has given
    // it the size of the face at that density: the face is drawn at --scale x dots_per_inch /
    // 96 from here on and the window cut to it again. The dwells, the display and what is lit
    // go on as they were; the back end repaints everything.
    void density_changed(int dots_per_inch);
    // A second start of the calculator asks this one to come forward: back from minimised,
    // raised, and holding its dwells for a pointer resting on it, without taking the focus.
    void come_forward();

    // Pointer events of the main window, at client points, as a back end receives them: the
    // left button going down and up, movement with the buttons held (MouseButtons bits), and
    // the pointer taken away while the button is held. The engine finds the title-bar item
    // under the point, and clicks and drags it: a click is a press and a release on the same
    // item.
    void left_button_down(ClientPoint at) { title_bar_.left_button_down(at); }
    void pointer_moved(int buttons, ClientPoint at) { title_bar_.pointer_moved(buttons, at); }
    void left_button_up(ClientPoint at) { title_bar_.left_button_up(at); }
    void pointer_lost() { title_bar_.pointer_lost(); }

    const Settings& settings() const { return settings_; }
    // The sound that the latest tick made due and gave the platform to play; none with the
    // sound off.
    Sound sound_due() const { return sound_; }
    const Face& face() const { return face_; }
    // With pause on: whether resting and typing are paused.
    bool paused() const { return pause_.paused(); }
    // The visible controls whose look changed since the previous call: what to repaint.
    std::span<const std::size_t> changed_controls() { return changes_.since_last_call(face_); }
    const std::string& display() const { return face_.display(); }

private:
    // Where the pointer is, for every rule. One that the window system cannot place is away
    // from the calculator: on no key, title item or window of it, so that nothing is lit,
    // counts, holds or fires, and its coming back, wherever that is, is a movement.
    ScreenPoint pointer_place();
    // The window's frame as the region and the pointer offsets reckon with it.
    TwipsFrame frame_in_twips() { return in_twips(platform_.window_frame(), platform_.between_pixels()); }
    void keep_on_top();
    void check_key(KeyCode code) { hover_.check_key(face_, code); }
    // The action of the key that fires in this tick.
    void run_action();
    // The face appearing: the dwells are held while a pointer it appeared under rests.
    void face_appeared(ScreenPoint pointer);
    // Asks the window system for the window in its normal state; true when it was minimised.
    bool ask_face_back();
    // Whether resting may fire at this tick, with the window in this state: a face found back
    // from minimised has appeared.
    bool keys_awake(ScreenPoint pointer, WindowState state);
    // The rest on the caption, which pauses and resumes, or where the caption was, which brings
    // the calculator back, in a tick whose dwells may count (awake) or not; whether it fired.
    bool caption_step(ScreenPoint pointer, bool awake);
    // The client area's top-left corner on the screen, as the pointer offsets place it.
    ScreenPoint client_origin();
    // Whether the help window, its frame taken as the classic one, lies over a point.
    bool help_lies_over(ScreenPoint at);

    // What the latest tick saw, for idle(); a calculator that has not ticked is not idle.
    struct TickSeen {
        bool pointer_moved = true;
        bool on_key = true;  // the pointer lay on a key's hover rectangle
    } seen_;
    std::optional<ScreenPoint> pointer_seen_;
    bool ending_ = false;
    Sound sound_ = Sound::none;
};

}  // namespace vitrino
