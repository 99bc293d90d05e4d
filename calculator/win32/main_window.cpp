// The main window: creation, painting, and the messages it hands to the engine. Its pointer
// events come only from the face's rectangles: the region cuts away everything else.
#include "win32/main_window.h"

#include <windowsx.h>

#include <algorithm>

#include "win32/resource.h"
#include "winapi/dpi.h"
#include "winapi/text.h"

namespace vitrino::win32 {
namespace {

constexpr DWORD window_style = WS_OVERLAPPEDWINDOW;
constexpr int text1_id = 1;

ClientPoint client_point(LPARAM lparam) { return {GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)}; }

int engine_buttons(WPARAM wparam) {
    return ((wparam & MK_LBUTTON) ? left_button : 0) | ((wparam & MK_RBUTTON) ? right_button : 0) |
           ((wparam & MK_MBUTTON) ? middle_button : 0);
}

// The display never takes the pointer or the keyboard: typing reaches the calculator through
// the global key state, so a focused display would enter every character twice. Other
// programs still read its text with WM_GETTEXT.
LRESULT CALLBACK text1_proc(HWND edit, UINT message, WPARAM wparam, LPARAM lparam) {
    const auto edit_proc = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(edit, GWLP_USERDATA));
    switch (message) {
        case WM_NCHITTEST: return HTTRANSPARENT;  // the pointer goes to the face beneath
        case WM_SETFOCUS: SetFocus(GetParent(edit)); return 0;
    }
    return CallWindowProcW(edit_proc, edit, message, wparam, lparam);
}

// Sized from the wanted client area: frame sizes differ between systems, themes and densities.
RECT outer_rect(double scale, UINT dpi) {
    const PixelSize client = scaled(client_size, scale);
    return winapi::outer_rect_at({0, 0, client.width, client.height}, window_style, 0, dpi);
}

}  // namespace

WindowShape main_window_shape(double scale) {
    const UINT dpi = winapi::system_dpi();
    const double drawn = effective_scale(scale, static_cast<int>(dpi));
    const RECT outer = outer_rect(drawn, dpi);
    return window_shape({outer.right - outer.left, outer.bottom - outer.top}, {-outer.left, -outer.top}, drawn);
}

MainWindow::MainWindow(HINSTANCE instance, const Settings& settings, std::optional<ScreenPoint> corner,
                       WindowPlace place)
    : dpi_(winapi::system_dpi()),
      vitrino_(platform_, settings, std::move(place), Session{.dots_per_inch = static_cast<int>(dpi_)}),
      painter_(std::in_place, vitrino_.face().scale()),
      help_(instance, platform_, vitrino_, dpi_),
      text1_index_(vitrino_.face().index_of(ControlRole::display)),
      display_(vitrino_.face().scale()) {
    winapi::register_window_class<MainWindow>(instance, main_window_class,
                                              {.cursor = LoadCursorW(nullptr, IDC_ARROW),
                                               .background = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)),
                                               .icon = LoadIconW(instance, MAKEINTRESOURCEW(IDI_VITRINO))});
    const SIZE outer = outer_size(dpi_);
    window_.adopt(CreateWindowExW(0, main_window_class, L"All_vitrino", window_style,
                                  corner ? corner->x : CW_USEDEFAULT, corner ? corner->y : CW_USEDEFAULT, outer.cx,
                                  outer.cy, nullptr, nullptr, instance, this));
    keep_whole_size(outer);
    platform_.attach(window_.get(), help_);
    create_text1(instance);
    // Sized for the primary screen, it may have opened on another of another density, where
    // no WM_DPICHANGED comes: it takes that screen's size at its corner.
    if (const UINT dpi = window_ ? winapi::window_dpi(window_.get()) : dpi_; dpi != dpi_) {
        RECT made{};
        GetWindowRect(window_.get(), &made);
        const SIZE there = outer_size(dpi);
        change_density(dpi, {made.left, made.top, made.left + there.cx, made.top + there.cy});
    }
    if (settings.typing && settings.keys == KeyReading::typed && window_) raw_keyboard_.emplace(window_.get());
    if (settings.accessibility && window_) {
        accessibility_ = std::make_unique<Accessibility>(window_.get(), vitrino_, platform_);
    }
}

SIZE MainWindow::outer_size(UINT dpi) const {
    const RECT outer = outer_rect(effective_scale(vitrino_.settings().scale.factor, static_cast<int>(dpi)), dpi);
    return {outer.right - outer.left, outer.bottom - outer.top};
}

