// Label1: the "Click here to continue" button that lies over the final frame. It is hidden
// until the animation shows it and reports a completed click (press and release on it).
#pragma once

#include "winapi/gdi.h"
#include "winapi/window.h"

#include <windows.h>

#include <functional>

namespace splash {

class ClickLabel {
public:
    ClickLabel() = default;
    ClickLabel(const ClickLabel&) = delete;
    ClickLabel& operator=(const ClickLabel&) = delete;

    // Creates the label hidden, at (x, y) in the parent's client area.
    bool create(HWND parent, int x, int y, int width, int height, const wchar_t* caption,
                std::function<void()> on_click);

    void show();

private:
    friend LRESULT CALLBACK winapi::window_proc<ClickLabel>(HWND, UINT, WPARAM, LPARAM);
    LRESULT handle_message(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    void paint(HWND window);
    void set_hot(HWND window, bool hot);

    HWND hwnd_ = nullptr;  // a child: it goes with the splash window
    winapi::Font font_;
    std::function<void()> on_click_;
    bool pressed_ = false;
    bool hot_ = false;
};

}  // namespace splash
