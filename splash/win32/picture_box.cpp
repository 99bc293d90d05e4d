// The border lives in the non-client area, so the client area is exactly the inner
// 320 x 240 area: child controls such as Label1 are placed in frame coordinates.
#include "picture_box.h"

#include "colours.h"
#include "winapi/gdi.h"

namespace splash {

namespace {

constexpr wchar_t class_name[] = L"VitrinoSplashPicture";

// An opaque ExtTextOut with no text fills a rectangle without creating a brush.
void fill(HDC dc, const RECT& area, COLORREF colour) {
    SetBkColor(dc, colour);
    ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &area, nullptr, 0, nullptr);
}

}  // namespace

bool PictureBox::create(HWND parent, int x, int y, int width, int height, HBITMAP first_frame) {
    auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE));
    winapi::register_window_class<PictureBox>(instance, class_name, {.cursor = LoadCursorW(nullptr, IDC_ARROW)});
    frame_ = first_frame;
    // WS_CLIPCHILDREN: a new frame must not paint over the label lying on it.
    hwnd_ = CreateWindowExW(0, class_name, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, x, y, width, height, parent,
                            nullptr, instance, this);
    return hwnd_ != nullptr;
}

void PictureBox::show(HBITMAP frame, const RECT& changed) {
    frame_ = frame;
    if (!IsRectEmpty(&changed)) {
        InvalidateRect(hwnd_, &changed, FALSE);
    }
}

LRESULT PictureBox::handle_message(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_NCCALCSIZE: {
            auto* area = reinterpret_cast<RECT*>(lparam);  // rgrc[0] of NCCALCSIZE_PARAMS is first, too
            InflateRect(area, -border, -border);
            return 0;
        }
        case WM_NCPAINT: paint_border(window); return 0;
        case WM_ERASEBKGND: return 1;  // the frame covers every pixel
        case WM_PAINT: paint(window); return 0;
        case WM_NCDESTROY: hwnd_ = nullptr; break;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

void PictureBox::paint(HWND window) {
    winapi::PaintDc paint(window);
    const RECT& area = paint.dirty();
    if (frame_ != nullptr) {
        winapi::MemoryDc source(paint.get());
        if (source) {
            winapi::Selection selected(source.get(), frame_);
            BitBlt(paint.get(), area.left, area.top, area.right - area.left, area.bottom - area.top, source.get(),
                   area.left, area.top, SRCCOPY);
            return;
        }
    }
    fill(paint.get(), area, light_ground);
}

void PictureBox::paint_border(HWND window) {
    winapi::WholeWindowDc dc(window);
    if (!dc) {
        return;
    }
    RECT outer;
    GetWindowRect(window, &outer);
    OffsetRect(&outer, -outer.left, -outer.top);
    // Four strips rather than one filled rectangle, so the inner area is never touched.
    const RECT strips[] = {
        {0, 0, outer.right, border},
        {0, outer.bottom - border, outer.right, outer.bottom},
        {0, border, border, outer.bottom - border},
        {outer.right - border, border, outer.right, outer.bottom - border},
    };
    for (const RECT& strip : strips) {
        fill(dc.get(), strip, navy);
    }
}

}  // namespace splash
