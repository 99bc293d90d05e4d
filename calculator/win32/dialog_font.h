// The system's dialog font at the calculator's scale, for the help and message windows: the
// stock font itself at the classic size, else one made anew at the dialog role's height.
#pragma once

#include <windows.h>

#include "winapi/gdi.h"

namespace vitrino::win32 {

class DialogFont {
public:
    explicit DialogFont(double scale);

    // The stock font is shared and never deleted; a scaled one lives as long as this.
    HFONT get() const { return scaled_ ? scaled_.get() : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)); }

private:
    winapi::Font scaled_;
};

}  // namespace vitrino::win32
