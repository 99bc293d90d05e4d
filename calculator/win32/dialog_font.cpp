// The height comes from the dialog role's 96 dpi size, not from the stock font's, which some
// systems (Wine) already make at the desktop's density: scaled again, it would grow twice.
#include "win32/dialog_font.h"

#include <string>

#include "face/face.h"
#include "face/help_window.h"
#include "winapi/text.h"

namespace vitrino::win32 {

winapi::Font DialogFont::of_height(int pixels) {
    winapi::Font font;
    LOGFONTW dialog{};
    if (!GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof(dialog), &dialog)) return font;
    dialog.lfHeight = -pixels;
    dialog.lfWidth = 0;
    font.reset(CreateFontIndirectW(&dialog));
    return font;
}

DialogFont::DialogFont(double scale) {
    if (scale != 1) scaled_ = of_height(font_height(FontRole::dialog, scale));
}

// Measured as the labels draw their text: broken at blanks, no prefix characters.
DialogFont DialogFont::for_help(double scale) {
    DialogFont font(1.0);
    if (scale == 1) return font;
    const winapi::MemoryDc dc(nullptr);
    const int pixels = help_font_height(scale, [&](int size, std::string_view text, int width) {
        const winapi::Font candidate = of_height(size);
        if (!dc || !candidate) return 0;
        const winapi::Selection selected(dc.get(), candidate.get());
        const std::wstring wide = winapi::to_wide(text);
        RECT box{0, 0, width, 0};
        DrawTextW(dc.get(), wide.c_str(), static_cast<int>(wide.size()), &box,
                  DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_LEFT);
        return static_cast<int>(box.bottom - box.top);
    });
    font.scaled_ = of_height(pixels);
    return font;
}

}  // namespace vitrino::win32
