// The edit control lays out its own text; this only picks its font and its scroll position.
#include "win32/display_edit.h"

#include <utility>

#include "win32/face_painter.h"
#include "winapi/text.h"

namespace vitrino::win32 {

void DisplayEdit::attach(HWND edit) {
    edit_ = edit;
    step_ = 0;
    SendMessageW(edit_, WM_SETFONT, reinterpret_cast<WPARAM>(font(step_)), FALSE);
    // The room for the text, with the margins that the edit gives the largest font; smaller
    // fonts get narrower ones, so a text measured to fit this room fits theirs.
    RECT room{};
    SendMessageW(edit_, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&room));
    inner_width_ = room.right - room.left;
}

void DisplayEdit::rescale(double scale) {
    // The edit takes a font of the new set before the old set goes.
    const auto old = std::exchange(fonts_, {});
    scale_ = scale;
    attach(edit_);
}

void DisplayEdit::show(std::string_view text) {
    const DisplayFit fit = fit_display_text(
        text, inner_width_, [this](std::string_view part, std::size_t step) { return text_width(part, step); });
    if (fit.step != step_) {
        step_ = fit.step;
        SendMessageW(edit_, WM_SETFONT, reinterpret_cast<WPARAM>(font(step_)), FALSE);
    }
    SetWindowTextW(edit_, winapi::to_wide(text).c_str());
    if (fit.first > 0) {
        // The caret at the end, out of sight in an edit without the focus, scrolls the end in.
        const LRESULT end = GetWindowTextLengthW(edit_);
        SendMessageW(edit_, EM_SETSEL, static_cast<WPARAM>(end), end);
        SendMessageW(edit_, EM_SCROLLCARET, 0, 0);
    }
}

HFONT DisplayEdit::font(std::size_t step) {
    winapi::Font& font = fonts_[step];
    if (!font) font = make_face_font(FontRole::display, display_font_height(step, scale_));
    return font.get();
}

int DisplayEdit::text_width(std::string_view text, std::size_t step) {
    const std::wstring wide = winapi::to_wide(text);
    winapi::Selection selected(measuring_dc_.get(), font(step));
    SIZE size{};
    GetTextExtentPoint32W(measuring_dc_.get(), wide.c_str(), static_cast<int>(wide.size()), &size);
    return size.cx;
}

}  // namespace vitrino::win32
