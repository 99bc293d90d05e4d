// Win32 implementation of the engine's platform: thin wrappers over the user32 and gdi32 calls.
// Results of the calls are ignored on purpose: the calculator carries on with what it has.
#include "win32/platform.h"

#include <mmsystem.h>

#include "win32/help_window.h"
#include "win32/resource.h"
#include "win32/waiting.h"
#include "winapi/gdi.h"

namespace vitrino::win32 {

std::optional<ScreenPoint> Win32Platform::cursor_position() {
    POINT point{};
    GetCursorPos(&point);
    return ScreenPoint{point.x, point.y};
}

std::int16_t Win32Platform::async_key_state(int virtual_key) {
    return static_cast<std::int16_t>(GetAsyncKeyState(virtual_key));
}

bool Win32Platform::caps_lock_on() { return (GetKeyState(VK_CAPITAL) & 1) != 0; }

bool Win32Platform::yield() {
    MSG message;
    while (!ending_ && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            ending_ = true;
            break;
        }
        if (message.message != WM_PAINT && !is_raw_motion(message)) events_came_ = true;
        // Gives the help window Tab, Enter and Space on its button, as a dialog has them.
        if (dialog_ && IsDialogMessageW(dialog_, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return !ending_;
}

WindowFrame Win32Platform::window_frame() {
    RECT outer{}, client{};
    GetWindowRect(main_window_, &outer);
    GetClientRect(main_window_, &client);
    return {{outer.left, outer.top},
            {outer.right - outer.left, outer.bottom - outer.top},
            {client.right - client.left, client.bottom - client.top}};
}

WindowState Win32Platform::window_state() {
    if (IsIconic(main_window_)) return WindowState::minimised;
    if (IsZoomed(main_window_)) return WindowState::maximised;
    return WindowState::normal;
}

// A window region is the shape and takes the pointer alike: Windows has no input shape apart.
void Win32Platform::apply_region(std::span<const PixelRect> bounding, std::span<const PixelRect>) {
    winapi::Region form(CreateRectRgn(0, 0, 0, 0));
    for (const PixelRect& r : bounding) {
        winapi::Region part(CreateRectRgn(r.left, r.top, r.right, r.bottom));
        CombineRgn(form.get(), part.get(), form.get(), RGN_OR);
    }
    // Once SetWindowRgn accepts the region the system owns it and deletes it with the window;
    // only a refused region is still ours to delete.
    if (SetWindowRgn(main_window_, form.get(), TRUE)) form.release();
}

// The calculator never takes the keyboard focus by itself: its keys come from the global key
// state and raw input, and the user may be typing into another window. Only a click on it
// activates it, as the system does for any window.
void Win32Platform::show_main_window() { ShowWindow(main_window_, SW_SHOWNOACTIVATE); }

void Win32Platform::set_topmost(bool on) {
    SetWindowPos(main_window_, on ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void Win32Platform::set_window_state(WindowState state) {
    switch (state) {
        case WindowState::normal:
            // Back where it was, above the other windows of its band, the focus left alone.
            ShowWindow(main_window_, SW_SHOWNOACTIVATE);
            SetWindowPos(main_window_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
            break;
        case WindowState::minimised:
            // SW_MINIMIZE activates the next window in the z-order, which need not be the one
            // the user was typing into: only a calculator that has the focus hands it on.
            ShowWindow(main_window_, GetForegroundWindow() == main_window_ ? SW_MINIMIZE : SW_SHOWMINNOACTIVE);
            break;
        case WindowState::maximised: ShowWindow(main_window_, SW_MAXIMIZE); break;
    }
}

void Win32Platform::move_window(int dx, int dy) {
    RECT outer{};
    GetWindowRect(main_window_, &outer);
    SetWindowPos(main_window_, nullptr, outer.left + dx, outer.top + dy, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32Platform::show_help() { help_->show(); }

void Win32Platform::close_help() { help_->close(); }

std::optional<ScreenPoint> Win32Platform::help_client_origin() { return help_->client_origin(); }

void Win32Platform::light_help_close(bool on) { help_->light_close(on); }

void Win32Platform::play_sound(Sound sound) {
    const int resource = sound == Sound::first ? IDW_SOUND_FIRST : IDW_SOUND_REPEAT;
    // Never the default beep in the clicks' place: where the resource cannot be played (no
    // device, no audio service) it stays silent, and the result says nothing worth telling.
    PlaySoundW(MAKEINTRESOURCEW(resource), GetModuleHandleW(nullptr), SND_RESOURCE | SND_ASYNC | SND_NODEFAULT);
}

}  // namespace vitrino::win32
