// Windows draws the face in "MS Sans Serif": 8 pt (11 px) for plain captions, 9.75 pt bold
// (13 px) for "X" and 24 pt bold (32 px) for the display, at 96 dots per inch.
#include "x11/fonts.h"

namespace vitrino::x11 {
namespace {

// Wraps the possibly null result of XftFontOpenName; the functions below measure or draw nothing
// with a null font.
OwnedFont open(Display* display, const char* pattern) {
    return OwnedFont(display, XftFontOpenName(display, DefaultScreen(display), pattern));
}

}  // namespace

Fonts::Fonts(Display* display)
    : standard_(open(display, "sans:pixelsize=11")),
      close_(open(display, "sans:bold:pixelsize=13")),
      display_(open(display, "sans:bold:pixelsize=32")) {}

// Any role other than close and display, standard included, gets the 11 px caption font.
XftFont* Fonts::face_font(FontRole role) const {
    switch (role) {
        case FontRole::close: return close_.get();
        case FontRole::display: return display_.get();
        case FontRole::standard: break;
    }
    return standard_.get();
}

int text_width(Display* display, XftFont* font, std::string_view text) {
    if (!font) return 0;
    XGlyphInfo extents{};
    XftTextExtentsUtf8(display, font, reinterpret_cast<const FcChar8*>(text.data()), static_cast<int>(text.size()),
                       &extents);
    // xOff is the pen advance, so trailing spaces add to the width.
    return extents.xOff;
}

void draw_text(Display* display, XftDraw* draw, XftFont* font, const XftColor& colour, const XRectangle& box,
               std::string_view text, Align align, int inset) {
    if (!font || text.empty()) return;
    XRectangle clip = box;
    // Clipped to the box so long text cannot spill onto its neighbours; the clip is cleared
    // afterwards.
    XftDrawSetClipRectangles(draw, 0, 0, &clip, 1);
    int x = box.x + inset;
    // Centring ignores the inset: box x 10, width 100 and text 40 wide give x = 10 + 60/2 = 40.
    if (align == Align::centre) x = box.x + (box.width - text_width(display, font, text)) / 2;
    // Centres the glyphs' height in the box: box y 0, height 20, ascent 12 and descent 3 give (20
    // + 12 - 3)/2 = 14.
    const int baseline = box.y + (box.height + font->ascent - font->descent) / 2;
    XftDrawStringUtf8(draw, &colour, font, x, baseline, reinterpret_cast<const FcChar8*>(text.data()),
                      static_cast<int>(text.size()));
    XftDrawSetClip(draw, nullptr);
}

}  // namespace vitrino::x11
