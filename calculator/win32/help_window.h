// The help window Form1: two fixed help texts and a "close" button. It is an ordinary framed
// window, not modal and not topmost; there is at most one, created when shown and discarded
// when closed.
#pragma once

#include <windows.h>

#include <iterator>
#include <optional>

#include "app/all_vitrino.h"
#include "face/help_window.h"
#include "win32/dialog_font.h"
#include "win32/platform.h"
#include "winapi/window.h"

namespace vitrino::win32 {

class HelpWindow {
public:
    // Its "close" button runs the engine's command for it. It is drawn at the calculator's
    // scale, with the frame of a window at the calculator's density: the engine finds its
    // "close" where the calculator's scale puts it, whichever screen it is moved to.
    HelpWindow(HINSTANCE instance, Win32Platform& platform, All_vitrino& engine, UINT dpi);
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
    // The calculator is drawn at another scale, on a screen of another density: an open help
    // window grows or shrinks with it, its corner kept, and so does the next one.
    void rescale(UINT dpi);

private:
    friend LRESULT CALLBACK winapi::window_proc<HelpWindow>(HWND, UINT, WPARAM, LPARAM);
    LRESULT handle_message(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    void create();
    // Sizes the open window and its controls, and gives them the font, at the calculator's scale.
    void lay_out();
    void draw_close(const DRAWITEMSTRUCT& item) const;
    HFONT font() const { return font_.get(); }

    HINSTANCE instance_;
    Win32Platform& platform_;
    All_vitrino& engine_;
    // The dialog font at the calculator's scale, kept as windows come and go.
    DialogFont font_;
    UINT dpi_;                 // the density the calculator is drawn at, for the frame
    HWND command1_ = nullptr;  // a child: it goes with the window
    HWND children_[std::size(help_controls)] = {};
    bool close_lit_ = false;
    HWND focus_before_ = nullptr;  // the foreground window when it was shown: not ours to free
    winapi::OwnedWindow window_;
};

}  // namespace vitrino::win32
