// Drawn straight onto its window: it changes only when exposed or lit.
#include "xlib/push_button.h"

#include "xlib/fonts.h"

namespace xlib {
namespace {

constexpr Colour black = 0x000000, white = 0xFFFFFF, button_shadow = 0xA0A0A0, focus_mark = 0x808080;

}  // namespace

void draw_push_button(Display* display, Drawable target, GC gc, XftDraw* text, XftFont* font, Palette& palette,
                      const XRectangle& b, std::string_view caption, Colour face) {
    XSetForeground(display, gc, palette.pixel(face));
    XFillRectangle(display, target, gc, b.x, b.y, b.width, b.height);
    // White on the top and left and the shadow on the right and bottom make the frame look raised,
    // drawn on the box's outermost pixels.
    XSetForeground(display, gc, palette.pixel(white));
    XDrawLine(display, target, gc, b.x, b.y, b.x + b.width - 1, b.y);
    XDrawLine(display, target, gc, b.x, b.y, b.x, b.y + b.height - 1);
    XSetForeground(display, gc, palette.pixel(button_shadow));
    XDrawLine(display, target, gc, b.x + b.width - 1, b.y, b.x + b.width - 1, b.y + b.height - 1);
    XDrawLine(display, target, gc, b.x, b.y + b.height - 1, b.x + b.width - 1, b.y + b.height - 1);
    XSetForeground(display, gc, palette.pixel(focus_mark));
    // A width of 0 with on-off dashes draws the dotted focus mark; the GC goes back to solid lines
    // afterwards, since later lines drawn with it would otherwise come out dashed.
    XSetLineAttributes(display, gc, 0, LineOnOffDash, CapButt, JoinMiter);
    // XDrawRectangle covers width plus one pixels, so a box 75 wide gives a mark from b.x + 3 to
    // b.x + 71, three pixels in from each side.
    XDrawRectangle(display, target, gc, b.x + 3, b.y + 3, b.width - 7u, b.height - 7u);
    XSetLineAttributes(display, gc, 0, LineSolid, CapButt, JoinMiter);
    draw_text(display, text, font, palette[black], b, caption, TextAlign::centre);
}

}  // namespace xlib
