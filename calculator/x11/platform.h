// The native X11 shell of the calculator: it is the engine's Platform, owns the windows and
// the one All_vitrino object, and is what the run loop drives. Window events, of the main
// window and the help window alike, run only inside yield(), one at a time.
//
// Where to start reading: load() loads the engine, pass() is one tick; yield() dispatches
// events through the handler table in platform.cpp.
#pragma once

#include <X11/Xlib.h>

#include <chrono>
#include <memory>
#include <optional>
#include <utility>

#include "app/all_vitrino.h"
#include "base/loop_body.h"
#include "loop/waiting.h"
#include "x11/accessibility.h"
#include "x11/atoms.h"
#include "x11/face_painter.h"
#include "x11/face_fonts.h"
#include "x11/help_window.h"
#include "x11/main_window.h"
#include "xlib/palette.h"
#include "x11/keyboard.h"
#include "x11/sound_player.h"
#include "xlib/surface.h"

namespace vitrino::x11 {

// As the run loop's extra source, the shell brings its own deadlines (the window manager's
// time to iconify or place the window) and a stop signal's pending end.
class Shell final : public Platform, public LoopBody, public ExtraSource {
public:
    // The main window opens with its outer corner at `corner`, at the settings' scale, which
    // must be a factor by now (auto read from the desktop). The XInput opcode is needed only
    // while typing is on; with typing off no raw key events are selected at all.
    Shell(Display* display, std::optional<int> xinput_opcode, const Settings& settings, const Session& session,
          ScreenPoint corner, WindowPlace place);

    // Loads the engine and paints the whole face, once, before the loop's first pass.
    void load();

    // A tick: the engine's pass and the repaint of what it changed. False once "X", the
    // window manager's close, or SIGINT/SIGTERM/SIGHUP ends the program.
    bool pass() override;
    bool idle() const override { return calculator_.idle(); }
    std::optional<ScreenPoint> pointer_seen() const override { return calculator_.pointer_seen(); }
    // Raw motion is selected: an idle wait ends when the pointer moves.
    bool wakes_on_motion() const { return wakes_on_motion_; }
    // Whether an event besides raw motion came since the last call.
    bool take_events_came() { return std::exchange(events_came_, false); }

    void prepare(SourceWaits& waits, TickSchedule::TimePoint now) override;
    bool work_pending() const override;
    void dispatch(const SourceWaits& waits, TickSchedule::TimePoint now) override;
    // The accessibility's own source for the run loop, once load() started it; nothing without.
    ExtraSource* accessibility_source() { return accessibility_ ? &accessibility_->source() : nullptr; }

    // The pointer from the server, the keys from the raw key events. Under XWayland the
    // pointer is unknown while it is on none of the calculator's windows: the server's
    // position is stale once the pointer has gone to a Wayland window.
    std::optional<ScreenPoint> cursor_position() override;
    std::int16_t async_key_state(int virtual_key) override;
    bool caps_lock_on() override;

    // Events, dispatched through the handler table, until the program ends. Raw motion only
    // wakes an idle calculator; it needs no handler.
    bool yield() override;
    void end_program() override;

    // The main window: where the shell put it, what the window manager's properties say,
    // and requests to the window manager.
    WindowFrame window_frame() override;
    WindowState window_state() override;
    void set_window_state(WindowState state) override;
    void show_main_window() override;
    void apply_region(std::span<const PixelRect> bounding, std::span<const PixelRect> input) override;
    void set_topmost(bool on) override;
    void move_window(int dx, int dy) override;

    // The help window, made afresh for each showing.
    void show_help() override;
    void close_help() override;
    std::optional<ScreenPoint> help_client_origin() override;
    void light_help_close(bool on) override;

    // The click the engine made due, handed to the player's thread.
    void play_sound(Sound sound) override;

    // Handlers of the table in platform.cpp, one per X event type.
    void on_expose(XEvent& event);
    void on_button_press(XEvent& event);
    void on_button_release(XEvent& event);
    void on_motion(XEvent& event);
    void on_client_message(XEvent& event);
    void on_configure(XEvent& event);
    void on_reparent(XEvent& event);
    void on_unmap(XEvent& event);
    void on_map(XEvent& event);
    void on_property(XEvent& event);
    void on_mapping(XEvent& event);
    void on_destroy(XEvent& event);

private:
    TypedSink typed_sink(const Settings& settings);
    void dispatch(XEvent& event);
    // Enter and Leave of the main and the help window alike, before the help window's own
    // handling: they say whether the pointer is on one of the calculator's windows.
    void on_crossing(const XEvent& event);
    void on_help_event(const XEvent& event);
    // Closes the help window, handing the focus back to the window that had it before.
    void drop_help();
    // What the window manager had time enough to do and did not: iconify the window (it is
    // withdrawn instead), or put it where it was to land (its place then counts as it is).
    void settle_window(TickSchedule::TimePoint now);

    Display* display_;
    double scale_;
    Atoms atoms_;
    Fonts fonts_;
    xlib::Palette palette_;  // the help window's, on the screen's visual
    xlib::Surface surface_;
    xlib::Palette face_palette_;
    MainWindow main_;
    FacePainter painter_;
    std::optional<RawKeys> keys_;       // only while typing is on
    bool wakes_on_motion_;              // raw motion selected: the loop may block while idle
    bool events_came_ = false;          // an event besides raw motion came since the loop last asked
    std::unique_ptr<HelpWindow> help_;  // only while it is shown
    Window focus_before_help_ = None;   // the active window when the help window opened
    // Only with the sound on, and where it can play.
    std::unique_ptr<SoundPlayer> sound_;
    All_vitrino calculator_;
    std::size_t display_index_;
    // Only with --accessibility on, where the session has an accessibility bus; declared after
    // the calculator it looks at, so that it goes first.
    bool accessibility_on_;
    std::unique_ptr<Accessibility> accessibility_;

    bool xwayland_;
    Window pointer_in_ = None;  // the window of ours the pointer last entered and has not left
    bool holding_ = false;      // the left button went down on the window and holds the pointer
    bool maximised_ = false;    // as the window manager's state properties last said
    bool iconic_ = false;
    bool restore_due_ = false;  // the main window is to come back at the end of a pass, once it may
    std::optional<TickSchedule::TimePoint> iconify_due_;  // asked to iconify: the manager's time to do it
    std::optional<TickSchedule::TimePoint> place_due_;    // moved where it was to land: the manager's time
    bool ending_ = false;
};

// Lets SIGINT, SIGTERM and SIGHUP end the loop, so the windows are freed as after "X".
void end_on_signals();

}  // namespace vitrino::x11
