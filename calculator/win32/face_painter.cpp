// Painting of the face. Every label is a filled rectangle in its back colour with its caption
// on top, drawn in the face's control order so that later controls lie above earlier ones.
#include "win32/face_painter.h"

#include "winapi/text.h"

namespace vitrino::win32 {

// The classic toolkit's face. The program is not DPI-aware, so the system always shows it
// 96 pixels to the inch, where the roles' pixel heights are those of the classic point sizes.
winapi::Font make_face_font(FontRole role, int pixel_height) {
    const FontSpec spec = font_spec(role);
    return winapi::Font(CreateFontW(-pixel_height, 0, 0, 0, spec.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                                    DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                    VARIABLE_PITCH | FF_SWISS, L"MS Sans Serif"));
}

namespace {

winapi::Font make_font(FontRole role) { return make_face_font(role, font_spec(role).pixel_height); }

winapi::Bitmap make_back_buffer() {
    // A memory DC starts with a 1 x 1 monochrome bitmap: the buffer must match the screen.
    winapi::ClientDc screen(nullptr);
    return winapi::Bitmap(CreateCompatibleBitmap(screen.get(), client_size.width, client_size.height));
}

// The minimise picture as a 32-bit top-down DIB, drawn once.
winapi::Bitmap make_minimise_picture() {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = minimise_picture_size;
    info.bmiHeader.biHeight = -minimise_picture_size;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    winapi::Bitmap picture(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bits) return picture;
    auto* pixels = static_cast<DWORD*>(bits);
    for (int y = 0; y < minimise_picture_size; ++y) {
        for (int x = 0; x < minimise_picture_size; ++x) {
            // The face's colours are 0x00BBGGRR; a DIB pixel is 0x00RRGGBB.
            const Colour c = minimise_picture_pixel(x, y);
            pixels[y * minimise_picture_size + x] = (c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF);
        }
    }
    return picture;
}

RECT to_rect(const PixelRect& r) { return {r.left, r.top, r.right, r.bottom}; }

void fill(HDC dc, const RECT& rect, Colour colour) {
    SetDCBrushColor(dc, colour);
    FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

}  // namespace

FacePainter::FacePainter()
    : buffer_dc_(nullptr),
      buffer_(make_back_buffer()),
      buffer_selection_(buffer_dc_.get(), buffer_.get()),
      picture_dc_(nullptr),
      picture_(make_minimise_picture()),
      picture_selection_(picture_dc_.get(), picture_.get()) {
    for (std::size_t i = 0; i < fonts_.size(); ++i) fonts_[i] = make_font(static_cast<FontRole>(i));
}

void FacePainter::paint(HDC target, const RECT& dirty, const Face& face) {
    HDC dc = buffer_dc_.get();
    {
        winapi::SavedDcState saved(dc);
        IntersectClipRect(dc, dirty.left, dirty.top, dirty.right, dirty.bottom);
        fill(dc, {0, 0, client_size.width, client_size.height}, white);  // the window's background
        for (const Control& control : face.controls()) {
            const RECT rect = to_rect(control.pixels());
            RECT overlap;
            if (painted_by_us(control) && IntersectRect(&overlap, &rect, &dirty)) draw_control(dc, control);
        }
    }
    BitBlt(target, dirty.left, dirty.top, dirty.right - dirty.left, dirty.bottom - dirty.top, dc, dirty.left, dirty.top,
           SRCCOPY);
}

void FacePainter::draw_control(HDC dc, const Control& control) {
    RECT rect = to_rect(control.pixels());
    fill(dc, rect, control.back);
    if (!(control.progress_part == PixelRect{})) fill(dc, to_rect(control.progress_part), highlight_green);
    if (control.kind == ControlKind::picture) {
        BitBlt(dc, rect.left, rect.top, minimise_picture_size, minimise_picture_size, picture_dc_.get(), 0, 0, SRCCOPY);
        return;
    }
    if (control.caption.empty()) return;

    winapi::Selection font_selection(dc, font(control.font));
    SetTextColor(dc, control.text_colour);
    SetBkMode(dc, TRANSPARENT);
    const std::wstring text = winapi::to_wide(control.caption);
    const UINT across = caption_align(control) == TextAlign::centre ? DT_CENTER : DT_LEFT;
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &rect,
              across | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void FacePainter::invalidate(HWND window, const Face& face, std::span<const std::size_t> changed) {
    for (const std::size_t i : changed) {
        const Control& control = face.control(i);
        if (!painted_by_us(control)) continue;
        const RECT rect = to_rect(control.pixels());
        InvalidateRect(window, &rect, FALSE);
    }
}

}  // namespace vitrino::win32
