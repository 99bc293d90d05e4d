// The system's dialog font at the calculator's scale, for the help and message windows: the
// stock font itself at the classic size, else one made anew at the dialog role's height.
#pragma once

#include <windows.h>

#include "winapi/gdi.h"

namespace vitrino::win32 {

class DialogFont {
public:
    explicit DialogFont(double scale);
    // The help window's: at a scale, smaller where its texts would not fit their labels.
    static DialogFont for_help(double scale);

    // The stock font is shared and never deleted; a scaled one lives as long as this.
    HFONT get() const { return scaled_ ? scaled_.get() : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)); }

private:
    // The stock font's face and weight at a height in pixels.
    static winapi::Font of_height(int pixels);

    winapi::Font scaled_;
};

}  // namespace vitrino::win32
