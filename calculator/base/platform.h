// The one door from the calculator engine to a window system. A back end (Win32, X11, or the
// fake of the tests and the replay tool) implements it; the engine includes nothing else.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "base/geometry.h"
#include "base/sound.h"
#include "base/window_frame.h"

namespace vitrino {

enum class WindowState { normal, minimised, maximised };

class Platform {
public:
    virtual ~Platform() = default;

    // The pointer's position on the screen, in pixels; nothing while the window system cannot
    // say where it is (XWayland, once the pointer has left for a Wayland window).
    virtual std::optional<ScreenPoint> cursor_position() = 0;
    // The asynchronous state of a virtual key: top bit down now, lowest bit pressed since the
    // previous query of that key (a query clears it).
    virtual std::int16_t async_key_state(int virtual_key) = 0;
    // Whether Caps Lock is toggled on.
    virtual bool caps_lock_on() = 0;
    // Delivers every pending window event, then returns; false once the program is ending, so
    // that the interrupted tick does not go on.
    virtual bool yield() = 0;
    // The main window's outer corner and size and its client size, in whole pixels.
    virtual WindowFrame window_frame() = 0;
    // Where the window lies between pixels, as the classic toolkit could place it: window
    // systems put windows on whole pixels, as this default says. The fake platform of the
    // tests and of vitrino-replay answers otherwise, for pointer offsets with fractions.
    virtual TwipsShift between_pixels() { return {}; }
    // Gives the window the shape of the union of the `bounding` rectangles (window
    // coordinates), and lets the pointer reach it where the `input` rectangles lie, which
    // cover the bounding ones: both as they are. A window system whose shape takes the
    // pointer wherever it is drawn ignores `input`.
    virtual void apply_region(std::span<const PixelRect> bounding, std::span<const PixelRect> input) = 0;

    // Shows the main window, not modal, as loading does once.
    virtual void show_main_window() = 0;
    // Keeps the main window above all windows that are not topmost, or gives that up.
    virtual void set_topmost(bool on) = 0;
    // The main window's state, and a change of it; normal brings a minimised or maximised
    // window back where it was.
    virtual WindowState window_state() = 0;
    virtual void set_window_state(WindowState state) = 0;
    // Moves the main window by whole pixels; one that cannot move (minimised) stays.
    virtual void move_window(int dx, int dy) = 0;
    // Shows the help window, created afresh when it is not open, brought forward when it is.
    virtual void show_help() = 0;
    // Closes the help window, if open, and discards it.
    virtual void close_help() = 0;
    // Where the help window's client area begins on the screen, while it is shown and not
    // minimised; nothing otherwise. Its "close" button can be rested on there.
    virtual std::optional<ScreenPoint> help_client_origin() = 0;
    // Lights the help window's "close" button green while a dwell counts on it, or puts it
    // back; given only when that changes.
    virtual void light_help_close(bool on) = 0;
    // Ends the program at once: no further event is dispatched, and yield reports false.
    virtual void end_program() = 0;
    // Starts playing a sound and returns at once, whether or not it can be heard; given only
    // for a sound that is due (never none). A platform without sound ignores it.
    virtual void play_sound(Sound) {}
};

}  // namespace vitrino
