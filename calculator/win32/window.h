// Ownership of a top-level window and the link from a window procedure to the C++ object
// behind the window. Child windows are not owned here: they go with their parent.
#pragma once

#include <windows.h>

#include <utility>

namespace vitrino::win32 {

// Destroys its window when it ends, unless the window is gone already: a window that the
// user or the system destroyed is forgotten from its WM_NCDESTROY handler.
class OwnedWindow {
public:
    OwnedWindow() = default;
    OwnedWindow(const OwnedWindow&) = delete;
    OwnedWindow& operator=(const OwnedWindow&) = delete;
    ~OwnedWindow() { destroy(); }

    HWND get() const { return window_; }
    explicit operator bool() const { return window_ != nullptr; }
    void adopt(HWND window) {
        destroy();
        window_ = window;
    }
    // The handle is dropped before DestroyWindow so that the WM_NCDESTROY handler, which
    // forgets it, finds nothing left to do.
    void destroy() {
        if (HWND window = std::exchange(window_, nullptr)) DestroyWindow(window);
    }
    void forget() { window_ = nullptr; }

private:
    HWND window_ = nullptr;
};

// The object behind a window, stored at WM_NCCREATE from CreateWindowEx's last argument.
// Messages that come before it (WM_GETMINMAXINFO, WM_NCCREATE itself) find none.
template <typename Object>
Object* window_object(HWND window, UINT message, LPARAM lparam) {
    if (message == WM_NCCREATE) {
        auto* object = static_cast<Object*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(object));
        return object;
    }
    return reinterpret_cast<Object*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

// The window procedure of a class whose messages go to Object::handle_message; Object makes
// it a friend when that handler is private.
template <typename Object>
LRESULT CALLBACK window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (auto* self = window_object<Object>(window, message, lparam)) {
        return self->handle_message(window, message, wparam, lparam);
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace vitrino::win32
