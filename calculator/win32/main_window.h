// The calculator's main window All_vitrino on Win32: it owns the engine object, paints the
// face, holds the display edit, and hands its pointer events to the engine.
#pragma once

#include <windows.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "app/all_vitrino.h"
#include "placement/opening.h"
#include "win32/accessibility.h"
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

// The main window's outer size and title bar as it opens, from the face's size at the chosen
// scale on the primary screen's density and the frame that the system gives it there.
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
    // The UI Automation providers; none with accessibility off.
    Accessibility* accessibility() { return accessibility_.get(); }
    All_vitrino& engine() { return vitrino_; }
    Win32Platform& platform() { return platform_; }

private:
    friend LRESULT CALLBACK winapi::window_proc<MainWindow>(HWND, UINT, WPARAM, LPARAM);
    LRESULT handle_message(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    void keep_whole_size(SIZE outer);
    void create_text1(HINSTANCE instance);
    // The outer size of the window at a density, for the face at the chosen scale there.
    SIZE outer_size(UINT dpi) const;
    // The window lies on a screen of another density now, with this outer rectangle: the face
    // is drawn anew at its scale there.
    void change_density(UINT dpi, const RECT& outer);

    Win32Platform platform_;
    UINT dpi_;  // the density that the face is drawn at
    All_vitrino vitrino_;
    std::optional<FacePainter> painter_;  // made anew at each density
    HelpWindow help_;
    std::optional<RawKeyboard> raw_keyboard_;  // typed mode only; unregistered after the window goes
    std::size_t text1_index_;
    HWND text1_ = nullptr;  // a child: it goes with the window
    DisplayEdit display_;
    std::unique_ptr<Accessibility> accessibility_;  // disconnected as the window goes, freed after it
    // Declared last, so destroyed first: the window's last messages still find every member.
    winapi::OwnedWindow window_;
};

}  // namespace vitrino::win32
