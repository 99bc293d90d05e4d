// The help window: its controls, and the "close" button that restores the calculator.
// Built as a plain window with child controls, so that the program keeps its one message loop.
#include "win32/help_window.h"

#include <string>

#include "app/help_text.h"

namespace vitrino::win32 {
namespace {

constexpr wchar_t class_name[] = L"VitrinoHelp";
constexpr SIZE client_size{312, 326};
constexpr int command1_id = 1;

// The controls in tab order; the labels take no focus, so the button is the only stop.
struct ChildSpec {
    const wchar_t* window_class;
    std::string_view text;
    DWORD style;
    int left, top, width, height;  // pixels
    int id;
};
const ChildSpec children[] = {
    {L"BUTTON", "close", WS_TABSTOP | BS_PUSHBUTTON, 112, 288, 89, 25, command1_id},
    {L"STATIC", help_text_1, SS_LEFT | SS_NOPREFIX, 8, 8, 297, 105, 0},   // Label1, wraps at blanks
    {L"STATIC", help_text_2, SS_LEFT | SS_NOPREFIX, 8, 128, 297, 97, 0},  // Label2
};

// The texts are plain ASCII, which widens one to one.
std::wstring widen(std::string_view text) { return std::wstring(text.begin(), text.end()); }

void register_class(HINSTANCE instance, WNDPROC procedure) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = procedure;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = class_name;
    RegisterClassExW(&wc);
}

}  // namespace

HelpWindow::HelpWindow(HINSTANCE instance, Win32Platform& platform, All_vitrino& engine)
    : instance_(instance), platform_(platform), engine_(engine) {
    register_class(instance_, &window_proc<HelpWindow>);
}

void HelpWindow::show() {
    if (!window_) {
        create();
        ShowWindow(window_.get(), SW_SHOW);
        return;
    }
    if (IsIconic(window_.get())) ShowWindow(window_.get(), SW_RESTORE);
    SetForegroundWindow(window_.get());
}

void HelpWindow::create() {
    const DWORD style = WS_OVERLAPPEDWINDOW;
    RECT outer{0, 0, client_size.cx, client_size.cy};
    AdjustWindowRectEx(&outer, style, FALSE, 0);
    const std::wstring caption = widen(help_caption);
    HWND window =
        CreateWindowExW(0, class_name, caption.c_str(), style, CW_USEDEFAULT, CW_USEDEFAULT, outer.right - outer.left,
                        outer.bottom - outer.top, nullptr, nullptr, instance_, this);
    window_.adopt(window);
    if (!window) return;

    // The system's dialog font is a stock object: shared, never deleted.
    const auto dialog_font = reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT));
    for (const ChildSpec& child : children) {
        const std::wstring text = widen(child.text);
        HWND control = CreateWindowExW(0, child.window_class, text.c_str(), WS_CHILD | WS_VISIBLE | child.style,
                                       child.left, child.top, child.width, child.height, window,
                                       reinterpret_cast<HMENU>(static_cast<INT_PTR>(child.id)), instance_, nullptr);
        SendMessageW(control, WM_SETFONT, dialog_font, FALSE);
        if (child.id == command1_id) command1_ = control;
    }
    platform_.set_dialog(window);
}

LRESULT HelpWindow::handle_message(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_SETFOCUS:
            // Activation gives the focus to the window itself; its one focusable control is the
            // button, which is first in tab order.
            if (command1_) SetFocus(command1_);
            return 0;
        case WM_COMMAND:
            if (LOWORD(wparam) == command1_id && HIWORD(wparam) == BN_CLICKED) engine_.close_help();
            return 0;
        case WM_NCDESTROY:
            // Closed by "close" or by its own close box: the next "?" creates it afresh.
            window_.forget();
            command1_ = nullptr;
            platform_.set_dialog(nullptr);
            break;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace vitrino::win32
