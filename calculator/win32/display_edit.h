// The display as Windows has it: a real read-only edit control, whose whole text other
// programs read with WM_GETTEXT, drawn with the font size that the text fitting chooses and,
// when even the smallest cuts the text, scrolled so that its end shows. The fonts are made
// the first time a size is needed and kept for the program's life.
#pragma once

#include <windows.h>

#include <array>
#include <string_view>

#include "face/display_fit.h"
#include "winapi/gdi.h"

namespace vitrino::win32 {

class DisplayEdit {
public:
    // With the display's fonts at the face's scale.
    explicit DisplayEdit(double scale) : scale_(scale), measuring_dc_(nullptr) {}
    DisplayEdit(const DisplayEdit&) = delete;
    DisplayEdit& operator=(const DisplayEdit&) = delete;

    // Takes over an edit control, which goes with its parent window: this does not own it.
    void attach(HWND edit);
    void show(std::string_view text);
    // With the fonts at another scale, for an edit control already sized to it; show() then
    // puts the text in again.
    void rescale(double scale);

private:
    HFONT font(std::size_t step);
    int text_width(std::string_view text, std::size_t step);

    double scale_;
    HWND edit_ = nullptr;
    int inner_width_ = 0;
    std::size_t step_ = 0;
    std::array<winapi::Font, display_font_steps> fonts_;  // the main window, and the edit with it, goes first
    winapi::MemoryDc measuring_dc_;
};

}  // namespace vitrino::win32
