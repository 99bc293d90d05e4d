// The height comes from the dialog role's 96 dpi size, not from the stock font's, which some
// systems (Wine) already make at the desktop's density: scaled again, it would grow twice.
#include "win32/dialog_font.h"

#include "face/face.h"

namespace vitrino::win32 {

DialogFont::DialogFont(double scale) {
    if (scale == 1) return;
    LOGFONTW dialog{};
    if (!GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof(dialog), &dialog)) return;
    dialog.lfHeight = -font_height(FontRole::dialog, scale);
    dialog.lfWidth = 0;
    scaled_.reset(CreateFontIndirectW(&dialog));
}

}  // namespace vitrino::win32
