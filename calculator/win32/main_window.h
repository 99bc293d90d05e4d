// The calculator's main window All_vitrino on Win32: it owns the engine object, paints the
// face, holds the display edit, and hands its pointer events to the engine.
#pragma once

#include <windows.h>

#include <cstddef>
#include <optional>
#include <string>

#include "app/all_vitrino.h"
#include "placement/opening.h"
#include "win32/display_edit.h"
#include "win32/face_painter.h"
#include "win32/help_window.h"
#include "win32/keyboard.h"
#include "win32/platform.h"
#include "winapi/window.h"

namespace vitrino::win32 {

// The main window's class, by which a second start finds the running calculator, and the
// message by which it asks that one to come forward.
inline constexpr wchar_t main_window_class[] = L"VitrinoCalculator";
inline constexpr UINT come_forward_message = WM_APP + 1;

// The main window's outer size and title bar, from its client size at a scale and this
// system's frame.
WindowShape main_window_shape(double scale);

class MainWindow {
public:
    // Creates the window with its controls, not yet shown, with its outer corner at `corner`
    // or, without one, where the system places new windows.
    MainWindow(HINSTANCE instance, const Settings& settings, std::optional<ScreenPoint> corner, WindowPlace place);
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    // After a pass: marks the changed labels for repainting and updates the display's text.
    void show_changes();
    // Between passes: dispatches the messages waiting now; false once the program is ending.
    bool dispatch_messages() { return platform_.yield(); }
    // Whether a message that the engine may see came since the last call.
    bool take_events_came() { return platform_.take_events_came(); }

    HWND handle() const { return window_.get(); }
    All_vitrino& engine() { return vitrino_; }
    Win32Platform& platform() { return platform_; }

private:
    friend LRESULT CALLBACK winapi::window_proc<MainWindow>(HWND, UINT, WPARAM, LPARAM);
    LRESULT handle_message(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    void keep_whole_size(const RECT& outer);
    void create_text1(HINSTANCE instance);

    Win32Platform platform_;
    All_vitrino vitrino_;
    FacePainter painter_;
    HelpWindow help_;
    std::optional<RawKeyboard> raw_keyboard_;  // typed mode only; unregistered after the window goes
    std::size_t text1_index_;
    HWND text1_ = nullptr;  // a child: it goes with the window
    DisplayEdit display_;
    // Declared last, so destroyed first: the window's last messages still find every member.
    winapi::OwnedWindow window_;
};

}  // namespace vitrino::win32
