// The texts are laid out once, when the window is made: they never change while it is open.
#include "x11/help_window.h"

#include <string>
#include <vector>

#include "x11/face_fonts.h"
#include "x11/window_class.h"
#include "xlib/fonts.h"
#include "xlib/word_wrap.h"

namespace vitrino::x11 {
namespace {

constexpr std::string_view caption = help_caption;

XRectangle box_at(const HelpControl& control, double scale) {
    const PixelRect r = control.pixels(scale);
    return {static_cast<short>(r.left), static_cast<short>(r.top), static_cast<unsigned short>(r.right - r.left),
            static_cast<unsigned short>(r.bottom - r.top)};
}

std::vector<std::string> lines_of(Display* display, XftFont* font, std::string_view text, int line_width) {
    return xlib::wrap_words(text, line_width,
                            [&](std::string_view line) { return xlib::text_width(display, font, line); });
}

// The dialog font's 11 px where the font is as narrow as the Windows one; 10 px with the
// wider DejaVu Sans. A font that does not open is taken as fitting: nothing smaller would.
xlib::OwnedFont fitting_font(Display* display, double scale) {
    xlib::OwnedFont font;
    int opened = 0;  // the size of `font`
    const auto open = [&](int size) {
        if (size != opened) font = open_font(display, FontRole::dialog, size);
        opened = size;
    };
    open(help_font_height(scale, [&](int size, std::string_view text, int width) {
        open(size);
        return font ? static_cast<int>(lines_of(display, font.get(), text, width).size()) * font.get()->height : 0;
    }));
    return font;
}

xlib::Size client_size(double scale) {
    const PixelSize size = help_client_area(scale);
    return {size.width, size.height};
}

}  // namespace

HelpWindow::HelpWindow(Display* display, const xlib::Atoms& atoms, xlib::Palette& palette, double scale, Time opened_at)
    : display_(display),
      scale_(scale),
      font_(fitting_font(display, scale)),
      dialog_(display, atoms, palette,
              {.kind = xlib::WindowKind::dialog,
               .title = caption,
               .instance = window_class.instance,
               .class_name = window_class.class_name,
               .opened_at = opened_at},
              client_size(scale), font_.get(),
              {box_at(help_close_button(), scale), help_close_button().text, highlight_green},
              [&](const xlib::DialogCanvas& canvas) { paint(canvas); }) {}

HelpWindow::Outcome HelpWindow::handle(const XEvent& event) {
    switch (dialog_.handle(event)) {
        case xlib::DialogWindow::Outcome::button: return Outcome::close_button;
        case xlib::DialogWindow::Outcome::close_box: return Outcome::close_box;
        case xlib::DialogWindow::Outcome::gone: return Outcome::gone;
        // Escape leaves the help open, as the classic one does.
        case xlib::DialogWindow::Outcome::escape:
        case xlib::DialogWindow::Outcome::nothing: break;
    }
    return Outcome::nothing;
}

void HelpWindow::paint(const xlib::DialogCanvas& canvas) const {
    XftFont* font = font_.get();
    if (!font) return;
    const XftColor& ink = canvas.palette[black];
    for (const HelpControl& label : help_controls) {
        if (label.kind != HelpControlKind::text_label) continue;
        const XRectangle box = box_at(label, scale_);
        int y = box.y;
        for (const std::string& line : lines_of(display_, font, label.text, box.width)) {
            if (y + font->height > box.y + box.height) break;
            const XRectangle line_box{box.x, static_cast<short>(y), box.width,
                                      static_cast<unsigned short>(font->height)};
            xlib::draw_text(display_, canvas.text, font, ink, line_box, line, xlib::TextAlign::left);
            y += font->height;
        }
    }
}

}  // namespace vitrino::x11
