// The engine's door to Win32: pointer, key states, the yield that dispatches pending window
// messages, and the main and help windows' few commands. One object serves the whole program.
#pragma once

#include <windows.h>

#include <utility>

#include "base/platform.h"

namespace vitrino::win32 {

class HelpWindow;

class Win32Platform final : public Platform {
public:
    // The windows that the engine asks about and commands; attached once they exist.
    void attach(HWND main_window, HelpWindow& help) {
        main_window_ = main_window;
        help_ = &help;
    }
    // The help window, whose keyboard navigation IsDialogMessage does; nullptr when absent.
    void set_dialog(HWND dialog) { dialog_ = dialog; }

    // Queries of the pointer, the keys and the window.
    std::optional<ScreenPoint> cursor_position() override;
    std::int16_t async_key_state(int virtual_key) override;
    bool caps_lock_on() override;
    WindowFrame window_frame() override;
    WindowState window_state() override;

    // The message loop's one step.
    bool yield() override;
    // Whether a message came since the last call, besides the mouse's raw input and painting,
    // which change nothing the engine sees: after one the loop ticks on rather than waits.
    bool take_events_came() { return std::exchange(events_came_, false); }
    // For a message that is sent rather than posted, which the dispatch does not see.
    void event_came() { events_came_ = true; }

    // Commands to the windows.
    void apply_region(std::span<const PixelRect> bounding, std::span<const PixelRect> input) override;
    void show_main_window() override;
    void set_topmost(bool on) override;
    void set_window_state(WindowState state) override;
    void move_window(int dx, int dy) override;
    void show_help() override;
    void close_help() override;
    std::optional<ScreenPoint> help_client_origin() override;
    void light_help_close(bool on) override;
    // Plays the click from the program's own resources, without waiting for it.
    void play_sound(Sound sound) override;
    // From here on yield dispatches nothing and reports false, so the tick in progress
    // stops and the polling loop unwinds.
    void end_program() override { ending_ = true; }

private:
    HWND main_window_ = nullptr;
    HelpWindow* help_ = nullptr;
    HWND dialog_ = nullptr;
    bool ending_ = false;
    bool events_came_ = false;
};

}  // namespace vitrino::win32
