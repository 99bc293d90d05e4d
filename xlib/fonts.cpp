// Fontconfig picks the sans-serif face: DejaVu Sans where nothing else is installed.
#include "xlib/fonts.h"

#include <string>

namespace xlib {

OwnedFont open_font(Display* display, bool bold, int pixel_height) {
    const std::string pattern = std::string(bold ? "sans:bold" : "sans") + ":pixelsize=" + std::to_string(pixel_height);
    return OwnedFont(display, XftFontOpenName(display, DefaultScreen(display), pattern.c_str()));
}

int text_width(Display* display, XftFont* font, std::string_view text) {
    if (!font) return 0;
    XGlyphInfo extents{};
    XftTextExtentsUtf8(display, font, reinterpret_cast<const FcChar8*>(text.data()), static_cast<int>(text.size()),
                       &extents);
    // xOff is the advance, how far the pen moves across the text, not the width of its ink.
    return extents.xOff;
}

void draw_text(Display* display, XftDraw* draw, XftFont* font, const XftColor& colour, const XRectangle& box,
               std::string_view text, TextAlign align, int inset) {
    if (!font || text.empty()) return;
    XRectangle clip = box;
    XftDrawSetClipRectangles(draw, 0, 0, &clip, 1);
    int x = box.x + inset;
    // Centring ignores inset: a box 80 wide and text 50 wide give box.x + 15, and text wider than
    // the box starts left of it and is clipped at both ends.
    if (align == TextAlign::centre) x = box.x + (box.width - text_width(display, font, text)) / 2;
    // With ascent 12 and descent 3 in a box 24 high the baseline is 16, so the glyphs take rows 4
    // to 18, leaving 4 rows above and 5 below.
    const int baseline = box.y + (box.height + font->ascent - font->descent) / 2;
    XftDrawStringUtf8(draw, &colour, font, x, baseline, reinterpret_cast<const FcChar8*>(text.data()),
                      static_cast<int>(text.size()));
    // The clip is lifted so that later drawing through the same XftDraw is not held to this box.
    XftDrawSetClip(draw, nullptr);
}

}  // namespace xlib
