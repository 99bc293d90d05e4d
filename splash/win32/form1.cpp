// The window's geometry: a 324 x 244 client area filled by Picture1, whose 2-px border
// leaves the 320 x 240 inner area the frames are drawn for; Label1 sits at (176, 152) in it.
#include "form1.h"

#include "setup_launch.h"

namespace splash {

namespace {

constexpr wchar_t class_name[] = L"VitrinoSplash";
constexpr wchar_t caption[] = L"Vitrino Setup";
constexpr int client_width = 324;
constexpr int client_height = 244;
constexpr RECT label_box = {176, 152, 176 + 137, 152 + 17};
constexpr DWORD style = WS_POPUP | WS_CLIPCHILDREN;
constexpr DWORD ex_style = 0;

RECT centred_on_screen() {
    RECT outer = {0, 0, client_width, client_height};
    AdjustWindowRectEx(&outer, style, FALSE, ex_style);
    const int width = outer.right - outer.left;
    const int height = outer.bottom - outer.top;
    const int left = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
    const int top = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
    return {left, top, left + width, top + height};
}

}  // namespace

bool Form1::open(HINSTANCE instance, int show_command) {
    winapi::register_window_class<Form1>(instance, class_name, {.cursor = LoadCursorW(nullptr, IDC_ARROW)});
    place_ = centred_on_screen();
    window_.adopt(CreateWindowExW(ex_style, class_name, caption, style, place_.left, place_.top,
                                  place_.right - place_.left, place_.bottom - place_.top, nullptr, nullptr, instance,
                                  this));
    if (!window_ || !Picture1.create(window_.get(), 0, 0, client_width, client_height, frames_.frame(1)) ||
        !Label1.create(Picture1.hwnd(), label_box.left, label_box.top, label_box.right - label_box.left,
                       label_box.bottom - label_box.top, L"Click here to continue", [this] { Label1_click(); })) {
        return false;
    }
    ShowWindow(window_.get(), show_command);
    UpdateWindow(window_.get());
    Timer1.start(window_.get());
    return true;
}

LRESULT Form1::handle_message(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_TIMER:
            if (wparam == Timer1.id()) {
                Timer1_tick();
            }
            return 0;
        case WM_GETMINMAXINFO: {
            // Started maximised (say, from a shortcut set to "Maximized"), the splash keeps its
            // size and place: the frames are drawn for exactly this window.
            auto* limits = reinterpret_cast<MINMAXINFO*>(lparam);
            limits->ptMaxPosition = {place_.left, place_.top};
            limits->ptMaxSize = {place_.right - place_.left, place_.bottom - place_.top};
            return 0;
        }
        case WM_ERASEBKGND: return 1;  // Picture1 covers the whole client area
        case WM_DESTROY:
            Timer1.stop();
            PostQuitMessage(0);
            return 0;
        case WM_NCDESTROY:
            // Gone by the label's click, or by a close request from the system (Alt+F4).
            window_.forget();
            break;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

void Form1::Timer1_tick() {
    const TickChange change = timeline_.tick();
    if (change.new_frame != 0) {
        // The timeline steps through the frames in order, so the one on display is always
        // the frame before the new one.
        Picture1.show(frames_.frame(change.new_frame), frames_.changed_area(change.new_frame));
    }
    if (change.show_label) {
        Label1.show();
    }
    if (change.stop_timer) {
        Timer1.stop();
    }
}

void Form1::Label1_click() {
    launch_setup(window_.get());
    window_.destroy();
}

}  // namespace splash