// Creating the window cuts a size beyond the screen down before the window can answer
// WM_GETMINMAXINFO; sized again, it keeps the size it asked for.
void MainWindow::keep_whole_size(SIZE outer) {
    RECT made{};
    if (!window_ || !GetWindowRect(window_.get(), &made)) return;
    if (made.right - made.left == outer.cx && made.bottom - made.top == outer.cy) return;
    SetWindowPos(window_.get(), nullptr, 0, 0, outer.cx, outer.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The window takes its new size first, so that the engine cuts it to the face with the frame
// that the system gives it at this density. The dwell goes on counting where it was.
void MainWindow::change_density(UINT dpi, const RECT& outer) {
    dpi_ = dpi;
    SetWindowPos(window_.get(), nullptr, outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    vitrino_.density_changed(static_cast<int>(dpi));
    const double scale = vitrino_.face().scale();
    painter_.emplace(scale);
    const PixelRect r = vitrino_.face().control(text1_index_).pixels();
    MoveWindow(text1_, r.left, r.top, r.right - r.left, r.bottom - r.top, FALSE);
    display_.rescale(scale);
    display_.show(vitrino_.display());
    help_.rescale(dpi);
    InvalidateRect(window_.get(), nullptr, FALSE);
}

void MainWindow::create_text1(HINSTANCE instance) {
    const Control& text1 = vitrino_.face().control(text1_index_);
    const PixelRect r = text1.pixels();
    const std::wstring text = winapi::to_wide(text1.caption);
    text1_ = CreateWindowExW(0, L"EDIT", text.c_str(), WS_CHILD | WS_VISIBLE | WS_BORDER | ES_READONLY | ES_AUTOHSCROLL,
                             r.left, r.top, r.right - r.left, r.bottom - r.top, window_.get(),
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(text1_id)), instance, nullptr);
    SetWindowLongPtrW(text1_, GWLP_USERDATA, GetWindowLongPtrW(text1_, GWLP_WNDPROC));
    SetWindowLongPtrW(text1_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&text1_proc));
    display_.attach(text1_);
    display_.show(text1.caption);
}

void MainWindow::show_changes() {
    const auto changed = vitrino_.changed_controls();
    painter_->invalidate(window_.get(), vitrino_.face(), changed);
    if (std::ranges::binary_search(changed, text1_index_)) {
        display_.show(vitrino_.display());
    }
    if (accessibility_) accessibility_->after_pass();
}

LRESULT MainWindow::handle_message(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_ERASEBKGND: return 1;  // painting covers every pixel, from the back buffer
        case WM_PAINT: {
            winapi::PaintDc paint(window);
            painter_->paint(paint.get(), paint.dirty(), vitrino_.face());
            return 0;
        }
        case WM_CTLCOLORSTATIC:
            // A read-only edit asks for the static colours; the display keeps its own.
            if (reinterpret_cast<HWND>(lparam) == text1_) {
                const Control& text1 = vitrino_.face().control(text1_index_);
                const auto dc = reinterpret_cast<HDC>(wparam);
                SetTextColor(dc, text1.text_colour);
                SetBkColor(dc, text1.back);
                SetDCBrushColor(dc, text1.back);
                return reinterpret_cast<LRESULT>(GetStockObject(DC_BRUSH));
            }
            break;
        case WM_MOUSEMOVE: vitrino_.pointer_moved(engine_buttons(wparam), client_point(lparam)); return 0;
        case WM_LBUTTONDOWN:
            // Captured so that a fast drag, or a button let go off the window, still comes
            // back here. Taking the capture may report the loss of an earlier one: take it first.
            SetCapture(window);
            vitrino_.left_button_down(client_point(lparam));
            return 0;
        case WM_LBUTTONUP:
            // The release is the engine's before the capture goes, whose loss would undo the press.
            vitrino_.left_button_up(client_point(lparam));
            if (GetCapture() == window) ReleaseCapture();
            return 0;
        case WM_CAPTURECHANGED: vitrino_.pointer_lost(); return 0;
        case WM_GETMINMAXINFO: {
            // A large face may not fit the screen, which the system otherwise takes as the
            // largest a window can be: the window keeps its whole face, whatever part shows.
            const SIZE outer = outer_size(dpi_);
            POINT& largest = reinterpret_cast<MINMAXINFO*>(lparam)->ptMaxTrackSize;
            largest.x = std::max(largest.x, outer.cx);
            largest.y = std::max(largest.y, outer.cy);
            return 0;
        }
        case WM_GETDPISCALEDSIZE:
            // Asked before a move to a screen of another density: the face's own size there, not
            // the present one stretched, so that the suggested rectangle fits it exactly.
            *reinterpret_cast<SIZE*>(lparam) = outer_size(static_cast<UINT>(wparam));
            return TRUE;
        case WM_DPICHANGED: change_density(HIWORD(wparam), *reinterpret_cast<const RECT*>(lparam)); return 0;
        case WM_INPUT:
            if (const auto stroke =
                    raw_keyboard_ ? raw_keyboard_->read(reinterpret_cast<HRAWINPUT>(lparam)) : std::nullopt) {
                vitrino_.key_stroke(*stroke);
            }
            break;  // DefWindowProc frees the input's data
        case WM_WINDOWPOSCHANGED:
            // Moved, sized, minimised or maximised, by the calculator or by another program:
            // the next tick must see the window where it is now.
            platform_.event_came();
            break;  // DefWindowProc sends WM_MOVE and WM_SIZE
        case come_forward_message: vitrino_.come_forward(); return 0;
        case WM_CLOSE:
            // Alt+F4 or the taskbar's menu: the same end as the "X" of the title bar.
            vitrino_.close_program();
            return 0;
        case WM_GETOBJECT:
            if (const auto answer = accessibility_ ? accessibility_->answer(wparam, lparam) : std::nullopt) {
                return *answer;
            }
            break;
        case uia::call_message: return accessibility_ ? accessibility_->run_call() : 0;
        case WM_DESTROY:
            if (accessibility_) accessibility_->disconnect();
            break;
        case WM_NCDESTROY:
            window_.forget();
            platform_.end_program();
            break;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace vitrino::win32
