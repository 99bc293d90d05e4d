// The help window Form1: two fixed help texts and a "close" button. It is an ordinary framed
// window, not modal and not topmost; there is at most one, created when shown and discarded
// when closed.
#pragma once

#include <windows.h>

#include <optional>

#include "app/all_vitrino.h"
#include "win32/platform.h"
#include "winapi/gdi.h"
#include "winapi/window.h"

namespace vitrino::win32 {

class HelpWindow {
public:
    // Its "close" button runs the engine's command for it.
    HelpWindow(HINSTANCE instance, Win32Platform& platform, All_vitrino& engine);
    HelpWindow(const HelpWindow&) = delete;
    HelpWindow& operator=(const HelpWindow&) = delete;

    // Creates and shows the window, active, or brings the one that is open forward.
    void show();
    // Destroys the window, if open; the focus goes back to the window that had it before.
    void close();
    HWND handle() const { return window_.get(); }
    // Where its client area begins on the screen, while it is shown and not minimised.
    std::optional<ScreenPoint> client_origin() const;
    // Lights "close" green while a dwell counts on it, or puts it back.
    void light_close(bool on);

private:
    friend LRESULT CALLBACK winapi::window_proc<HelpWindow>(HWND, UINT, WPARAM, LPARAM);
    LRESULT handle_message(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    void create();
    void draw_close(const DRAWITEMSTRUCT& item) const;
    // The dialog font at the calculator's scale.
    HFONT font() const;

    HINSTANCE instance_;
    Win32Platform& platform_;
    All_vitrino& engine_;
    // The dialog font made larger for a scaled calculator; none at the classic size, which
    // uses the system's own. Kept for the program's life, as windows come and go.
    winapi::Font scaled_font_;
    HWND command1_ = nullptr;  // a child: it goes with the window
    bool close_lit_ = false;
    HWND focus_before_ = nullptr;  // the foreground window when it was shown: not ours to free
    winapi::OwnedWindow window_;
};

}  // namespace vitrino::win32
