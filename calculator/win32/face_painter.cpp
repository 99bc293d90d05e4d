// Painting of the face. Every label is a filled rectangle in its back colour with its caption
// on top, drawn in the face's control order so that later controls lie above earlier ones.
#include "win32/face_painter.h"

#include "winapi/text.h"

namespace vitrino::win32 {

// The classic toolkit's face. The program is not DPI-aware, so the system always shows it
// 96 pixels to the inch, where the roles' pixel heights are those of the classic point sizes.
winapi::Font make_face_font(FontRole role, int pixel_height) {
    const FontSpec font = font_spec(role);
    return winapi::Font(CreateFontW(-pixel_height, 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                                    DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                    VARIABLE_PITCH | FF_SWISS, L"MS Sans Serif"));
}

namespace {

winapi::Bitmap make_back_buffer(PixelSize size) {
    // A memory DC starts with a 1 x 1 monochrome bitmap: the buffer must match the screen.
    winapi::ClientDc screen(nullptr);
    return winapi::Bitmap(CreateCompatibleBitmap(screen.get(), size.width, size.height));
}

// The minimise picture at the face's scale as a 32-bit top-down DIB, drawn once.
winapi::Bitmap make_minimise_picture(double scale) {
    const int size = minimise_picture_size_at(scale);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = size;
    info.bmiHeader.biHeight = -size;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    winapi::Bitmap picture(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bits) return picture;
    auto* pixels = static_cast<DWORD*>(bits);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // The face's colours are 0x00BBGGRR; a DIB pixel is 0x00RRGGBB.
            const Colour c = minimise_picture_pixel(x, y, scale);
            pixels[y * size + x] = (c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF);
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

FacePainter::FacePainter(double scale)
    : client_(scaled(client_size, scale)),
      scale_(scale),
      picture_size_(minimise_picture_size_at(scale)),
      buffer_dc_(nullptr),
      buffer_(make_back_buffer(client_)),
      buffer_selection_(buffer_dc_.get(), buffer_.get()),
      picture_dc_(nullptr),
      picture_(make_minimise_picture(scale)),
      picture_selection_(picture_dc_.get(), picture_.get()) {
    for (std::size_t i = 0; i < fonts_.size(); ++i) {
        const auto role = static_cast<FontRole>(i);
        fonts_[i] = make_face_font(role, font_height(role, scale));
    }
}

void FacePainter::paint(HDC target, const RECT& dirty, const Face& face) {
    HDC dc = buffer_dc_.get();
    {
        winapi::SavedDcState saved(dc);
        IntersectClipRect(dc, dirty.left, dirty.top, dirty.right, dirty.bottom);
        fill(dc, {0, 0, client_.width, client_.height}, white);  // the window's background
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
    for (const PixelRect& part : control.dash_parts) fill(dc, to_rect(part), control.dash_colour);
    if (control.kind == ControlKind::picture) {
        BitBlt(dc, rect.left, rect.top, picture_size_, picture_size_, picture_dc_.get(), 0, 0, SRCCOPY);
        // Lit while a dwell counts on it: its background takes the item's back colour.
        if (control.back != title_item_colour(control.role)) {
            for (int y = 0; y < picture_size_; ++y) {
                for (int x = 0; x < picture_size_; ++x) {
                    if (minimise_picture_pixel(x, y, scale_) == title_blue) {
                        SetPixelV(dc, rect.left + x, rect.top + y, control.back);
                    }
                }
            }
        }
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
