// The help window: its controls, and the "close" button that restores the calculator.
// Built as a plain window with child controls, so that the program keeps its one message loop.
#include "win32/help_window.h"

#include <algorithm>
#include <string>
#include <utility>

#include "face/help_window.h"
#include "win32/push_button.h"
#include "winapi/dpi.h"
#include "winapi/text.h"

namespace vitrino::win32 {
namespace {

constexpr wchar_t class_name[] = L"VitrinoHelp";
constexpr int command1_id = 1;

// The system's controls for each kind: a static control with SS_LEFT wraps at blanks. Where
// title dwell may light "close" green, the button draws through us (owner drawn), and is still
// a real button: it takes the focus, Tab reaches it, and Enter and Space press it.
struct ChildClass {
    const wchar_t* window_class;
    DWORD style;
    int id;
};
ChildClass child_class(HelpControlKind kind, bool lit_by_dwell) {
    switch (kind) {
        case HelpControlKind::push_button:
            return {L"BUTTON", static_cast<DWORD>(WS_TABSTOP | (lit_by_dwell ? BS_OWNERDRAW : BS_PUSHBUTTON)),
                    command1_id};
        case HelpControlKind::text_label: break;
    }
    return {L"STATIC", SS_LEFT | SS_NOPREFIX, 0};
}

constexpr DWORD style = WS_OVERLAPPEDWINDOW;

// The outer size of the window whose client area holds the help at a scale.
SIZE outer_size(double scale, UINT dpi) {
    const PixelSize client = help_client_area(scale);
    const RECT outer = winapi::outer_rect_at({0, 0, client.width, client.height}, style, 0, dpi);
    return {outer.right - outer.left, outer.bottom - outer.top};
}

}  // namespace

HelpWindow::HelpWindow(HINSTANCE instance, Win32Platform& platform, All_vitrino& engine, UINT dpi)
    : instance_(instance),
      platform_(platform),
      engine_(engine),
      font_(DialogFont::for_help(engine.face().scale())),
      dpi_(dpi) {
    // A system colour's index + 1 stands for its brush, as the class takes it.
    winapi::register_window_class<HelpWindow>(
        instance_, class_name,
        {.cursor = LoadCursorW(nullptr, IDC_ARROW), .background = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)});
}

void HelpWindow::show() {
    if (HWND foreground = GetForegroundWindow(); foreground != window_.get()) focus_before_ = foreground;
    if (!window_) {
        create();
        ShowWindow(window_.get(), SW_SHOW);
        return;
    }
    if (IsIconic(window_.get())) ShowWindow(window_.get(), SW_RESTORE);
    SetForegroundWindow(window_.get());
}

void HelpWindow::create() {
    const double scale = engine_.face().scale();
    const SIZE outer = outer_size(scale, dpi_);
    const std::wstring caption = winapi::to_wide(help_caption);
    HWND window = CreateWindowExW(0, class_name, caption.c_str(), style, CW_USEDEFAULT, CW_USEDEFAULT, outer.cx,
                                  outer.cy, nullptr, nullptr, instance_, this);
    window_.adopt(window);
    if (!window) return;

    // Created in tab order, which is the order of creation.
    for (std::size_t i = 0; i < std::size(help_controls); ++i) {
        const HelpControl& child = help_controls[i];
        const ChildClass kind = child_class(child.kind, engine_.settings().title_dwell);
        const std::wstring text = winapi::to_wide(child.text);
        const PixelRect r = child.pixels(scale);
        children_[i] = CreateWindowExW(0, kind.window_class, text.c_str(), WS_CHILD | WS_VISIBLE | kind.style, r.left,
                                       r.top, r.right - r.left, r.bottom - r.top, window,
                                       reinterpret_cast<HMENU>(static_cast<INT_PTR>(kind.id)), instance_, nullptr);
        SendMessageW(children_[i], WM_SETFONT, reinterpret_cast<WPARAM>(font()), FALSE);
        if (kind.id == command1_id) command1_ = children_[i];
    }
    platform_.set_dialog(window);
}

void HelpWindow::rescale(UINT dpi) {
    dpi_ = dpi;
    // The controls take the new font before the old one goes.
    DialogFont old = std::exchange(font_, DialogFont::for_help(engine_.face().scale()));
    if (window_) lay_out();
}

void HelpWindow::lay_out() {
    const double scale = engine_.face().scale();
    const SIZE outer = outer_size(scale, dpi_);
    SetWindowPos(window_.get(), nullptr, 0, 0, outer.cx, outer.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    for (std::size_t i = 0; i < std::size(help_controls); ++i) {
        const PixelRect r = help_controls[i].pixels(scale);
        SendMessageW(children_[i], WM_SETFONT, reinterpret_cast<WPARAM>(font()), FALSE);
        MoveWindow(children_[i], r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
    }
}

// A window that goes while active hands the focus to the next window in the z-order, the
// calculator as like as not, and Wine activates the calculator as "close" restores it even
// without being asked: the focus is handed back once the window has gone, if it is still this
// program's. A user who has gone on to another program meanwhile keeps it there.
void HelpWindow::close() {
    const HWND before = std::exchange(focus_before_, nullptr);
    window_.destroy();
    DWORD foreground_process = 0;
    GetWindowThreadProcessId(GetForegroundWindow(), &foreground_process);
    if (before && IsWindow(before) && foreground_process == GetCurrentProcessId()) SetForegroundWindow(before);
}

std::optional<ScreenPoint> HelpWindow::client_origin() const {
    if (!window_ || !IsWindowVisible(window_.get()) || IsIconic(window_.get())) return std::nullopt;
    POINT origin{0, 0};
    ClientToScreen(window_.get(), &origin);
    return ScreenPoint{origin.x, origin.y};
}

void HelpWindow::light_close(bool on) {
    close_lit_ = on;
    if (command1_) InvalidateRect(command1_, nullptr, FALSE);
}

void HelpWindow::draw_close(const DRAWITEMSTRUCT& item) const {
    draw_push_button(item.hDC, item.rcItem, font(), help_close_button().text,
                     {.lit = close_lit_,
                      .pushed = (item.itemState & ODS_SELECTED) != 0,
                      .focused = (item.itemState & ODS_FOCUS) != 0});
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
        case WM_CLOSE:
            // Its own close box, which leaves the calculator minimised.
            close();
            return 0;
        case WM_WINDOWPOSCHANGED:
            // Its "close" may now lie under a resting pointer.
            platform_.event_came();
            break;
        case WM_DRAWITEM: {
            const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
            if (item.CtlID != command1_id) break;
            draw_close(item);
            return TRUE;
        }
        case WM_NCDESTROY:
            // Closed by "close" or by its own close box: the next "?" creates it afresh.
            window_.forget();
            command1_ = nullptr;
            std::ranges::fill(children_, nullptr);
            platform_.set_dialog(nullptr);
            break;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace vitrino::win32
