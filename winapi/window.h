// Ownership of a top-level window, and the link from a window procedure to the C++ object
// behind the window. Child windows are not owned here: they go with their parent.
#pragma once

#include <windows.h>

#include <utility>

namespace winapi {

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
// it a friend when that handler is private. WM_NCDESTROY is the last message the object
// sees: the link is cut after it, as the object may be gone by the time of any later one.
template <typename Object>
LRESULT CALLBACK window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    auto* self = window_object<Object>(window, message, lparam);
    if (!self) return DefWindowProcW(window, message, wparam, lparam);
    if (message == WM_NCDESTROY) SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    return self->handle_message(window, message, wparam, lparam);
}

// What a window class asks for beyond its procedure. With no background brush the windows
// paint every pixel themselves, and nothing is erased first to flash before the picture.
struct ClassLook {
    HCURSOR cursor = nullptr;
    HBRUSH background = nullptr;
    HICON icon = nullptr;
    UINT style = 0;
};

// Registers the class whose messages go to Object (see window_proc). A second call finds it
// registered and changes nothing, so each window can register its class before creating one.
template <typename Object>
void register_window_class(HINSTANCE instance, const wchar_t* name, const ClassLook& look) {
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof window_class;
    window_class.style = look.style;
    window_class.lpfnWndProc = &window_proc<Object>;
    window_class.hInstance = instance;
    window_class.hIcon = look.icon;
    window_class.hCursor = look.cursor;
    window_class.hbrBackground = look.background;
    window_class.lpszClassName = name;
    RegisterClassExW(&window_class);
}

}  // namespace winapi
