// The label paints itself in one opaque text call (background and text together), so it
// never flickers, and lights up while the pointer is over it like the calculator's keys.
#include "click_label.h"

#include "colours.h"

#include <windowsx.h>

#include <string>
#include <utility>

namespace splash {

namespace {

constexpr wchar_t class_name[] = L"VitrinoSplashLabel";

// The buffer has room for the terminating null, then shrinks to the count GetWindowTextW copied,
// so the string never carries trailing nulls.
std::wstring window_text(HWND window) {
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

bool contains(HWND window, LPARAM point) {
    RECT area;
    GetClientRect(window, &area);
    // GET_X_LPARAM sign-extends. With capture held, a release left of or above the label gives
    // negative coordinates, which PtInRect rejects.
    const POINT at{GET_X_LPARAM(point), GET_Y_LPARAM(point)};
    return PtInRect(&area, at) != FALSE;
}

}  // namespace

bool ClickLabel::create(HWND parent, int x, int y, int width, int height, const wchar_t* caption,
                        std::function<void()> on_click) {
    auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE));
    winapi::register_window_class<ClickLabel>(instance, class_name, {.cursor = LoadCursorW(nullptr, IDC_HAND)});
    on_click_ = std::move(on_click);
    // A pixel height, not points: the label's box is a fixed 17 px whatever the DPI setting.
    font_.reset(CreateFontW(-12, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                            CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, DEFAULT_PITCH | FF_SWISS, L"Tahoma"));
    // WS_CHILD without WS_VISIBLE keeps the label hidden until show() runs.
    hwnd_ = CreateWindowExW(0, class_name, caption, WS_CHILD, x, y, width, height, parent, nullptr, instance, this);
    return hwnd_ != nullptr;
}

void ClickLabel::show() { ShowWindow(hwnd_, SW_SHOWNA); }

LRESULT ClickLabel::handle_message(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        // Nothing is erased, because paint fills the whole client rectangle itself.
        case WM_ERASEBKGND: return 1;
        case WM_PAINT: paint(window); return 0;
        case WM_MOUSEMOVE: set_hot(window, true); return 0;
        case WM_MOUSELEAVE: set_hot(window, false); return 0;
        case WM_LBUTTONDOWN:
            pressed_ = true;
            // Capture makes the button-up come here even when the pointer has left the label, so a
            // press dragged off and released outside counts as no click.
            SetCapture(window);
            return 0;
        case WM_LBUTTONUP: {
            // pressed_ is read before ReleaseCapture, whose WM_CAPTURECHANGED clears it anyway.
            const bool clicked = pressed_ && contains(window, lparam);
            pressed_ = false;
            ReleaseCapture();
            if (clicked && on_click_) {
                on_click_();  // may destroy this window: touch nothing after it
            }
            return 0;
        }
        // Capture taken by another window cancels the press.
        case WM_CAPTURECHANGED: pressed_ = false; return 0;
        // The break lets DefWindowProcW finish destruction as well.
        case WM_NCDESTROY: hwnd_ = nullptr; break;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

void ClickLabel::set_hot(HWND window, bool hot) {
    // Arming TME_LEAVE once per entry gives one WM_MOUSELEAVE. The next WM_MOUSEMOVE after it arms
    // it again.
    if (hot == hot_) {
        return;
    }
    hot_ = hot;
    if (hot) {
        TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, window, 0};
        TrackMouseEvent(&track);
    }
    InvalidateRect(window, nullptr, FALSE);
}

void ClickLabel::paint(HWND window) {
    winapi::PaintDc paint(window);
    RECT area;
    GetClientRect(window, &area);
    const std::wstring caption = window_text(window);
    // If CreateFontW failed, the stock GUI font stands in.
    winapi::Selection font(paint.get(), font_ ? font_.get() : GetStockObject(DEFAULT_GUI_FONT));

    SIZE extent{};
    GetTextExtentPoint32W(paint.get(), caption.c_str(), static_cast<int>(caption.size()), &extent);
    TEXTMETRICW metrics{};
    GetTextMetricsW(paint.get(), &metrics);
    // For example, text 90 px wide in the 137-px box gives x = 23. Text wider than the box gives a
    // negative x, and ETO_CLIPPED trims it.
    const int x = (area.right - extent.cx) / 2;
    const int y = (area.bottom - metrics.tmHeight) / 2;

    SetBkColor(paint.get(), hot_ ? hover_green : navy);
    SetTextColor(paint.get(), white);
    // ETO_OPAQUE fills the whole area with the background colour in the same call.
    ExtTextOutW(paint.get(), x, y, ETO_OPAQUE | ETO_CLIPPED, &area, caption.c_str(), static_cast<UINT>(caption.size()),
                nullptr);
}

}  // namespace splash
