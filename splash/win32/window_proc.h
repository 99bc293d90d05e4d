// Routes a window's messages to the C++ object that owns it: the object's address rides in
// CreateWindowEx's last argument and is kept in the window's user data from WM_NCCREATE on.
#pragma once

#include <windows.h>

namespace splash {

// Owner must have `HWND hwnd_` and `LRESULT handle(UINT, WPARAM, LPARAM)`.
template <typename Owner>
LRESULT CALLBACK window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_NCCREATE) {
        auto* owner = static_cast<Owner*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
        owner->hwnd_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(owner));
    }
    auto* owner = reinterpret_cast<Owner*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (owner == nullptr) {
        return DefWindowProcW(window, message, wparam, lparam);
    }
    if (message == WM_NCDESTROY) {
        // Later messages (there should be none) must not reach an owner that may be gone.
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        owner->hwnd_ = nullptr;
        return DefWindowProcW(window, message, wparam, lparam);
    }
    return owner->handle(message, wparam, lparam);
}

// Registers the class on first use; later calls find it registered and change nothing.
template <typename Owner>
void register_window_class(HINSTANCE instance, const wchar_t* name, HCURSOR cursor, UINT style = 0) {
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof window_class;
    window_class.style = style;
    window_class.lpfnWndProc = window_proc<Owner>;
    window_class.hInstance = instance;
    window_class.hCursor = cursor;
    // No background brush: each window paints every pixel itself, so erasing first would
    // only flash the background before the picture.
    window_class.hbrBackground = nullptr;
    window_class.lpszClassName = name;
    RegisterClassExW(&window_class);
}

}  // namespace splash
