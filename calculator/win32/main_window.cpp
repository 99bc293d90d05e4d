// The main window: creation, the load handler's steps, painting, and the title-bar commands.
// Its pointer events reach only the face's rectangles: the region cuts away everything else.
#include "win32/main_window.h"

#include <windowsx.h>

#include <cmath>

#include "win32/resource.h"

namespace vitrino::win32 {
namespace {

constexpr wchar_t class_name[] = L"VitrinoCalculator";
constexpr SIZE client_size{364, 401};
constexpr DWORD window_style = WS_OVERLAPPEDWINDOW;
constexpr int text1_id = 1;

void register_class(HINSTANCE instance, WNDPROC procedure) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = procedure;
    wc.hInstance = instance;
    wc.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(IDI_VITRINO));
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = class_name;
    RegisterClassExW(&wc);
}

// The button bits that the title bar's drag handler takes: left 1, right 2, middle 4.
int drag_buttons(WPARAM wparam) {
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

}  // namespace

MainWindow::MainWindow(HINSTANCE instance)
    : painter_(vitrino_.face(), client_size),
      help_(instance, platform_, vitrino_),
      label81_(vitrino_.face().index_of("Label81")),
      label82_(vitrino_.face().index_of("Label82")),
      label83_(vitrino_.face().index_of("Label83")),
      picture1_(vitrino_.face().index_of("Picture1")),
      text1_index_(vitrino_.face().index_of("Text1")) {
    register_class(instance, &window_proc<MainWindow>);
    // Sized from the wanted client area: frame sizes differ between systems and themes.
    RECT outer{0, 0, client_size.cx, client_size.cy};
    AdjustWindowRectEx(&outer, window_style, FALSE, 0);
    window_.adopt(CreateWindowExW(0, class_name, L"All_vitrino", window_style, CW_USEDEFAULT, CW_USEDEFAULT,
                                  outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr, instance,
                                  this));
    platform_.attach(window_.get(), help_);
    create_text1(instance);
}

void MainWindow::create_text1(HINSTANCE instance) {
    const Control& text1 = vitrino_.face().control(text1_index_);
    const PixelRect r = text1.pixels();
    shown_display_ = text1.caption;
    const std::wstring text(shown_display_.begin(), shown_display_.end());
    text1_ = CreateWindowExW(0, L"EDIT", text.c_str(), WS_CHILD | WS_VISIBLE | WS_BORDER | ES_READONLY | ES_AUTOHSCROLL,
                             r.left, r.top, r.right - r.left, r.bottom - r.top, window_.get(),
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(text1_id)), instance, nullptr);
    SendMessageW(text1_, WM_SETFONT, reinterpret_cast<WPARAM>(painter_.font(text1.font)), FALSE);
    SetWindowLongPtrW(text1_, GWLP_USERDATA, GetWindowLongPtrW(text1_, GWLP_WNDPROC));
    SetWindowLongPtrW(text1_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&text1_proc));
}

void MainWindow::show_changes() {
    painter_.invalidate_changes(window_.get(), vitrino_.face());
    const std::string& display = vitrino_.display();
    if (display != shown_display_) {
        shown_display_ = display;
        // The display holds digits, signs and an exponent only: ASCII widens one to one.
        const std::wstring text(display.begin(), display.end());
        SetWindowTextW(text1_, text.c_str());
    }
}

std::optional<std::size_t> MainWindow::control_at(int x, int y) const {
    const auto& controls = vitrino_.face().controls();
    // Later controls lie above earlier ones: the picture over the title's right end.
    for (std::size_t i = controls.size(); i-- > 0;) {
        if (controls[i].visible && controls[i].pixels().contains(x, y)) return i;
    }
    return std::nullopt;
}

void MainWindow::on_mouse_move(WPARAM wparam, int x, int y) {
    // While the left button holds the title bar the pointer is captured, and every movement
    // drags, even where the pointer has run ahead of the window.
    const bool dragging = pressed_ == label81_ && GetCapture() == window_.get();
    if (dragging || control_at(x, y) == label81_) drag(drag_buttons(wparam), x, y);
}

void MainWindow::drag(int buttons, int x, int y) {
    const PixelRect title = vitrino_.face().control(label81_).pixels();
    const auto move =
        vitrino_.title_drag(buttons, static_cast<float>(x - title.left), static_cast<float>(y - title.top));
    if (!move || (move->dx == 0 && move->dy == 0)) return;
    RECT outer{};
    GetWindowRect(window_.get(), &outer);
    SetWindowPos(window_.get(), nullptr, outer.left + static_cast<int>(std::lround(move->dx)),
                 outer.top + static_cast<int>(std::lround(move->dy)), 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void MainWindow::on_left_down(int x, int y) {
    // Captured so that a fast drag, or a button let go off the window, still comes back here.
    // Taking the capture may report a change of capture, which clears pressed_: set it after.
    SetCapture(window_.get());
    pressed_ = control_at(x, y);
}

void MainWindow::on_left_up(int x, int y) {
    const auto pressed = pressed_;
    pressed_.reset();
    if (GetCapture() == window_.get()) ReleaseCapture();
    // A click is a press and a release on the same item.
    if (!pressed || pressed != control_at(x, y)) return;
    if (*pressed == picture1_)
        vitrino_.minimise();
    else if (*pressed == label82_)
        vitrino_.close_program();
    else if (*pressed == label83_)
        vitrino_.show_help();
}

LRESULT MainWindow::handle_message(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_ERASEBKGND: return 1;  // painting covers every pixel, from the back buffer
        case WM_PAINT: {
            PaintDc paint(window);
            painter_.paint(paint.get(), paint.dirty(), vitrino_.face());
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
        case WM_MOUSEMOVE: on_mouse_move(wparam, GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)); return 0;
        case WM_LBUTTONDOWN: on_left_down(GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)); return 0;
        case WM_LBUTTONUP: on_left_up(GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)); return 0;
        case WM_CAPTURECHANGED: pressed_.reset(); return 0;
        case WM_CLOSE:
            // Alt+F4 or the taskbar's menu: the same end as the "X" of the title bar.
            vitrino_.close_program();
            return 0;
        case WM_NCDESTROY:
            window_.forget();
            platform_.end_program();
            break;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace vitrino::win32
